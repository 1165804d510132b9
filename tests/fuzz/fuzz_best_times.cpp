// The best times reader: whatever the bytes, the records stay within their
// bounds, one best per picture and grid, and read back unchanged.
#include "play/best_times.h"
#include "tests/fuzz/input_file.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const play::BestTimes times = play::ParseBestTimes(text);
    fuzzing::Require(times.best.size() <= play::kMostBestTimes);
    fuzzing::Require(times.recent.size() <= play::kMostRecentWins);
    for (const play::WinTime& time : times.best)
        fuzzing::Require(play::BestTimeFor(times, time.picture, time.grid) == time.seconds);
    const std::string again = play::FormatBestTimes(times);
    fuzzing::Require(play::FormatBestTimes(play::ParseBestTimes(again)) == again);
    return 0;
}
