#pragma once

#include <QImage>
#include <string>

namespace tools {

struct JpegOptions {
    int quality = 90;
    bool progressive = false;
    bool greyscale = false;
    bool arithmetic = false;
    int restartInterval = 0;  ///< in MCU rows; 0 for none
    bool cmyk = false;        ///< Adobe-style inverted CMYK, as photo editors write it
};

/// Encodes `picture` as a JPEG file at `path`; false when the file cannot be
/// written.
bool WriteJpeg(const std::string& path, const QImage& picture, const JpegOptions& options = {});

}  // namespace tools
