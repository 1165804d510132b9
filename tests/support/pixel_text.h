#pragma once

#include <QImage>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

/// Colours written as characters, for pixel fixtures that read as pictures.
using Legend = std::map<char, QRgb>;

/// A Format_RGB32 picture, one string a row, one character a pixel.
QImage PictureFromText(const std::vector<std::string>& rows, const Legend& legend);

/// The picture's `area` as text, rows separated by line feeds. A pixel with
/// alpha 0 prints as '_', a colour missing from the legend as '?'.
std::string TextFromPicture(const QImage& picture, const Legend& legend, QRect area);

/// The rows joined by line feeds, to compare with TextFromPicture.
std::string Lines(const std::vector<std::string>& rows);

}  // namespace testing_support
