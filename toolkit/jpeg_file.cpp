#include "toolkit/jpeg_file.h"

#include "toolkit/backed_image.h"
#include "toolkit/failure.h"
#include "toolkit/jpeg_colour.h"
#include "toolkit/jpeg_guard.h"

#include <algorithm>
#include <csetjmp>
#include <cstdlib>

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
    unsigned char* pixels = nullptr;  ///< `rows` rows of `stride` bytes
    std::size_t stride = 0;
    int rows = 0;
    unsigned char* inkRow = nullptr;  ///< one CMYK row, for pictures of inks only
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
        unsigned char* row = target->pixels + target->stride * cinfo->output_scanline;
        JSAMPROW into = target->inkRow ? target->inkRow : row;
        jpeg_read_scanlines(cinfo, &into, 1);
        if (target->inkRow)
            InksToRgb(target->inkRow, reinterpret_cast<QRgb*>(row), static_cast<int>(cinfo->output_width),
                      cinfo->saw_Adobe_marker);
    }
    // Rows past the area are never needed: stop reading the file here.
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
QImage DecodeArea(Decompressor& d, int width, int height)
{
    if (static_cast<std::int64_t>(width) * height > kMaxDecodedPixels)
        throw Failure(JpegErrorText(JERR_IMAGE_TOO_BIG));
    if (!StartDecode(&d, width))
        ThrowDecodeFailure(d);

    const bool ink = d.cinfo.out_color_space == JCS_CMYK;
    const int components = d.cinfo.output_components;
    const int stride = RowStride(static_cast<int>(d.cinfo.output_width), components);
    Bytes pixels = Allocate(static_cast<std::size_t>(stride) * height);
    Bytes inkRow = ink ? Allocate(static_cast<std::size_t>(d.cinfo.output_width) * 4) : nullptr;
    const RowTarget target {pixels.get(), static_cast<std::size_t>(stride), height, inkRow.get()};
    if (!ReadRows(&d, &target))
        ThrowDecodeFailure(d);

    unsigned char* bytes = pixels.release();
    return QImage(bytes, width, height, stride, components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32,
                  [](void* rows) { FreeBackedBytes(static_cast<unsigned char*>(rows)); }, bytes);
}

}  // namespace

std::string JpegErrorText(int messageCode)
{
    return "JPEG error #" + std::to_string(messageCode);
}

JpegHeader ReadJpegHeader(const std::string& path)
{
    const FileHandle file = OpenJpegFile(path);
    Decompressor d;
    if (!ReadHeader(&d, file.get()))
        ThrowDecodeFailure(d);
    return HeaderOf(d.cinfo);
}

QImage DecodeJpegTopLeft(const std::string& path, int width, int height)
{
    const FileHandle file = OpenJpegFile(path);
    Decompressor d;
    if (!ReadHeader(&d, file.get()))
        ThrowDecodeFailure(d);
    width = std::min(std::max(width, 0), static_cast<int>(d.cinfo.image_width));
    height = std::min(std::max(height, 0), static_cast<int>(d.cinfo.image_height));
    if (width == 0 || height == 0)
        return QImage();
    return DecodeArea(d, width, height);
}

QImage DecodeJpeg(const std::string& path)
{
    return DecodeJpegTopLeft(path, INT_MAX, INT_MAX);
}

}  // namespace toolkit
