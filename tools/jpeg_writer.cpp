/*
 * Converts a QImage to the byte layout the options ask for and compresses it to a file through
 * libjpeg. WriteJpeg prepares the pixels and owns the file; Encode feeds the rows to the
 * compressor. A fatal libjpeg error jumps back into Encode, which frees the compressor and returns
 * false, so the file still gets closed.
 */
#include "tools/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace tools {
namespace {

// The manager must stay the first member: libjpeg keeps a pointer to it, and JumpOnError casts
// that pointer back to the whole trap.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(cinfo->err)->jump, 1);
}

// setjmp lives here, with trivially destructible locals only.
bool Encode(std::FILE* file, const unsigned char* pixels, int width, int height, int stride, int components,
            const JpegOptions& options)
{
    jpeg_compress_struct cinfo;
    ErrorTrap trap;
    cinfo.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpOnError;
    // Set before the first compressor call, since any of them may raise an error. The jump arrives
    // here with 1.
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
    // Picks defaults from in_color_space, so that must be set first, and the options below must
    // come after or they would be reset.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    if (options.progressive)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = options.arithmetic ? TRUE : FALSE;
    cinfo.restart_in_rows = options.restartInterval;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // QImage pads its lines to four bytes, so rows are found by stride: 5 RGB pixels take 15
        // bytes but 16 apart.
        auto row = const_cast<JSAMPROW>(pixels + static_cast<std::size_t>(stride) * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

namespace {

// Inverted inks with no black: stored C, M, Y are R, G, B and stored K is 255.
QImage AsInvertedCmyk(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QImage cmyk(rgb.size(), QImage::Format_RGB32);  // four bytes a pixel, reused as C, M, Y, K
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* out = cmyk.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // Full red (255, 0, 0) is stored as 255, 0, 0, 255: no cyan, full magenta and yellow.
            out[4 * x] = static_cast<unsigned char>(qRed(in[x]));
            out[4 * x + 1] = static_cast<unsigned char>(qGreen(in[x]));
            out[4 * x + 2] = static_cast<unsigned char>(qBlue(in[x]));
            out[4 * x + 3] = 255;
        }
    }
    return cmyk;
}

}  // namespace

bool WriteJpeg(const std::string& path, const QImage& picture, const JpegOptions& options)
{
    const QImage pixels = options.cmyk ? AsInvertedCmyk(picture)
                          : picture.convertToFormat(options.greyscale ? QImage::Format_Grayscale8
                                                                      : QImage::Format_RGB888);
    // Must match the layout chosen above; cmyk wins over greyscale in both places.
    const int components = options.cmyk ? 4 : options.greyscale ? 1 : 3;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool encoded = Encode(file, pixels.constBits(), pixels.width(), pixels.height(),
                                static_cast<int>(pixels.bytesPerLine()), components, options);
    // Closing flushes buffered bytes and can itself fail, so its result counts too.
    const bool closed = std::fclose(file) == 0;
    return encoded && closed;
}

}  // namespace tools
