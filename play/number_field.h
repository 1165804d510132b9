#pragma once

#include <charconv>
#include <system_error>

namespace play {

/// Reads the decimal number that starts at `at`, if it lies in
/// [lowest, highest], and moves `at` past it. The player's files are outside
/// input: a number out of range is as bad as no number at all.
inline bool ReadNumberInRange(const char*& at, const char* end, long long lowest, long long highest, long long& out)
{
    const auto [next, error] = std::from_chars(at, end, out);
    if (error != std::errc() || out < lowest || out > highest)
        return false;
    at = next;
    return true;
}

}  // namespace play
