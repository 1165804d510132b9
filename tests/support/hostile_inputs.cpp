/*
 * Builds JPEG files that are cut, damaged, forged or unusually coded, and Exif blocks to put in
 * them, as strings of bytes. Most start as a real JPEG, written to a temporary folder and read
 * back; helpers then search for a marker and patch bytes at fixed distances from it. The
 * progressive bomb is instead written segment by segment, its scan bits passing through BitWriter.
 * WriteHostileFolder puts the pictures on disk beside entries that are no plain files.
 */
#include "tests/support/hostile_inputs.h"

#include "tests/support/temp_folder.h"

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace testing_support {
namespace {

// Tries the baseline, extended and progressive markers, then two arithmetic ones, and returns the
// place of the first kind found, or npos. Scan data cannot match, because an 0xFF byte there is
// followed by a stuffed zero.
std::size_t FrameHeader(const std::string& jpeg)
{
    for (const char* marker : {"\xFF\xC0", "\xFF\xC1", "\xFF\xC2", "\xFF\xC9", "\xFF\xCA"}) {
        const std::size_t at = jpeg.find(marker);
        if (at != std::string::npos)
            return at;
    }
    return std::string::npos;
}

/// Where the entropy-coded data of the first scan begins.
std::size_t ScanData(const std::string& jpeg)
{
    const std::size_t sos = jpeg.find("\xFF\xDA");
    if (sos == std::string::npos)
        throw std::runtime_error("no scan in the JPEG");
    // The length is big-endian and counts its own two bytes but not the marker, so a
    // three-component scan header of length 12 puts the data at sos + 14.
    const auto length = static_cast<unsigned char>(jpeg[sos + 2]) << 8 | static_cast<unsigned char>(jpeg[sos + 3]);
    return sos + 2 + static_cast<std::size_t>(length);
}

/// Bytes of a deterministic noise that never holds 0xFF, so no marker.
std::string Noise(std::size_t count, std::uint32_t seed)
{
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(std::min<std::uint32_t>(seed >> 24, 0xFE));
    }
    return bytes;
}

std::string Prefix(const std::string& bytes, int percent)
{
    return bytes.substr(0, bytes.size() * static_cast<std::size_t>(percent) / 100);
}

// Every count of the first Huffman table at 255: 4080 codes, which no table
// can hold.
std::string WithBadHuffmanTable(std::string jpeg)
{
    const std::size_t dht = jpeg.find("\xFF\xC4");
    if (dht == std::string::npos)
        throw std::runtime_error("no Huffman table in the JPEG");
    // Marker, length and table number take five bytes; the 16 counts, one per code length, follow.
    for (std::size_t i = 0; i < 16; ++i)
        jpeg[dht + 5 + i] = static_cast<char>(0xFF);
    return jpeg;
}

// A short run of noise near the end of the scan: the last rows decode wrong,
// with a few warnings, and the rest of the picture is intact.
std::string WithDamagedScan(std::string jpeg)
{
    const std::size_t begin = ScanData(jpeg);
    const std::size_t end = jpeg.rfind("\xFF\xD9");
    // Nine tenths of the way into the data. 24 bytes replace 24, so the end marker keeps its
    // place.
    const std::size_t at = begin + (end - begin) * 9 / 10;
    jpeg.replace(at, 24, Noise(24, 7));
    return jpeg;
}

// A second frame header between the picture's data and its end.
std::string WithSecondFrameAfterTheData(const std::string& jpeg)
{
    const std::size_t frame = FrameHeader(jpeg);
    const std::size_t end = jpeg.rfind("\xFF\xD9");
    // 19 bytes are the whole frame header of a three-component picture: the marker and a length of
    // 8 + 3 * 3.
    return jpeg.substr(0, end) + jpeg.substr(frame, 19) + jpeg.substr(end);
}

std::string PngBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    GradientPicture(40, 30).save(&buffer, "PNG");
    return bytes.toStdString();
}

/// Writes JPEG entropy-coded bits: a 0xFF byte is followed by a stuffed 0x00.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}

    void Put(std::uint32_t bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = static_cast<unsigned char>(byte_ << 1 | ((bits >> i) & 1));
            if (++filled_ == 8)
                Flush();
        }
    }
    /// Pads the last byte with one bits, as the standard asks.
    void Finish()
    {
        while (filled_ != 0)
            Put(1, 1);
    }

private:
    void Flush()
    {
        out_ += static_cast<char>(byte_);
        // Without the zero a decoder would take the 0xFF and the byte after it for a marker.
        if (byte_ == 0xFF)
            out_ += '\0';
        byte_ = 0;
        filled_ = 0;
    }

    std::string& out_;
    unsigned char byte_ = 0;
    int filled_ = 0;
};

void Segment(std::string& out, unsigned char marker, const std::string& body)
{
    const std::size_t length = body.size() + 2;
    out += '\xFF';
    out += static_cast<char>(marker);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(length & 0xFF);
    out += body;
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

// A scan of one component: Ss..Se, Ah, Al; its data, every block empty.
void EmptyScan(std::string& out, int spectralStart, int ah, int al, std::int64_t blocks)
{
    Segment(out, 0xDA, Bytes({1, 1, 0x00, spectralStart, spectralStart, ah << 4 | al}));
    BitWriter bits(out);
    if (spectralStart == 0) {
        for (std::int64_t i = 0; i < blocks; ++i)
            bits.Put(0, 1);  // the only DC code: no difference
    } else {
        // The only AC code is EOB14: a run of 16384 + 14 bits empty blocks.
        for (std::int64_t left = blocks; left > 0; left -= 32767) {
            // The last run has full length even when fewer blocks are left: 40000 blocks take two
            // runs. Refinement scans need no further bits, since corrections follow just for
            // coefficients already non-zero. A single run, padded by Finish, is 7F FF 00.
            bits.Put(0, 1);
            bits.Put(0x3FFF, 14);
        }
    }
    bits.Finish();
}

}  // namespace

std::string JpegBytes(int width, int height, const tools::JpegOptions& options)
{
    TempFolder folder;
    if (!tools::WriteJpeg(folder.File("picture.jpg"), GradientPicture(width, height), options))
        throw std::runtime_error("cannot write a JPEG");
    return folder.Read("picture.jpg");
}

std::string WithDeclaredSize(std::string jpeg, int width, int height)
{
    const std::size_t frame = FrameHeader(jpeg);
    if (frame == std::string::npos)
        return {};
    // Marker, length and precision take five bytes, then comes the height and after it the width.
    // Both are 16 bits, so 65500 is stored as FF DC and 65535 is the limit. The scan data is left
    // alone.
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

namespace {

void PutShort(std::string& out, unsigned value, bool bigEndian)
{
    const char high = static_cast<char>(value >> 8 & 0xFF), low = static_cast<char>(value & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

void PutLong(std::string& out, std::uint32_t value, bool bigEndian)
{
    PutShort(out, bigEndian ? value >> 16 : value & 0xFFFF, bigEndian);
    PutShort(out, bigEndian ? value & 0xFFFF : value >> 16, bigEndian);
}

void PutEntry(std::string& out, unsigned tag, unsigned type, std::uint32_t count, unsigned value, bool bigEndian)
{
    PutShort(out, tag, bigEndian);
    PutShort(out, type, bigEndian);
    PutLong(out, count, bigEndian);
    // A short sits at the start of the four-byte value field in both byte orders, so its padding
    // comes after it. PutLong would place it at the other end in big-endian.
    PutShort(out, value, bigEndian);
    PutShort(out, 0, bigEndian);
}

}  // namespace

std::string ExifBlock(int orientation, bool bigEndian)
{
    // The explicit length keeps the two zero bytes. Offsets in the block count from the byte-order
    // mark at 6, so 8 points right behind the TIFF header.
    std::string out("Exif\0\0", 6);
    out += bigEndian ? "MM" : "II";
    PutShort(out, 42, bigEndian);
    PutLong(out, 8, bigEndian);
    PutShort(out, 3, bigEndian);
    PutEntry(out, 0x010F, 2, 4, 0, bigEndian);  // the maker, as an offset nobody follows
    PutEntry(out, 0x0112, 3, 1, static_cast<unsigned>(orientation), bigEndian);
    PutEntry(out, 0x011A, 5, 1, 0, bigEndian);
    PutLong(out, 0, bigEndian);  // no next directory
    return out;
}

std::string WithApp1(std::string jpeg, const std::string& payload)
{
    std::string block("\xFF\xE1");
    // This length is big-endian whatever order the payload uses, and limits the payload to 65533
    // bytes.
    PutShort(block, static_cast<unsigned>(payload.size() + 2), true);
    block += payload;
    return jpeg.insert(2, block);
}

std::vector<HostileFile> HostileExifBlocks()
{
    // Orientation 6 makes a reader that wrongly accepts a damaged copy show it by not answering 1.
    // The block is little-endian, with its entry count at 14 and the orientation entry at 28, and
    // the patches below rely on that.
    const std::string good = ExifBlock(6);
    std::string wrongType = good;
    wrongType[6 + 10 + 12 + 2] = 4;  // the orientation entry as a long
    std::string twoValues = good;
    twoValues[6 + 10 + 12 + 4] = 2;
    std::string endlessDirectory = good;
    endlessDirectory[6 + 8] = '\xFF';  // 65535 entries in a block of three, none the orientation
    endlessDirectory[6 + 9] = '\xFF';
    endlessDirectory[6 + 10 + 12] = 0x13;
    std::string farDirectory = good;
    farDirectory[6 + 7] = '\x7F';  // the directory two gigabytes away
    std::string noOrder = good;
    noOrder[6] = 'X';
    std::string not42 = good;
    not42[6 + 2] = 43;
    // cut-in-header stops before the directory offset, and cut-in-directory halfway through the
    // orientation entry's count.
    return {
        {"no-signature", good.substr(6)},
        {"signature-only", good.substr(0, 6)},
        {"cut-in-header", good.substr(0, 10)},
        {"cut-in-directory", good.substr(0, 6 + 10 + 12 + 6)},
        {"orientation-0", ExifBlock(0)},
        {"orientation-9", ExifBlock(9)},
        {"orientation-65535", ExifBlock(65535)},
        {"wrong-type", wrongType},
        {"two-values", twoValues},
        {"endless-directory", endlessDirectory},
        {"far-directory", farDirectory},
        {"no-byte-order", noOrder},
        {"not-42", not42},
    };
}

std::vector<HostileFile> HostilePictures()
{
    const std::string photo = JpegBytes(640, 480);
    const std::string small = JpegBytes(64, 64);
    const std::string smallProgressive = JpegBytes(64, 64, {.progressive = true});
    auto coded = [](const tools::JpegOptions& options) { return JpegBytes(300, 250, options); };
    return {
        {"zero-bytes.jpg", ""},
        {"text.jpg", "This is a shopping list, not a picture.\n"},
        {"png.jpg", PngBytes()},
        {"first-10-percent.jpg", Prefix(photo, 10)},
        {"first-50-percent.jpg", Prefix(photo, 50)},
        {"first-99-percent.jpg", Prefix(photo, 99)},
        {"bad-huffman-table.jpg", WithBadHuffmanTable(photo)},
        {"bad-scan-data.jpg", WithDamagedScan(photo)},
        {"second-frame-after-data.jpg", WithSecondFrameAfterTheData(photo)},
        {"claims-65500x65500.jpg", WithDeclaredSize(small, 65500, 65500)},
        {"claims-65500x65500-progressive.jpg", WithDeclaredSize(smallProgressive, 65500, 65500)},
        // 100 megapixels in 4:2:0 from a kilobyte: 300 MB of coefficients to fill.
        {"claims-10000x10000-progressive.jpg", WithDeclaredSize(smallProgressive, 10000, 10000)},
        // 100 megapixels of four components: 800 MB of coefficients.
        {"claims-10000x10000-progressive-cmyk.jpg",
         WithDeclaredSize(JpegBytes(64, 64, {.progressive = true, .cmyk = true}), 10000, 10000)},
        {"cmyk.jpg", coded({.cmyk = true})},
        {"progressive.jpg", coded({.progressive = true})},
        {"arithmetic.jpg", coded({.arithmetic = true})},
        {"greyscale.jpg", coded({.greyscale = true})},
        {"restart-markers.jpg", coded({.restartInterval = 1})},
        {"1x1.jpg", JpegBytes(1, 1)},
        {"80x68.jpg", JpegBytes(80, 68)},
        {"81x69.jpg", JpegBytes(81, 69)},
        {"152x128.jpg", JpegBytes(152, 128)},
        {"223x187.jpg", JpegBytes(223, 187)},
        {"Bilder f\xC3\xBCr Oma/\xC3\xA9t\xC3\xA9 \xC3\xA0 la mer.jpg", coded({})},
    };
}

HostileFile HostilePicture(const std::string& name)
{
    // Builds the whole list to find one entry. The loop keeps the temporary list alive while it
    // runs, and the return copies the entry out.
    for (HostileFile& file : HostilePictures())
        if (file.name == name)
            return file;
    throw std::runtime_error("no hostile picture " + name);
}

std::string ProgressiveScanBomb(int width, int height, int scans)
{
    std::string out = "\xFF\xD8";
    Segment(out, 0xDB, std::string(1, '\0') + std::string(64, '\x01'));
    Segment(out, 0xC2, Bytes({8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 1, 1, 0x11, 0}));
    // Both Huffman tables hold a single one-bit code. In the DC table it means no difference, in
    // the AC table 0xE0, the long run of empty blocks, which is why EmptyScan can write a zero bit
    // for either.
    Segment(out, 0xC4, Bytes({0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00}));
    Segment(out, 0xC4, Bytes({0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE0}));
    // Partial blocks at the edges count as whole ones: 1000 x 1000 pixels give 125 * 125 = 15625.
    const std::int64_t blocks = static_cast<std::int64_t>((width + 7) / 8) * ((height + 7) / 8);
    EmptyScan(out, 0, 0, 0, blocks);
    int written = 1;
    // 63 coefficients of 14 scans and the DC scan make the limit of 883. For 20 scans these are
    // the DC scan, 14 for coefficient 1 and 5 for coefficient 2. A refinement must name the bit
    // position of the scan before it, hence al + 1.
    for (int k = 1; k < 64 && written < scans; ++k) {
        // First the top bits of coefficient k, then one refinement per bit.
        for (int al = 13; al >= 0 && written < scans; --al, ++written)
            EmptyScan(out, k, al == 13 ? 0 : al + 1, al, blocks);
    }
    return out + "\xFF\xD9";
}

std::string DamagedDataBomb(int width, int height, int garbage)
{
    const std::string small = WithDeclaredSize(JpegBytes(64, 64), width, height);
    const std::size_t sos = small.find("\xFF\xDA");
    std::string out = small.substr(0, sos);
    // A restart marker is due after every MCU, and none comes: each MCU past
    // the noise warns that the marker it found is no restart.
    Segment(out, 0xDD, Bytes({0, 1}));
    const std::size_t data = ScanData(small);
    // The scan header is kept but its data gives way to noise, which holds no 0xFF, so the next
    // marker a decoder meets is the end marker.
    return out + small.substr(sos, data - sos) + Noise(static_cast<std::size_t>(garbage), 1) + "\xFF\xD9";
}

void WriteHostileFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (const HostileFile& file : HostilePictures()) {
        const fs::path path = fs::path(folder) / file.name;
        // One name has a folder part, which must exist before the file can be opened.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << file.bytes;
    }
    fs::create_directories(fs::path(folder) / kFolderNamedJpg);
    std::ofstream(fs::path(folder) / kFolderNamedJpg / "inside.txt") << "a folder, not a picture\n";
    const std::string pipe = (fs::path(folder) / kPipe).string();
    // Fails when the name is taken, so a second call on the same folder throws here.
    if (mkfifo(pipe.c_str(), 0644) != 0)
        throw std::runtime_error("cannot make a pipe");
    fs::create_symlink("nowhere.jpg", fs::path(folder) / kDanglingLink);
    // Reading this entry to its end would never finish.
    fs::create_symlink("/dev/zero", fs::path(folder) / kDeviceLink);
}

}  // namespace testing_support
