#include "play/window_scale.h"

#include <algorithm>
#include <array>
#include <string>

namespace play {

namespace {

constexpr double kLargestWindowWidth = 895;
constexpr double kLargestWindowHeight = 600;

}  // namespace

int AutomaticScale(double screenWidth, double screenHeight)
{
    int best = kSmallestScale;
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
    return texts[std::clamp(quarters, kSmallestScale, kLargestScale)].c_str();
}

}  // namespace play
