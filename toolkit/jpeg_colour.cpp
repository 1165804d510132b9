/*
 * Picks the colour layout in which libjpeg delivers decoded rows, and turns CMYK rows into RGB
 * pixels afterwards.
 */
#include "toolkit/jpeg_colour.h"

#include <QtGlobal>

namespace toolkit {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "decoded rows are laid out as QImage's RGB32 on little-endian");

// Returns the bytes per pixel of the chosen layout. Has to run after the header is read and before
// decompression starts.
int ChooseOutputColours(jpeg_decompress_struct* cinfo)
{
    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE: cinfo->out_color_space = JCS_GRAYSCALE; return 1;
    case JCS_CMYK:
    case JCS_YCCK: cinfo->out_color_space = JCS_CMYK; return 4;
    default: cinfo->out_color_space = JCS_EXT_BGRX; return 4;
    }
}

QRgb InkToRgb(const unsigned char* cmyk, bool inverted)
{
    // Inverted samples already count light: 200 with k 128 gives 200 * 128 / 255 = 100.
    const int k = inverted ? cmyk[3] : 255 - cmyk[3];
    int rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = (inverted ? cmyk[i] : 255 - cmyk[i]) * k / 255;
    return qRgb(rgb[0], rgb[1], rgb[2]);
}

void InksToRgb(const unsigned char* cmyk, QRgb* rgb, int width, bool inverted)
{
    for (int x = 0; x < width; ++x)
        rgb[x] = InkToRgb(cmyk + 4 * x, inverted);
}

}  // namespace toolkit
