#include "chooser/preview_decoder.h"

#include "app/toolkit/failure.h"
#include "app/toolkit/jpeg_file.h"
#include "chooser/nearest_stretch.h"
#include "chooser/preview_fit.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include <jpeglib.h>

namespace chooser {
namespace {

struct ErrorTrap {
    jpeg_error_mgr manager;  // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    int warnings;
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(cinfo->err)->jump, 1);
}

// Warnings are ignored, unless there are as many as make the full decode give
// up on the data as garbage: then the last one ends the decode as its error.
void CountWarning(j_common_ptr cinfo, int level)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
    if (level < 0 && ++trap->warnings > toolkit::kMaxCorruptDataWarnings)
        std::longjmp(trap->jump, 1);
}

void PrintNothing(j_common_ptr) {}

struct Decompressor {
    Decompressor()
    {
        cinfo.err = jpeg_std_error(&trap.manager);
        trap.warnings = 0;
        trap.manager.error_exit = JumpOnError;
        trap.manager.emit_message = CountWarning;
        trap.manager.output_message = PrintNothing;
    }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }  // safe at any stage: mem starts null
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct cinfo {};
    ErrorTrap trap {};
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
    if (setjmp(d->trap.jump))
        return false;
    jpeg_create_decompress(&d->cinfo);
    // A progressive picture keeps all its coefficients in libjpeg's own
    // buffers; the bound turns a forged size into a JPEG error.
    d->cinfo.mem->max_memory_to_use = toolkit::kMaxDecoderMemory;
    jpeg_stdio_src(&d->cinfo, file);
    jpeg_read_header(&d->cinfo, TRUE);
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
    if (setjmp(d->trap.jump))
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
    SkipTo(cinfo, cinfo->output_height);
    jpeg_finish_decompress(cinfo);
    return true;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void ThrowCannotOpen(const std::string& path, int error)
{
    throw toolkit::Failure("Cannot open file \"" + toolkit::ExpandFileName(path) + "\". " + std::strerror(error));
}

// Opens as toolkit::DecodeJpeg does, so that both report a file alike.
FileHandle OpenPicture(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        ThrowCannotOpen(path.substr(0, path.find('\0')), EINVAL);
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        ThrowCannotOpen(path, errno);
    struct stat info {};
    if (fstat(fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode))
        ThrowCannotOpen(path, EISDIR);
    return file;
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
    FileHandle file = OpenPicture(path);
    Decompressor d;
    if (!ReadHeader(&d, file.get()))
        throw toolkit::Failure(toolkit::JpegErrorText(d.trap.manager.msg_code));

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
        throw toolkit::Failure(toolkit::JpegErrorText(d.trap.manager.msg_code));
    return result;
}

}  // namespace chooser
