#include "chooser/preview_decoder.h"

#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_guard.h"
#include "chooser/nearest_stretch.h"
#include "chooser/preview_fit.h"

#include <csetjmp>
#include <vector>

namespace chooser {
namespace {

struct Decompressor {
    Decompressor() { toolkit::GuardDecompressor(&cinfo, &guard); }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }  // safe at any stage: mem starts null
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct cinfo {};
    toolkit::JpegGuard guard {};
};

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

// The setjmp functions: every local is trivially destructible, and libjpeg's
// error_exit jumps back here, never across a C++ frame.
bool ReadHeader(Decompressor* d, std::FILE* file)
{
    if (setjmp(d->guard.jump))
        return false;
    jpeg_create_decompress(&d->cinfo);
    // Bounds libjpeg's buffers, which a progressive picture fills with all its
    // coefficients, and the work of its scans.
    toolkit::LimitDecoder(&d->cinfo);
    jpeg_stdio_src(&d->cinfo, file);
    jpeg_read_header(&d->cinfo, TRUE);
    toolkit::RefuseOversizedBuffers(&d->cinfo);
    return true;
}

void SkipTo(j_decompress_ptr cinfo, JDIMENSION row)
{
    while (cinfo->output_scanline < row) {
        if (jpeg_skip_scanlines(cinfo, row - cinfo->output_scanline) == 0)
            return;
    }
}

// As the full decode turns inks into colour: Adobe's CMYK JPEGs store
// inverted inks, others store them as they are.
QRgb InkToRgb(const unsigned char* cmyk, bool inverted)
{
    const int k = inverted ? cmyk[3] : 255 - cmyk[3];
    int rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = (inverted ? cmyk[i] : 255 - cmyk[i]) * k / 255;
    return qRgb(rgb[0], rgb[1], rgb[2]);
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
        default: to[x] = qRgb(pixel[0], pixel[1], pixel[2]); break;
        }
    }
}

bool DecodeSampledRows(Decompressor* d, const Sampling* s)
{
    if (setjmp(d->guard.jump))
        return false;
    j_decompress_ptr cinfo = &d->cinfo;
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

// The same colour handling as the full decode, so that the pixels agree.
// Returns the bytes of one decoded pixel.
int ChooseOutput(jpeg_decompress_struct* cinfo)
{
    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE: cinfo->out_color_space = JCS_GRAYSCALE; return 1;
    case JCS_CMYK:
    case JCS_YCCK: cinfo->out_color_space = JCS_CMYK; return 4;
    default: cinfo->out_color_space = JCS_RGB; return 3;
    }
}

std::vector<int> SampledIndices(int targetSize, int sourceSize)
{
    std::vector<int> indices(static_cast<std::size_t>(targetSize));
    for (int i = 0; i < targetSize; ++i)
        indices[static_cast<std::size_t>(i)] = SampledIndex(i, targetSize, sourceSize);
    return indices;
}

}  // namespace

PreviewPicture DecodePreview(const std::string& path)
{
    toolkit::FileHandle file = toolkit::OpenJpegFile(path);
    Decompressor d;
    if (!ReadHeader(&d, file.get()))
        throw toolkit::Failure(toolkit::JpegErrorText(d.guard.manager.msg_code));

    PreviewPicture result;
    result.width = static_cast<int>(d.cinfo.image_width);
    result.height = static_cast<int>(d.cinfo.image_height);
    const int components = ChooseOutput(&d.cinfo);

    const PreviewFit fit = FitPreview(result.width, result.height);
    const std::vector<int> rows = SampledIndices(fit.height, result.height);
    const std::vector<int> columns = SampledIndices(fit.width, result.width);
    std::vector<unsigned char> rowBuffer(static_cast<std::size_t>(result.width) * components);
    if (fit.width > 0 && fit.height > 0)
        result.preview = QImage(fit.width, fit.height, QImage::Format_RGB32);

    Sampling sampling;
    sampling.rows = rows.data();
    sampling.columns = columns.data();
    sampling.targetWidth = result.preview.width();
    sampling.targetHeight = result.preview.height();
    sampling.rowBuffer = rowBuffer.data();
    sampling.target = result.preview.isNull() ? nullptr : result.preview.bits();
    sampling.targetStride = result.preview.bytesPerLine();
    if (!DecodeSampledRows(&d, &sampling))
        throw toolkit::Failure(toolkit::JpegErrorText(d.guard.manager.msg_code));
    return result;
}

}  // namespace chooser
