#pragma once

// Pictures in the formats other than JPEG that players keep their photos in:
// PNG, WebP, BMP, TIFF and GIF, read by Qt's image readers (a PNG that is
// not interlaced by rows through libpng instead: png_rows.h; a common TIFF
// by rows through libtiff: tiff_rows.h; a still WebP through libwebp:
// webp_decode.h). A JPEG is
// always left to libjpeg, whose scaled and partial decodes hold far less;
// the decodes of jpeg_file.h and jpeg_upright.h hand every other picture
// here, so that the rest of the program sees one kind of picture.

#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_preview.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <string>

namespace toolkit {

/// The Qt format name ("png", "webp", "bmp", "tiff", "gif") that the first
/// bytes of the file at `path` (bytes) belong to; empty for a JPEG, for any
/// other content and for a file that cannot be opened, all of which libjpeg
/// reads or refuses with its own messages. The name of the file plays no part.
std::string OtherPictureFormat(const std::string& path);

/// The refusal of a picture whose decoded pixels would pass
/// kMaxDecodedPixels, made before any of them are allocated.
std::string TooManyPixelsText(int width, int height);

/// Throws Failure TooManyPixelsText when a picture stored at `stored` passes
/// the bounds: more than kMaxDecodedPixels, a side longer than a JPEG's can
/// be, or more bytes than the most pixels at 32 bits when a pixel takes
/// `bitsPerPixel` in the reader's own format (16 bits a channel takes 64).
void CheckDecodedSize(QSize stored, int bitsPerPixel);

/// The refusal of a file that claims a format of these but cannot be read as
/// a picture of it (damaged, cut short, or of a kind the reader lacks).
std::string UnreadablePictureText(const std::string& path);

/// The picture's header: its upright size (orientation 1, since these
/// decodes turn it themselves), 3 components. Throws Failure with the texts
/// above, or "Cannot open file ..." as OpenJpegFile does.
JpegHeader ReadOtherHeader(const std::string& path, const std::string& format);

/// The `area` of the upright picture (clipped to it) as Format_RGB32: the
/// first frame of an animated file, any see-through part laid over white,
/// wider colours brought down to 8 bits, pure white kept as it is for the
/// caller to make solid. A null picture for an empty area. Throws as
/// ReadOtherHeader does.
QImage DecodeOtherArea(const std::string& path, const std::string& format, QRect area);

/// The whole upright picture shrunk to `size` (clamped to the picture) by
/// averaging over areas, as DecodeUprightScaled shrinks a JPEG.
QImage DecodeOtherScaled(const std::string& path, const std::string& format, QSize size);

/// The chooser's preview: the whole upright picture stretched nearest-
/// neighbour onto `sizeFor`'s size.
JpegPreview DecodeOtherPreview(const std::string& path, const std::string& format, PreviewSizeRule sizeFor);

}  // namespace toolkit
