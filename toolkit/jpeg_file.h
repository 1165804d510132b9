#pragma once

#include <QImage>
#include <QSize>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

namespace toolkit {

/// What a JPEG file's header says, read without decoding any pixels.
struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;  ///< 1 for greyscale, 3 for colour, 4 for CMYK/YCCK
    bool progressive = false;
    /// How a viewer turns the stored picture upright: the Exif orientation,
    /// 1 (as stored) to 8; 1 when the file has no readable one.
    int orientation = 1;
};

/// The picture's size as a viewer shows it: width and height swapped for the
/// orientations that turn it a quarter.
QSize UprightSize(const JpegHeader& header);

/// No decode allocates a picture of more pixels than this; a larger area is
/// refused as libjpeg refuses an oversized picture. So is any larger picture
/// of several scans (progressive ones), since libjpeg holds all its
/// coefficients whatever area is decoded.
constexpr std::int64_t kMaxDecodedPixels = 100'000'000;
/// libjpeg's own buffers (a progressive picture keeps all its coefficients).
/// A 100-megapixel progressive picture in 4:2:0 needs 300,000,000 bytes of
/// them; more is refused with libjpeg's own error for it (no backing store),
/// as an image reader's allocation limit refuses a picture.
constexpr long kMaxDecoderMemory = 300L * 1024 * 1024;
/// A stream this damaged is garbage; decoding it to the end would only waste
/// seconds on filler.
constexpr int kMaxCorruptDataWarnings = 1000;

/// Reads the header of the JPEG file at `path` (bytes, relative to the
/// current directory). Throws Failure: "Cannot open file "%s". %s" when the
/// file cannot be opened, "JPEG error #%d" with libjpeg's message code when
/// it is no readable JPEG. Decoder warnings are ignored. A file whose content
/// is another picture format (picture_reader.h) is read by Qt's reader
/// instead, upright, with its refusals; JpegAreaReader and the decodes of
/// jpeg_upright.h do the same, while DecodeJpeg and DecodeJpegTopLeft, which
/// the shipped background goes through, read JPEG only.
JpegHeader ReadJpegHeader(const std::string& path);

/// Decodes the whole picture at full size: Format_RGB32 for colour (CMYK
/// converted), Format_Grayscale8 for greyscale. Throws as ReadJpegHeader does.
QImage DecodeJpeg(const std::string& path);

/// Decodes only the top-left `width` x `height` area (clipped to the
/// picture), pixel for pixel as a full decode gives it, and reads no further
/// than the last row it needs.
QImage DecodeJpegTopLeft(const std::string& path, int width, int height);

/// Decodes the top-left `width` x `height` area of a picture (clipped to the
/// picture) from the top down, a band of rows at a time: however tall the
/// area, no more rows are held than the largest band asked for. Pixels as
/// DecodeJpegTopLeft gives them.
class JpegAreaReader {
public:
    /// Throws as ReadJpegHeader does.
    JpegAreaReader(const std::string& path, int width, int height);
    ~JpegAreaReader();
    JpegAreaReader(const JpegAreaReader&) = delete;
    JpegAreaReader& operator=(const JpegAreaReader&) = delete;

    /// Rows `top` to `top + rows - 1` of the area, clipped to it, so that
    /// row 0 of the band is area row `top`; null when none is left. The band
    /// is valid until the next call, and `top` never goes back above the
    /// previous call's. Throws as ReadJpegHeader does.
    QImage Band(int top, int rows);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The message of a failed decode, as the error box shows it.
std::string JpegErrorText(int messageCode);

}  // namespace toolkit
