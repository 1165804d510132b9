// The window background: dark green card-table felt. The nap is faint on
// purpose: black one-pixel outlines and the side panel must read on it, and
// the skin's button corners must blend into it.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/scenes.h"

#include <algorithm>
#include <cmath>

namespace artwork {

QImage Felt(int width, int height)
{
    QImage felt(width, height, QImage::Format_RGB32);
    const double cx = width * 0.42;
    const double cy = height * 0.45;
    const double reach = std::hypot(width, height) * 0.5;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(felt.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double cloud = Noise(x / 170.0, y / 170.0, 11, 3) - 0.5;
            // Fibres lie in two slanting directions, so the nap shows no grid.
            const double u = 0.82 * x + 0.57 * y;
            const double v = -0.57 * x + 0.82 * y;
            const double nap = (Noise(u / 2.0, v / 11.0, 12, 2) - 0.5) + (Noise(v / 2.0, u / 11.0, 13, 2) - 0.5);
            const double grain = Grain(x, y, 14) - 0.5;
            const double edge = std::max(0.0, std::hypot(x - cx, y - cy) / reach - 0.75);
            const double light = 1 + 0.10 * cloud + 0.07 * nap + 0.06 * grain - 0.22 * edge;
            const double tint = Noise(x / 90.0, y / 90.0, 15, 2) - 0.5;
            row[x] = qRgb(std::clamp(static_cast<int>(std::lround(1 + 2 * tint)), 0, 255),
                          std::clamp(static_cast<int>(std::lround(120 * light)), 0, 255),
                          std::clamp(static_cast<int>(std::lround((66 + 8 * tint) * light)), 0, 255));
        }
    }
    return felt;
}

}  // namespace artwork
