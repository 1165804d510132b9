#pragma once

#include <string>

namespace play {

/// The clock label's text for a count of seconds: "mm:ss" with the minutes
/// restarting after every full hour, "99:99" beyond 6039 seconds, and
/// "TIME" when the time is hidden. A count below 0 reads as 0.
std::string ClockText(int seconds, bool showTime);

}  // namespace play
