#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <vector>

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

/// Exactly `count` decimal numbers separated by single spaces, each in range.
template <class Number>
bool ReadNumbers(std::string_view text, std::size_t count, std::vector<Number>& out, long long lowest, long long highest)
{
    out.clear();
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            if (at == end || *at != ' ')
                return false;
            ++at;
        }
        long long n = 0;
        if (!ReadNumberInRange(at, end, lowest, highest, n))
            return false;
        out.push_back(static_cast<Number>(n));
    }
    return at == end;
}

/// Hands `take` each line after the first, without its line break ("\n" or
/// "\r\n"), when the first line is `formatLine`; none otherwise, so that a
/// file of another format or version is never half read.
template <class Take>
void ForEachLineAfter(std::string_view text, std::string_view formatLine, Take take)
{
    std::size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (first) {
            if (line != formatLine)
                return;
            first = false;
            continue;
        }
        take(line);
    }
}

}  // namespace play
