/*
 * Makes PNG, BMP, WebP, GIF and TIFF files in memory, some whole and some damaged, for tests to
 * decode. A drawn picture goes through Qt's writer where Qt can write the format, while the GIF
 * and the ink TIFF are put together from little-endian fields. Damage is mostly done to finished
 * bytes: a file is cut short, or its header is patched to claim another size while the pixel data
 * stays as it was.
 */
#include "tests/support/hostile_formats.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdint>
#include <map>

namespace testing_support {
namespace {

// Appends the lowest byte first, as GIF and "II" TIFF files store numbers: 300 in two bytes
// becomes 2C 01. The value has four bytes to give at most.
void PutLittle(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutBig(std::string& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((value >> (8 * (3 - i))) & 0xFF);
}

// The checksum of PNG chunks, worked out bit by bit without a table. 0u - (crc & 1u) is all ones
// when the low bit is set and zero otherwise, so the polynomial is mixed in just for set bits.
std::uint32_t Crc32(const std::string& bytes, std::size_t from, std::size_t length)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < from + length; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

/// Packs LZW codes of a fixed 9-bit width, least significant bit first.
class CodeWriter {
public:
    void Put(std::uint32_t code)
    {
        bits_ |= code << count_;
        count_ += 9;
        // At most 7 bits wait between calls, so a new code makes at most 16. Code 256 gives the
        // byte 00 and leaves one set bit, which becomes the lowest bit of the next byte.
        while (count_ >= 8) {
            bytes_ += static_cast<char>(bits_ & 0xFF);
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    std::string Finish()
    {
        if (count_ > 0)
            bytes_ += static_cast<char>(bits_ & 0xFF);
        return bytes_;
    }

private:
    std::string bytes_;
    std::uint32_t bits_ = 0;
    int count_ = 0;
};

// The frame's indices coded with 8-bit roots and a clear code often enough
// that the code width never grows past 9 bits.
std::string LzwFrame(const std::vector<int>& indices)
{
    constexpr std::uint32_t kClear = 256, kEnd = 257;
    CodeWriter codes;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // The decoder's table starts at 258 entries and gains at most one per code, so 100 codes
        // keep it below 512, where codes would widen to 10 bits.
        if (i % 100 == 0)
            codes.Put(kClear);
        codes.Put(static_cast<std::uint32_t>(indices[i]));
    }
    codes.Put(kEnd);
    const std::string data = codes.Finish();
    std::string out(1, '\x08');  // the roots' bits
    // A block's length is a single byte, hence the split at 255; the empty block after the loop
    // ends the data. 72000 indices make 81812 bytes in 321 blocks.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    out += '\0';
    return out;
}

QImage Filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

}  // namespace

QImage CornersPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // max keeps a picture one pixel wide or high from dividing by zero. Blue stays below 200,
    // which rules out pure white, and differs between neighbours even where red and green round
    // alike.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / std::max(width - 1, 1), y * 255 / std::max(height - 1, 1),
                                        (x * 7 + y * 13) % 200));
    return picture;
}

std::string Encoded(const QImage& picture, const char* format, QImageIOHandler::Transformations transformation)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);  // lossless WebP
    writer.setTransformation(transformation);
    writer.write(picture);
    return bytes.toStdString();
}

std::string GifBytes(const std::vector<QImage>& frames)
{
    // Colours are collected first and numbered afterwards in ascending order, so the frames share
    // one table. The mask drops alpha. There must be at least one frame and at most 256 colours.
    std::map<QRgb, int> palette;
    for (const QImage& frame : frames)
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                palette.emplace(frame.pixel(x, y) & 0xFFFFFFu, 0);
    int next = 0;
    for (auto& [colour, index] : palette)
        index = next++;

    const int width = frames.front().width();
    const int height = frames.front().height();
    std::string out = "GIF89a";
    PutLittle(out, static_cast<std::uint32_t>(width), 2);
    PutLittle(out, static_cast<std::uint32_t>(height), 2);
    out += '\xF7';  // a global table of 256 colours
    out += '\0';
    out += '\0';
    std::string table(256 * 3, '\0');
    for (const auto& [colour, index] : palette) {
        table[static_cast<std::size_t>(index) * 3] = static_cast<char>(qRed(colour));
        table[static_cast<std::size_t>(index) * 3 + 1] = static_cast<char>(qGreen(colour));
        table[static_cast<std::size_t>(index) * 3 + 2] = static_cast<char>(qBlue(colour));
    }
    out += table;
    if (frames.size() > 1)  // loop for ever
        out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage& frame : frames) {
        out += std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);  // a tenth of a second each
        out += ',';
        PutLittle(out, 0, 4);
        PutLittle(out, static_cast<std::uint32_t>(width), 2);
        PutLittle(out, static_cast<std::uint32_t>(height), 2);
        out += '\0';
        std::vector<int> indices;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                indices.push_back(palette.at(frame.pixel(x, y) & 0xFFFFFFu));
        out += LzwFrame(indices);
    }
    out += ';';
    return out;
}

std::string CmykTiffBytes(int width, int height, const std::string& inks)
{
    struct Entry { std::uint32_t tag, type, count, value; };
    constexpr std::uint32_t kShort = 3, kLong = 4;
    constexpr std::uint32_t kEntries = 10;
    // Header, entry count, ten 12-byte entries and the next-directory offset end at 134. The four
    // sample sizes take 8 bytes, too many for an entry's value field, so they sit there and the
    // inks start at 142.
    const std::uint32_t samplesAt = 8 + 2 + kEntries * 12 + 4;
    const std::uint32_t dataAt = samplesAt + 8;
    // Tags must ascend. The strip's byte count comes from the inks, not from the size, so
    // huge.tiff holds 288000 bytes for a picture that would need 432000000.
    const Entry entries[kEntries] = {
        {256, kLong, 1, static_cast<std::uint32_t>(width)},
        {257, kLong, 1, static_cast<std::uint32_t>(height)},
        {258, kShort, 4, samplesAt},  // 8 bits each
        {259, kShort, 1, 1},          // no compression
        {262, kShort, 1, 5},          // separated: inks
        {273, kLong, 1, dataAt},
        {277, kShort, 1, 4},
        {278, kLong, 1, static_cast<std::uint32_t>(height)},
        {279, kLong, 1, static_cast<std::uint32_t>(inks.size())},
        {284, kShort, 1, 1},  // chunky
    };
    std::string out = std::string("II*\0", 4);
    PutLittle(out, 8, 4);
    PutLittle(out, kEntries, 2);
    for (const Entry& e : entries) {
        PutLittle(out, e.tag, 2);
        PutLittle(out, e.type, 2);
        PutLittle(out, e.count, 4);
        PutLittle(out, e.value, 4);  // a lone short sits in the low bytes
    }
    PutLittle(out, 0, 4);
    for (int i = 0; i < 4; ++i)
        PutLittle(out, 8, 2);
    return out + inks;
}

std::string WithPngSize(std::string png, int width, int height)
{
    // Signature (8), then the header chunk: length, "IHDR", width, height.
    PutBig(png, 16, static_cast<std::uint32_t>(width));
    PutBig(png, 20, static_cast<std::uint32_t>(height));
    // This comes last because the checksum covers the new size: 17 bytes from 12, the chunk's name
    // and its 13 data bytes. A stale one could get the file refused for the wrong reason.
    PutBig(png, 29, Crc32(png, 12, 17));
    return png;
}

std::string WithBmpSize(std::string bmp, int width, int height)
{
    std::string size;
    PutLittle(size, static_cast<std::uint32_t>(width), 4);
    PutLittle(size, static_cast<std::uint32_t>(height), 4);
    // Width and height lie side by side at 18. Eight bytes replace eight, so the pixel data stays
    // where the header says it is.
    return bmp.replace(18, 8, size);
}

std::vector<HostileFile> HostileFormatFiles()
{
    const QImage picture = CornersPicture(300, 240);
    const std::string png = Encoded(picture, "png");
    QImage deep = picture.convertToFormat(QImage::Format_RGBA64);
    QImage seeThrough = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < seeThrough.height(); ++y)
        for (int x = 0; x < seeThrough.width(); ++x)
            if (x < 100)
                seeThrough.setPixel(x, y, qRgba(0, 0, 0, x < 50 ? 0 : 128));
    std::string inks;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 300; ++x)
            inks += x < 150 ? std::string("\xFF\x00\x00\x00", 4) : std::string("\x00\xFF\xFF\x00", 4);
    // The first 33 bytes of a PNG are its signature and whole header chunk, without pixel data.
    // The cut GIF ends inside its first data block, 99 bytes into the 255 it promises.
    return {
        {"cut.png", png.substr(0, png.size() / 2)},
        {"header-only.png", png.substr(0, 33)},
        {"huge.png", WithPngSize(png, 30000, 30000)},
        {"wide.png", WithPngSize(png, 2000000, 1)},
        {"huge.bmp", WithBmpSize(Encoded(picture, "bmp"), 12000, 9000)},
        {"cut.bmp", Encoded(picture, "bmp").substr(0, 1000)},
        {"huge.tiff", CmykTiffBytes(12000, 9000, inks)},
        {"cut.webp", Encoded(picture, "webp").substr(0, 200)},
        {"animated.gif", GifBytes({Filled(300, 240, qRgb(200, 30, 30)), Filled(300, 240, qRgb(30, 30, 200))})},
        {"cut.gif", GifBytes({Filled(300, 240, qRgb(200, 30, 30))}).substr(0, 900)},
        {"deep.png", Encoded(deep, "png")},
        {"palette.png", Encoded(picture.convertToFormat(QImage::Format_Indexed8), "png")},
        {"alpha.png", Encoded(seeThrough, "png")},
        {"inks.tiff", CmykTiffBytes(300, 240, inks)},
    };
}

}  // namespace testing_support
