#pragma once

#include <QByteArray>
#include <optional>

namespace play {

/// The scale of the whole window, in quarters: 4 is the designed size, 6 is
/// half as large again. Never below the designed size.
inline constexpr int kSmallestScale = 4;
inline constexpr int kLargestScale = 16;

/// The largest scale at which the largest window (10 x 10, 895 x 600 at the
/// designed size) takes at most 60 % of the screen's width and 70 % of its
/// height, the screen measured as the toolkit reports it; never below 4.
int AutomaticScale(double screenWidth, double screenHeight);

/// A step larger (+1) or smaller (-1) from `current`, within the limits.
int SteppedScale(int current, int step);

/// "1", "1.25", "1.5", "1.75", "2", ... as QT_SCALE_FACTOR and the player's file take it.
const char* ScaleText(int quarters);

/// The toolkit's scale factor (QT_SCALE_FACTOR) for `quarters` on top of
/// the user's own factor `base` (empty, unusable or out of reason: 1).
QByteArray ScaleFactorText(const QByteArray& base, int quarters);

/// The scale a fresh start for a new size runs at, from the marks it was
/// started with: `applied`, its quarters; `factor`, the toolkit's scale
/// factor it runs with; `base`, the user's own. These are outside input,
/// anybody may set them: nothing unless `applied` is a whole number within
/// the limits and `factor` is the very one such a start gives.
std::optional<int> AppliedScale(const QByteArray& applied, const QByteArray& factor, const QByteArray& base);

}  // namespace play
