#include "toolkit/tiff_rows.h"

#include "toolkit/failure.h"
#include "toolkit/jpeg_guard.h"
#include "toolkit/over_white.h"
#include "toolkit/picture_reader.h"

#include <QRgb>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <tiffio.h>

namespace toolkit {
namespace {

/// How the alpha beside the colours is laid over white to match Qt's reader.
enum class Alpha {
    None,
    Ignored,         ///< grey and alpha: Qt's reader shows the grey as it is stored
    Straight,        ///< 16-bit colours and alpha taken as they are
    PremultipliedOn, ///< 8-bit unassociated alpha: libtiff multiplies it in, Qt divides it out
    Associated,      ///< 8-bit colours already multiplied by their alpha
};

/// The common kinds of TIFF and how each of their samples becomes 8 bits.
struct Layout {
    int samples = 0;
    bool deep = false;       ///< 16 bits a sample
    bool grey = false;
    bool white = false;      ///< grey counted from white: 0 is white
    bool truncates = false;  ///< 16 bits to 8 by dropping the low byte, as libtiff's RGBA reading does
    Alpha alpha = Alpha::None;
    int bitsPerPixel = 32;   ///< in the format Qt's reader would hold it in
};

}  // namespace

/// libtiff's handle and whether it complained: its errors and warnings come
/// here, never to the process-wide handlers, so that decodes on several
/// threads keep to their own.
struct TiffReader {
    TIFF* tiff = nullptr;
    bool failed = false;
    std::optional<Layout> layout;

    TiffReader() = default;
    TiffReader(const TiffReader&) = delete;
    TiffReader& operator=(const TiffReader&) = delete;
    ~TiffReader()
    {
        if (tiff != nullptr)
            TIFFClose(tiff);
    }
};

namespace {

int NoteError(TIFF*, void* reader, const char*, const char*, va_list)
{
    static_cast<TiffReader*>(reader)->failed = true;
    return 1;  // handled: nothing reaches the process-wide handler
}

int IgnoreWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// libtiff reads through the handle the file was opened with; closing it is
// left to that handle.
std::FILE* FileOf(thandle_t handle)
{
    return static_cast<std::FILE*>(handle);
}

tmsize_t ReadBytes(thandle_t handle, void* data, tmsize_t size)
{
    return static_cast<tmsize_t>(std::fread(data, 1, static_cast<std::size_t>(size), FileOf(handle)));
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence)
{
    if (offset > static_cast<toff_t>(INT64_MAX) ||
        fseeko(FileOf(handle), static_cast<off_t>(offset), whence) != 0)
        return static_cast<toff_t>(-1);
    return static_cast<toff_t>(ftello(FileOf(handle)));
}

int CloseNothing(thandle_t)
{
    return 0;
}

toff_t Size(thandle_t handle)
{
    struct stat status {};
    return fstat(fileno(FileOf(handle)), &status) == 0 ? static_cast<toff_t>(status.st_size) : 0;
}

int MapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void UnmapNothing(thandle_t, void*, toff_t) {}

bool AlphaBeside(TIFF* tiff, bool deep, Alpha& alpha)
{
    uint16_t count = 0;
    uint16_t* kinds = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) || count != 1)
        return false;
    // Qt's reader divides 16-bit associated alpha out its own way: left to it.
    if (kinds[0] == EXTRASAMPLE_UNASSALPHA)
        alpha = deep ? Alpha::Straight : Alpha::PremultipliedOn;
    else if (kinds[0] == EXTRASAMPLE_ASSOCALPHA && !deep)
        alpha = Alpha::Associated;
    else
        return false;
    return true;
}

bool NoExtraSamples(TIFF* tiff)
{
    uint16_t count = 0;
    uint16_t* kinds = nullptr;
    return !TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) || count == 0;
}

// The common kinds only, each decoded here as Qt's reader decodes it; the
// rest stay with Qt's reader.
std::optional<Layout> CommonLayout(TIFF* tiff)
{
    uint16_t photometric = 0;
    uint16_t bits = 0;
    uint16_t samples = 0;
    uint16_t planar = 0;
    uint16_t sampleFormat = 0;
    uint16_t compression = 0;
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &sampleFormat) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression))
        return std::nullopt;
    if (TIFFIsTiled(tiff) || planar != PLANARCONFIG_CONTIG || sampleFormat != SAMPLEFORMAT_UINT ||
        (bits != 8 && bits != 16) || compression == COMPRESSION_JPEG || compression == COMPRESSION_OJPEG ||
        !TIFFIsCODECConfigured(compression))
        return std::nullopt;
    Layout layout;
    layout.samples = samples;
    layout.deep = bits == 16;
    if (photometric == PHOTOMETRIC_RGB) {
        if (samples == 4 ? !AlphaBeside(tiff, layout.deep, layout.alpha) : samples != 3 || !NoExtraSamples(tiff))
            return std::nullopt;
        layout.bitsPerPixel = layout.deep ? 64 : 32;
        return layout;
    }
    if (photometric != PHOTOMETRIC_MINISBLACK && photometric != PHOTOMETRIC_MINISWHITE)
        return std::nullopt;
    layout.grey = true;
    layout.white = photometric == PHOTOMETRIC_MINISWHITE;
    if (samples == 2) {
        Alpha alpha = Alpha::None;
        if (!AlphaBeside(tiff, false, alpha))
            return std::nullopt;
        layout.alpha = Alpha::Ignored;
    } else if (samples != 1 || !NoExtraSamples(tiff)) {
        return std::nullopt;
    }
    // Only plain 16-bit grey is read by Qt's reader itself, which rounds;
    // the rest it has libtiff bring to 8 bits.
    layout.truncates = layout.deep && (layout.white || samples == 2);
    return layout;
}

int Sample8(const Layout& layout, const unsigned char* row, int index)
{
    if (!layout.deep)
        return row[index];
    std::uint16_t value = 0;  // libtiff hands 16-bit samples over in the machine's order
    std::memcpy(&value, row + 2 * index, 2);
    // Rounded to the nearest as QImage rounds (value / 257; halves never arise).
    return layout.truncates ? value >> 8 : (value + 128) / 257;
}

// Multiplies an 8-bit colour by its alpha as libtiff's RGBA reading does.
int Premultiplied(int colour, int alpha)
{
    return (colour * alpha + 127) / 255;
}

QRgb Pixel(const Layout& layout, const unsigned char* row, int x)
{
    const int first = x * layout.samples;
    if (layout.grey) {
        const int grey = Sample8(layout, row, first);
        const int shown = layout.white ? 255 - grey : grey;
        return qRgb(shown, shown, shown);
    }
    const int red = Sample8(layout, row, first);
    const int green = Sample8(layout, row, first + 1);
    const int blue = Sample8(layout, row, first + 2);
    if (layout.alpha == Alpha::None)
        return qRgb(red, green, blue);
    const int alpha = Sample8(layout, row, first + 3);
    QRgb straight = qRgba(red, green, blue, alpha);
    if (layout.alpha == Alpha::PremultipliedOn)
        straight = qUnpremultiply(
            qRgba(Premultiplied(red, alpha), Premultiplied(green, alpha), Premultiplied(blue, alpha), alpha));
    else if (layout.alpha == Alpha::Associated)
        straight = qUnpremultiply(straight);
    return OverWhite(qRed(straight), qGreen(straight), qBlue(straight), qAlpha(straight));
}

}  // namespace

TiffRows::TiffRows(const std::string& path)
    : path_(path), file_(OpenJpegFile(path)), reader_(std::make_unique<TiffReader>())
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (options == nullptr)
        return;
    TIFFOpenOptionsSetErrorHandlerExtR(options, NoteError, reader_.get());
    TIFFOpenOptionsSetWarningHandlerExtR(options, IgnoreWarning, reader_.get());
    // "m": read through the handle, never mapped.
    reader_->tiff = TIFFClientOpenExt(path.c_str(), "rm", file_.get(), ReadBytes, WriteNothing, Seek, CloseNothing,
                                      Size, MapNothing, UnmapNothing, options);
    TIFFOpenOptionsFree(options);
    if (reader_->tiff == nullptr)
        return;
    if (!reader_->failed)
        reader_->layout = CommonLayout(reader_->tiff);
    if (reader_->layout)
        CheckDecodedSize(Stored(), reader_->layout->bitsPerPixel);
    else
        RefuseHugeBuffers();
}

void TiffRows::RefuseHugeBuffers() const
{
    // libtiff decodes a strip or tile whole into a buffer sized by what the
    // directory claims (samples a pixel times the strip's rows): one past the
    // bytes any decoded picture may take is refused before Qt's reader has
    // libtiff allocate it.
    const std::uint64_t most = static_cast<std::uint64_t>(kMaxDecodedPixels) * 4;
    const std::uint64_t buffer =
        TIFFIsTiled(reader_->tiff) ? TIFFTileSize64(reader_->tiff) : TIFFStripSize64(reader_->tiff);
    if (buffer > most)
        throw Failure(UnreadablePictureText(path_));
}

TiffRows::~TiffRows() = default;

bool TiffRows::Common() const
{
    return reader_->layout.has_value();
}

QSize TiffRows::Stored() const
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(reader_->tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(reader_->tiff, TIFFTAG_IMAGELENGTH, &height);
    // Past INT_MAX is past the bounds; CheckDecodedSize refuses it.
    const auto side = [](std::uint32_t n) { return static_cast<int>(std::min<std::uint32_t>(n, INT_MAX)); };
    return {side(width), side(height)};
}

int TiffRows::Orientation() const
{
    std::uint16_t orientation = 1;
    if (!TIFFGetField(reader_->tiff, TIFFTAG_ORIENTATION, &orientation) || orientation < 1 || orientation > 8)
        return 1;
    return orientation;
}

void TiffRows::Read(const std::vector<int>& rows, RowSink& sink)
{
    const Layout& layout = *reader_->layout;
    const QSize stored = Stored();
    const std::size_t rowBytes =
        static_cast<std::size_t>(stored.width()) * static_cast<std::size_t>(layout.samples) * (layout.deep ? 2 : 1);
    if (stored.isEmpty() || TIFFScanlineSize64(reader_->tiff) != rowBytes)
        throw Failure(UnreadablePictureText(path_));
    std::vector<unsigned char> raw(rowBytes);
    std::vector<QRgb> converted(static_cast<std::size_t>(stored.width()));
    std::size_t next = 0;
    for (int y = 0; y < stored.height(); ++y) {
        if (TIFFReadScanline(reader_->tiff, raw.data(), static_cast<std::uint32_t>(y), 0) < 0 || reader_->failed)
            throw Failure(UnreadablePictureText(path_));
        if (next < rows.size() && rows[next] == y) {
            for (int x = 0; x < stored.width(); ++x)
                converted[static_cast<std::size_t>(x)] = Pixel(layout, raw.data(), x);
            sink.Row(y, converted.data());
            ++next;
        }
    }
}

}  // namespace toolkit
