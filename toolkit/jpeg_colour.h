#pragma once

// The colours that every decode of ours asks libjpeg for, so that a preview
// and a full decode of one picture agree pixel for pixel.

#include <QRgb>

#include <cstdio>
#include <jpeglib.h>

namespace toolkit {

/// Sets the output colour space from the picture's own: grey stays grey, inks
/// (CMYK and YCCK) come out as CMYK for InkToRgb, and every other picture as
/// blue, green, red and 0xFF, which is QImage's 32-bit RGB in memory on this
/// little-endian platform. Returns the bytes of one decoded pixel.
int ChooseOutputColours(jpeg_decompress_struct* cinfo);

/// One CMYK pixel as RGB. Adobe's CMYK JPEGs store inverted inks; others
/// store them as they are.
QRgb InkToRgb(const unsigned char* cmyk, bool inverted);

/// A row of `width` CMYK pixels as QImage's 32-bit RGB.
void InksToRgb(const unsigned char* cmyk, QRgb* rgb, int width, bool inverted);

}  // namespace toolkit
