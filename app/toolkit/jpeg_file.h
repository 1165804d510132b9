#pragma once

#include <QImage>
#include <string>

namespace toolkit {

/// What a JPEG file's header says, read without decoding any pixels.
struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;  ///< 1 for greyscale, 3 for colour, 4 for CMYK/YCCK
    bool progressive = false;
};

/// Reads the header of the JPEG file at `path` (bytes, relative to the
/// current directory). Throws Failure: "Cannot open file "%s". %s" when the
/// file cannot be opened, "JPEG error #%d" with libjpeg's message code when
/// it is no readable JPEG. Decoder warnings are ignored.
JpegHeader ReadJpegHeader(const std::string& path);

/// Decodes the whole picture at full size: Format_RGB888 for colour pictures,
/// Format_Grayscale8 for greyscale ones. Throws as ReadJpegHeader does.
QImage DecodeJpeg(const std::string& path);

/// The message of a failed decode, as the error box shows it.
std::string JpegErrorText(int messageCode);

}  // namespace toolkit
