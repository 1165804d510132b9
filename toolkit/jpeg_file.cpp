#include "toolkit/jpeg_file.h"

#include "toolkit/failure.h"
#include "toolkit/jpeg_guard.h"

#include <algorithm>
#include <csetjmp>
#include <cstdlib>

#include <jerror.h>

namespace toolkit {
namespace {

/// Plain data in and out of DecodeFile.
struct DecodeJob {
    bool wantPixels = false;
    int areaWidth = INT_MAX;
    int areaHeight = INT_MAX;

    int errorCode = 0;  ///< libjpeg's message code; meaningful when !ok
    bool ok = false;
    JpegHeader header;
    unsigned char* pixels = nullptr;  ///< malloc'd RGB or grey rows; null for a header read
    int width = 0;
    int height = 0;
    int stride = 0;
    bool grey = false;
};

int RowStride(int width, int components)
{
    return (width * components + 3) & ~3;  // QImage wants 32-bit aligned rows
}

// Adobe's CMYK JPEGs store inverted inks; others store them as they are.
// Writes blue, green, red, 0xFF: QImage's 32-bit RGB in memory.
void CmykToBgrx(const unsigned char* cmyk, unsigned char* bgrx, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, cmyk += 4, bgrx += 4) {
        const int k = inverted ? cmyk[3] : 255 - cmyk[3];
        for (int i = 0; i < 3; ++i) {
            const int ink = inverted ? cmyk[i] : 255 - cmyk[i];
            bgrx[2 - i] = static_cast<unsigned char>(ink * k / 255);
        }
        bgrx[3] = 0xFF;
    }
}

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "decoded rows are laid out as QImage's RGB32 on little-endian");

void ChooseOutput(jpeg_decompress_struct* cinfo)
{
    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE: cinfo->out_color_space = JCS_GRAYSCALE; break;
    case JCS_CMYK:
    case JCS_YCCK: cinfo->out_color_space = JCS_CMYK; break;
    // Blue, green, red and 0xFF is QImage's 32-bit RGB in memory on this
    // little-endian platform: the pictures need no conversion afterwards.
    default: cinfo->out_color_space = JCS_EXT_BGRX; break;
    }
}

// The only function that calls setjmp. Its locals are trivially destructible
// and the ones written after setjmp are volatile or live in memory.
void DecodeFile(std::FILE* file, DecodeJob* job)
{
    jpeg_decompress_struct cinfo;
    JpegGuard guard;
    unsigned char* volatile pixels = nullptr;
    unsigned char* volatile inkRow = nullptr;

    GuardDecompressor(&cinfo, &guard);
    if (setjmp(guard.jump)) {
        job->errorCode = guard.manager.msg_code;
        jpeg_destroy_decompress(&cinfo);
        std::free(pixels);
        std::free(inkRow);
        return;
    }
    jpeg_create_decompress(&cinfo);
    LimitDecoder(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);

    job->header.width = static_cast<int>(cinfo.image_width);
    job->header.height = static_cast<int>(cinfo.image_height);
    job->header.components = cinfo.num_components;
    job->header.progressive = jpeg_has_multiple_scans(&cinfo);

    const int width = std::min(job->areaWidth, job->header.width);
    const int height = std::min(job->areaHeight, job->header.height);
    if (job->wantPixels && width > 0 && height > 0) {
        if (static_cast<std::int64_t>(width) * height > kMaxDecodedPixels)
            FailDecode(&cinfo, JERR_IMAGE_TOO_BIG);
        RefuseOversizedBuffers(&cinfo);
        ChooseOutput(&cinfo);
        jpeg_start_decompress(&cinfo);
        if (width < job->header.width) {
            // A margin past the area keeps the smoothed chroma of its last
            // columns exactly as a full decode computes it.
            JDIMENSION left = 0;
            JDIMENSION cropWidth = static_cast<JDIMENSION>(std::min(width + 32, job->header.width));
            jpeg_crop_scanline(&cinfo, &left, &cropWidth);
        }
        const bool ink = cinfo.out_color_space == JCS_CMYK;
        const int components = ink ? 4 : cinfo.output_components;
        const int stride = RowStride(static_cast<int>(cinfo.output_width), components);
        pixels = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(stride) * height));
        if (ink)
            inkRow = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(cinfo.output_width) * 4));
        if (!pixels || (ink && !inkRow))
            FailDecode(&cinfo, JERR_OUT_OF_MEMORY);
        while (static_cast<int>(cinfo.output_scanline) < height) {
            unsigned char* row = pixels + static_cast<std::size_t>(stride) * cinfo.output_scanline;
            JSAMPROW target = ink ? inkRow : row;
            jpeg_read_scanlines(&cinfo, &target, 1);
            if (ink)
                CmykToBgrx(inkRow, row, static_cast<int>(cinfo.output_width), cinfo.saw_Adobe_marker);
        }
        // Rows past the area are never needed: stop reading the file here.
        jpeg_abort_decompress(&cinfo);
        job->width = width;
        job->height = height;
        job->stride = stride;
        job->grey = components == 1;
    }
    jpeg_destroy_decompress(&cinfo);
    std::free(inkRow);
    job->pixels = pixels;
    job->ok = true;
}

DecodeJob Decode(const std::string& path, DecodeJob job)
{
    FileHandle file = OpenJpegFile(path);
    DecodeFile(file.get(), &job);
    if (!job.ok)
        throw Failure(JpegErrorText(job.errorCode));
    return job;
}

}  // namespace

std::string JpegErrorText(int messageCode)
{
    return "JPEG error #" + std::to_string(messageCode);
}

JpegHeader ReadJpegHeader(const std::string& path)
{
    return Decode(path, DecodeJob {}).header;
}

QImage DecodeJpegTopLeft(const std::string& path, int width, int height)
{
    DecodeJob job;
    job.wantPixels = true;
    job.areaWidth = std::max(width, 0);
    job.areaHeight = std::max(height, 0);
    job = Decode(path, job);
    if (job.width == 0 || job.height == 0) {
        std::free(job.pixels);
        return QImage();
    }
    return QImage(job.pixels, job.width, job.height, job.stride,
                  job.grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32,
                  [](void* pixels) { std::free(pixels); }, job.pixels);
}

QImage DecodeJpeg(const std::string& path)
{
    return DecodeJpegTopLeft(path, INT_MAX, INT_MAX);
}

}  // namespace toolkit
