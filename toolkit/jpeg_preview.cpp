#include "toolkit/jpeg_preview.h"

#include "toolkit/jpeg_colour.h"
#include "toolkit/jpeg_guard.h"
#include "toolkit/nearest_stretch.h"

#include <csetjmp>
#include <vector>

namespace toolkit {
namespace {

/// Where the sampled pixels come from and go to; plain pointers, so that the
/// decoding function below holds nothing with a destructor.
struct Sampling {
    const int* rows = nullptr;     ///< source row of each target row, never decreasing
    const int* columns = nullptr;  ///< source column of each target column
    int targetWidth = 0;
    int targetHeight = 0;
    unsigned char* rowBuffer = nullptr;  ///< one decoded source row
    unsigned char* target = nullptr;     ///< Format_RGB32 rows
    qsizetype targetStride = 0;
};

void SkipTo(j_decompress_ptr cinfo, JDIMENSION row)
{
    while (cinfo->output_scanline < row) {
        if (jpeg_skip_scanlines(cinfo, row - cinfo->output_scanline) == 0)
            return;
    }
}

void CopySampledPixels(const jpeg_decompress_struct& cinfo, const Sampling& s, int targetRow)
{
    auto* to = reinterpret_cast<QRgb*>(s.target + s.targetStride * targetRow);
    const auto components = static_cast<std::size_t>(cinfo.output_components);
    for (int x = 0; x < s.targetWidth; ++x) {
        const unsigned char* pixel = s.rowBuffer + components * static_cast<std::size_t>(s.columns[x]);
        switch (cinfo.out_color_space) {
        case JCS_GRAYSCALE: to[x] = qRgb(pixel[0], pixel[0], pixel[0]); break;
        case JCS_CMYK: to[x] = InkToRgb(pixel, cinfo.saw_Adobe_marker); break;
        default: to[x] = qRgb(pixel[2], pixel[1], pixel[0]); break;  // blue, green, red, 0xFF
        }
    }
}

// The setjmp function: every local is trivially destructible, and libjpeg's
// error_exit jumps back here, never across a C++ frame.
bool DecodeSampledRows(Decompressor* d, const Sampling* s)
{
    if (setjmp(d->guard.jump))
        return false;
    j_decompress_ptr cinfo = &d->cinfo;
    // A progressive picture is held whole in libjpeg's buffers, however few
    // of its rows are sampled.
    RefuseOversizedBuffers(cinfo);
    jpeg_start_decompress(cinfo);
    for (int y = 0; y < s->targetHeight; ++y) {
        const auto wanted = static_cast<JDIMENSION>(s->rows[y]);
        // A row sampled twice is still in the buffer.
        if (cinfo->output_scanline <= wanted) {
            SkipTo(cinfo, wanted);
            JSAMPROW row = s->rowBuffer;
            jpeg_read_scanlines(cinfo, &row, 1);
        }
        CopySampledPixels(*cinfo, *s, y);
    }
    // Nothing after the last sampled row is needed. Like the full decode after
    // its last row, stop without reading on: markers that follow the picture's
    // data cannot fail a picture that the full decode takes.
    jpeg_abort_decompress(cinfo);
    return true;
}

std::vector<int> SampledIndices(int targetSize, int sourceSize)
{
    std::vector<int> indices(static_cast<std::size_t>(targetSize));
    for (int i = 0; i < targetSize; ++i)
        indices[static_cast<std::size_t>(i)] = SampledIndex(i, targetSize, sourceSize);
    return indices;
}

}  // namespace

JpegPreview DecodeJpegPreview(const std::string& path, PreviewSizeRule sizeFor)
{
    const FileHandle file = OpenJpegFile(path);
    Decompressor d;
    if (!ReadHeader(&d, file.get()))
        ThrowDecodeFailure(d);

    JpegPreview result;
    result.width = static_cast<int>(d.cinfo.image_width);
    result.height = static_cast<int>(d.cinfo.image_height);
    const int components = ChooseOutputColours(&d.cinfo);

    QSize size = sizeFor(result.width, result.height);
    if (size.isEmpty())
        size = QSize(0, 0);
    const std::vector<int> rows = SampledIndices(size.height(), result.height);
    const std::vector<int> columns = SampledIndices(size.width(), result.width);
    std::vector<unsigned char> rowBuffer(static_cast<std::size_t>(result.width) * components);
    if (!size.isEmpty())
        result.preview = QImage(size, QImage::Format_RGB32);

    Sampling sampling;
    sampling.rows = rows.data();
    sampling.columns = columns.data();
    sampling.targetWidth = result.preview.width();
    sampling.targetHeight = result.preview.height();
    sampling.rowBuffer = rowBuffer.data();
    sampling.target = result.preview.isNull() ? nullptr : result.preview.bits();
    sampling.targetStride = result.preview.bytesPerLine();
    if (!DecodeSampledRows(&d, &sampling))
        ThrowDecodeFailure(d);
    return result;
}

}  // namespace toolkit
