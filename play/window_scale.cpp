/*
 * Works out window scales in whole quarters and turns them into text and factors for the toolkit.
 * AppliedScale accepts a mark only by running ScaleFactorText again and comparing the bytes.
 */
#include "play/window_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace play {

namespace {

constexpr double kLargestWindowWidth = 895;
constexpr double kLargestWindowHeight = 600;

}  // namespace

int AutomaticScale(double screenWidth, double screenHeight)
{
    int best = kSmallestScale;
    // Tries every step and keeps the last that fits. On 1920 x 1080 the limits are 1152 and 756: 5
    // quarters need 1118.75 x 750 and fit, 6 need a width of 1342.5 and do not, so the result is
    // 5.
    for (int quarters = kSmallestScale; quarters <= kLargestScale; ++quarters) {
        const double scale = quarters / 4.0;
        if (kLargestWindowWidth * scale <= 0.6 * screenWidth && kLargestWindowHeight * scale <= 0.7 * screenHeight)
            best = quarters;
    }
    return best;
}

int SteppedScale(int current, int step)
{
    return std::clamp(current + step, kSmallestScale, kLargestScale);
}

const char* ScaleText(int quarters)
{
    static const std::array<std::string, kLargestScale + 1> texts = [] {
        std::array<std::string, kLargestScale + 1> all;
        for (int q = 0; q <= kLargestScale; ++q) {
            const char* fraction[] = {"", ".25", ".5", ".75"};
            all[q] = std::to_string(q / 4) + fraction[q % 4];
        }
        return all;
    }();
    // The texts are static, so the returned pointer stays valid; the clamp keeps the index inside
    // the array.
    return texts[std::clamp(quarters, kSmallestScale, kLargestScale)].c_str();
}

// With base "1.5" and quarters 6 the factor is 1.5 * 6 / 4 = 2.25.
QByteArray ScaleFactorText(const QByteArray& base, int quarters)
{
    bool ok = false;
    const double own = base.toDouble(&ok);
    // A factor of the user's own beyond any screen is no factor to multiply.
    const double factor = (ok && std::isfinite(own) && own > 0 && own <= 16 ? own : 1.0) * quarters / 4.0;
    return QByteArray::number(factor);
}

std::optional<int> AppliedScale(const QByteArray& applied, const QByteArray& factor, const QByteArray& base)
{
    bool ok = false;
    const int quarters = applied.toInt(&ok);
    if (!ok || quarters < kSmallestScale || quarters > kLargestScale || factor != ScaleFactorText(base, quarters))
        return std::nullopt;
    return quarters;
}

}  // namespace play
