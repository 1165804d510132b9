/*
 * Compares a screenshot pixel by pixel with what a window should show and turns the differences
 * into text for failure messages. The two mismatch functions return screen coordinates, row by row
 * from the top, which DescribePixels takes as they are and shifts by the origin. Nothing is kept
 * between calls.
 */
#include "tests/x11/screen_checks.h"

#include <cstdio>
#include <cstdlib>

namespace x11_harness {

std::vector<QPoint> ShapeMismatches(const QImage& screen, QPoint origin, const QRegion& shape, QRect area,
                                    QRgb backdrop)
{
    std::vector<QPoint> wrong;
    // An area wholly off the screen becomes empty, so the loops don't run and the result is empty.
    area &= screen.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool inside = shape.contains(QPoint(x, y) - origin);
            const bool showsBackdrop = (screen.pixel(x, y) & 0xffffff) == (backdrop & 0xffffff);
            // Equal flags are the two errors: backdrop showing inside the shape, or something else
            // outside it.
            if (inside == showsBackdrop)
                wrong.emplace_back(x, y);
        }
    return wrong;
}

std::vector<QPoint> ColourMismatches(const QImage& screen, QPoint origin, const QImage& expected, QRect area)
{
    std::vector<QPoint> wrong;
    // Only the screen clips the area; `expected` must cover what remains, shifted by `origin`.
    area &= screen.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((screen.pixel(x, y) & 0xffffff) != (expected.pixel(QPoint(x, y) - origin) & 0xffffff))
                wrong.emplace_back(x, y);
    return wrong;
}

std::string DescribePixels(const QImage& screen, const std::vector<QPoint>& points, QPoint origin,
                           std::size_t shown)
{
    std::string text = std::to_string(points.size()) + " pixel(s), in window coordinates";
    for (std::size_t i = 0; i < points.size() && i < shown; ++i) {
        // The longest entry, with two 11-character numbers, takes 38 characters and the
        // terminator.
        char one[48];
        std::snprintf(one, sizeof one, "%s(%d, %d) = #%06x", i == 0 ? ": " : ", ", points[i].x() - origin.x(),
                      points[i].y() - origin.y(), screen.pixel(points[i]) & 0xffffff);
        text += one;
    }
    return text;
}

QRect FirstTextLine(const QImage& picture, QRect area)
{
    auto isText = [&](int x, int y) {
        const QRgb c = picture.pixel(x, y);
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        // Grey (60, 60, 60) counts; (100, 60, 60) is dark too, but red and green differ by 40.
        return r < 110 && g < 110 && b < 110 && std::abs(r - g) < 24 && std::abs(g - b) < 24;
    };
    area &= picture.rect();
    QRect line;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRect row;
        for (int x = area.left(); x <= area.right(); ++x)
            if (isText(x, y))
                row |= QRect(x, y, 1, 1);
        // Blank rows above the text are passed over: with text in rows 10 to 18 and 25 to 30, row
        // 19 ends the scan.
        if (!row.isEmpty())
            line |= row;
        else if (!line.isEmpty())
            break;  // the first band of text has ended
    }
    return line;
}

}  // namespace x11_harness
