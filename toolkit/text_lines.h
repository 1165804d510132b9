#pragma once

#include <cstddef>
#include <string_view>

namespace toolkit {

/// The next line of `text`, without its line feed and a carriage return
/// right before it; `text` moves past it. The player files are read with
/// this, whichever end of line an editor left in them.
inline std::string_view TakeLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

}  // namespace toolkit
