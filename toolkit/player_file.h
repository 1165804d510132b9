#pragma once

#include "toolkit/file_writer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

/// A player file as read by the program that will write it again.
struct PlayerFileText {
    /// The text, without a leading UTF-8 byte-order mark; nothing when there
    /// is no file yet, or it was set aside.
    std::optional<std::string> text;
    /// False when a file is there that could neither be read nor set aside:
    /// writing would replace what nobody has read, so nothing is written.
    bool writable = true;
};

/// Reads a player file whose first line is `formatLine` ("quiltara-games 1"),
/// as the writer last had it when it holds unwritten text. A file that is
/// there but cannot be read whole (over `limit` bytes, not readable, of
/// another format or version, a newer one included) is renamed beside
/// itself to "<name>.unreadable-<date>-<time>" so that nothing of it is
/// lost when the program writes the file afresh.
PlayerFileText ReadPlayerFile(FileWriter& writer, const std::string& path, std::size_t limit,
                              std::string_view formatLine);

/// The name the file is set aside under at `when` (seconds since 1970).
std::string SetAsideName(const std::string& path, long long when);

}  // namespace toolkit
