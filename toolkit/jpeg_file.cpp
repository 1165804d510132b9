#include "toolkit/jpeg_file.h"

#include "toolkit/backed_image.h"
#include "toolkit/failure.h"
#include "toolkit/jpeg_colour.h"
#include "toolkit/jpeg_guard.h"
#include "toolkit/orientation.h"
#include "toolkit/picture_reader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include <jerror.h>

namespace toolkit {
namespace {

struct FreeBytes {
    void operator()(unsigned char* bytes) const { FreeBackedBytes(bytes); }
};
using Bytes = std::unique_ptr<unsigned char, FreeBytes>;

/// Where the rows of the area go; plain pointers, so that the function that
/// fills them holds nothing with a destructor.
struct RowTarget {
    unsigned char* pixels = nullptr;  ///< rows firstRow .. rows - 1, each `stride` bytes
    std::size_t stride = 0;
    int rows = 0;                     ///< read up to here
    unsigned char* inkRow = nullptr;  ///< one CMYK row, for pictures of inks only
    int firstRow = 0;                 ///< rows above it are read into its place and overwritten
    bool last = true;                 ///< no more rows will be asked for
};

int RowStride(int width, int components)
{
    return (width * components + 3) & ~3;  // QImage wants 32-bit aligned rows
}

JpegHeader HeaderOf(jpeg_decompress_struct& cinfo)
{
    JpegHeader header;
    header.width = static_cast<int>(cinfo.image_width);
    header.height = static_cast<int>(cinfo.image_height);
    header.components = cinfo.num_components;
    header.progressive = jpeg_has_multiple_scans(&cinfo);
    return header;
}

// The setjmp functions: every local is trivially destructible, and libjpeg's
// error_exit jumps back here, never across a C++ frame.
bool StartDecode(Decompressor* d, int areaWidth)
{
    if (setjmp(d->guard.jump))
        return false;
    j_decompress_ptr cinfo = &d->cinfo;
    RefuseOversizedBuffers(cinfo);
    ChooseOutputColours(cinfo);
    jpeg_start_decompress(cinfo);
    if (areaWidth < static_cast<int>(cinfo->image_width)) {
        // A margin past the area keeps the smoothed chroma of its last
        // columns exactly as a full decode computes it.
        JDIMENSION left = 0;
        JDIMENSION cropWidth = std::min(static_cast<JDIMENSION>(areaWidth) + 32, cinfo->image_width);
        jpeg_crop_scanline(cinfo, &left, &cropWidth);
    }
    return true;
}

bool ReadRows(Decompressor* d, const RowTarget* target)
{
    if (setjmp(d->guard.jump))
        return false;
    j_decompress_ptr cinfo = &d->cinfo;
    while (static_cast<int>(cinfo->output_scanline) < target->rows) {
        const int at = std::max(static_cast<int>(cinfo->output_scanline) - target->firstRow, 0);
        unsigned char* row = target->pixels + target->stride * static_cast<std::size_t>(at);
        JSAMPROW into = target->inkRow ? target->inkRow : row;
        jpeg_read_scanlines(cinfo, &into, 1);
        if (target->inkRow)
            InksToRgb(target->inkRow, reinterpret_cast<QRgb*>(row), static_cast<int>(cinfo->output_width),
                      cinfo->saw_Adobe_marker);
    }
    // Rows past the area are never needed: stop reading the file here.
    if (target->last)
        jpeg_abort_decompress(cinfo);
    return true;
}

Bytes Allocate(std::size_t size)
{
    Bytes bytes(AllocateBackedBytes(size));
    if (!bytes)
        throw Failure(JpegErrorText(JERR_OUT_OF_MEMORY));
    return bytes;
}

// The top-left width x height pixels of a picture whose header `d` has read.
void StartArea(Decompressor& d, int width, int height)
{
    if (static_cast<std::int64_t>(width) * height > kMaxDecodedPixels)
        throw Failure(JpegErrorText(JERR_IMAGE_TOO_BIG));
    if (!StartDecode(&d, width))
        ThrowDecodeFailure(d);
}

QImage::Format FormatOf(const Decompressor& d)
{
    return d.cinfo.output_components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
}

// The bytes of one decoded row of a started decode.
std::size_t AreaStride(const Decompressor& d)
{
    return static_cast<std::size_t>(RowStride(static_cast<int>(d.cinfo.output_width), d.cinfo.output_components));
}

// A picture of inks is read a row at a time into this and then turned into
// RGB; other pictures need none.
Bytes InkRowFor(const Decompressor& d)
{
    return d.cinfo.out_color_space == JCS_CMYK ? Allocate(static_cast<std::size_t>(d.cinfo.output_width) * 4)
                                               : nullptr;
}

QImage DecodeArea(Decompressor& d, int width, int height)
{
    StartArea(d, width, height);

    const std::size_t stride = AreaStride(d);
    Bytes pixels = Allocate(stride * static_cast<std::size_t>(height));
    const Bytes inkRow = InkRowFor(d);
    const RowTarget target {pixels.get(), stride, height, inkRow.get()};
    if (!ReadRows(&d, &target))
        ThrowDecodeFailure(d);

    unsigned char* bytes = pixels.release();
    return QImage(bytes, width, height, static_cast<qsizetype>(stride), FormatOf(d),
                  [](void* rows) { FreeBackedBytes(static_cast<unsigned char*>(rows)); }, bytes);
}

// Opens the picture and reads its header; the area is clipped to it.
void OpenArea(Decompressor& d, std::FILE* file, int& width, int& height)
{
    if (!ReadHeader(&d, file))
        ThrowDecodeFailure(d);
    width = std::min(std::max(width, 0), static_cast<int>(d.cinfo.image_width));
    height = std::min(std::max(height, 0), static_cast<int>(d.cinfo.image_height));
}

}  // namespace

std::string JpegErrorText(int messageCode)
{
    return "JPEG error #" + std::to_string(messageCode);
}

JpegHeader ReadJpegHeader(const std::string& path)
{
    if (const std::string format = OtherPictureFormat(path); !format.empty())
        return ReadOtherHeader(path, format);
    const FileHandle file = OpenJpegFile(path);
    Decompressor d;
    if (!ReadHeader(&d, file.get()))
        ThrowDecodeFailure(d);
    JpegHeader header = HeaderOf(d.cinfo);
    header.orientation = OrientationOf(d);
    return header;
}

QSize UprightSize(const JpegHeader& header)
{
    return UprightOf(header.orientation, {header.width, header.height});
}

QImage DecodeJpegTopLeft(const std::string& path, int width, int height)
{
    const FileHandle file = OpenJpegFile(path);
    Decompressor d;
    OpenArea(d, file.get(), width, height);
    if (width == 0 || height == 0)
        return QImage();
    return DecodeArea(d, width, height);
}

struct JpegAreaReader::State {
    FileHandle file;
    Decompressor d;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    Bytes band;             ///< rows bandTop .. bandTop + bandRows - 1 of the area
    int bandCapacity = 0;   ///< in rows
    int bandTop = 0;
    int bandRows = 0;
    Bytes inkRow;
    QImage other;           ///< the whole area of a picture that is no JPEG
};

JpegAreaReader::JpegAreaReader(const std::string& path, int width, int height) : state_(std::make_unique<State>())
{
    State& s = *state_;
    if (const std::string format = OtherPictureFormat(path); !format.empty()) {
        // Such a picture is decoded at once; only its area is kept.
        s.other = DecodeOtherArea(path, format, QRect(0, 0, width, height));
        s.width = s.other.width();
        s.height = s.other.height();
        return;
    }
    s.file = OpenJpegFile(path);
    OpenArea(s.d, s.file.get(), width, height);
    s.width = width;
    s.height = height;
    if (width == 0 || height == 0)
        return;
    StartArea(s.d, width, height);
    s.stride = AreaStride(s.d);
    s.inkRow = InkRowFor(s.d);
}

JpegAreaReader::~JpegAreaReader() = default;

QImage JpegAreaReader::Band(int top, int rows)
{
    State& s = *state_;
    const int end = std::min(top + rows, s.height);
    if (top < s.bandTop || top >= end)
        return QImage();
    if (!s.other.isNull()) {
        s.bandTop = top;
        return s.other.copy(0, top, s.width, end - top);
    }
    if (!s.band || end - top > s.bandCapacity) {
        Bytes larger = Allocate(s.stride * static_cast<std::size_t>(end - top));
        if (s.band)
            std::memcpy(larger.get(), s.band.get(), s.stride * static_cast<std::size_t>(s.bandRows));
        s.band = std::move(larger);
        s.bandCapacity = end - top;
    }
    // The rows this band shares with the last one move up to its top.
    const int kept = std::max(0, s.bandTop + s.bandRows - top);
    if (kept > 0 && top > s.bandTop)
        std::memmove(s.band.get(), s.band.get() + s.stride * static_cast<std::size_t>(top - s.bandTop),
                     s.stride * static_cast<std::size_t>(kept));
    s.bandTop = top;
    s.bandRows = end - top;
    const RowTarget target {s.band.get(), s.stride, end, s.inkRow.get(), top, end == s.height};
    if (!ReadRows(&s.d, &target))
        ThrowDecodeFailure(s.d);
    return QImage(s.band.get(), s.width, s.bandRows, static_cast<qsizetype>(s.stride), FormatOf(s.d));
}

QImage DecodeJpeg(const std::string& path)
{
    return DecodeJpegTopLeft(path, INT_MAX, INT_MAX);
}

}  // namespace toolkit
