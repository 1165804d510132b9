#pragma once

// Pictures in the formats besides JPEG, made by the tests' own code: plain
// ones to read, and damaged or forged ones to refuse.

#include "tests/support/hostile_inputs.h"

#include <QImage>
#include <QImageIOHandler>
#include <string>
#include <vector>

namespace testing_support {

/// A picture whose every pixel differs from its neighbours' and whose four
/// corners differ, so that a turn or a mirror shows; no pixel is pure white.
QImage CornersPicture(int width, int height);

/// `picture` encoded by Qt's writer for `format` ("png", "webp", "bmp",
/// "tiff"), losslessly, stored with `transformation` when the format keeps one.
std::string Encoded(const QImage& picture, const char* format,
                    QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone);

/// A GIF of these frames, each the same size and of at most 256 colours in
/// all, written byte by byte (Qt writes no GIF): an animation when there are
/// several.
std::string GifBytes(const std::vector<QImage>& frames);

/// An uncompressed TIFF of inks: four bytes of cyan, magenta, yellow and
/// black a pixel, `inks` row by row.
std::string CmykTiffBytes(int width, int height, const std::string& inks);

/// The PNG with its header claiming another size (its checksum made anew).
std::string WithPngSize(std::string png, int width, int height);

/// The BMP with its header claiming another size.
std::string WithBmpSize(std::string bmp, int width, int height);

/// Hostile files in every format besides JPEG: cut short, claiming huge
/// sizes, animated, 16 bits a channel, of a palette, see-through, of inks.
/// Each name ends in its own format's suffix.
std::vector<HostileFile> HostileFormatFiles();

}  // namespace testing_support
