/*
 * Converts between rows of characters and pixels through one legend, so that a test can write a
 * picture as text and compare the result as text.
 */
#include "tests/support/pixel_text.h"

namespace testing_support {

QImage PictureFromText(const std::vector<std::string>& rows, const Legend& legend)
{
    const int height = static_cast<int>(rows.size());
    // The first row sets the width; no rows give a null picture. Both `at` calls below throw, for
    // a row shorter than the first or a character missing from the legend.
    const int width = height ? static_cast<int>(rows.front().size()) : 0;
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, legend.at(rows[static_cast<std::size_t>(y)].at(static_cast<std::size_t>(x))));
    return picture;
}

std::string TextFromPicture(const QImage& picture, const Legend& legend, QRect area)
{
    std::string text;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (y > area.top())
            text += '\n';
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            char shown = '?';
            if (picture.hasAlphaChannel() && qAlpha(pixel) == 0) {
                shown = '_';
            } else {
                // Alpha is masked off, so only red, green and blue decide. Where two characters
                // share a colour, the later one in the map's order is printed.
                for (const auto& [character, colour] : legend)
                    if ((colour & 0xFFFFFF) == (pixel & 0xFFFFFF))
                        shown = character;
            }
            text += shown;
        }
    }
    return text;
}

std::string Lines(const std::vector<std::string>& rows)
{
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += rows[i];
    }
    return text;
}

}  // namespace testing_support
