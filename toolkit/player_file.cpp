/*
 * Reads a player file for a program that will write it back, and moves a file it cannot use out of
 * the way. Text the writer still holds comes first, before the disk is looked at. A file on disk
 * is accepted only when it was read within the limit and its first line matches; otherwise it is
 * renamed to a dated name, and the success of that rename decides whether the caller may write.
 */
#include "toolkit/player_file.h"

#include "toolkit/text_file.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace toolkit {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view FirstLine(std::string_view text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

/// Renames the file to a free name that says why; false when it stays.
bool SetAside(const std::string& path)
{
    const long long now = static_cast<long long>(std::time(nullptr));
    for (int n = 0; n < 100; ++n) {
        std::string aside = SetAsideName(path, now);
        if (n > 0)
            aside += "-" + std::to_string(n);
        struct stat taken {};
        // rename would replace a file already under this name, so a name is used only when lstat
        // finds nothing there; lstat also sees a link that points nowhere. The second try ends in
        // "-1", the last in "-99".
        if (lstat(aside.c_str(), &taken) == 0 || errno != ENOENT)
            continue;
        return std::rename(path.c_str(), aside.c_str()) == 0;
    }
    return false;
}

}  // namespace

std::string SetAsideName(const std::string& path, long long when)
{
    const std::time_t time = static_cast<std::time_t>(when);
    std::tm local {};
    localtime_r(&time, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return path + ".unreadable-" + stamp;
}

PlayerFileText ReadPlayerFile(FileWriter& writer, const std::string& path, std::size_t limit,
                              std::string_view formatLine)
{
    if (std::optional<std::string> unwritten = writer.Unwritten(path))
        return {std::move(unwritten), true};
    struct stat info {};
    // No file yet leaves the way free to write; another failure, such as a folder that may not be
    // searched, does not.
    if (stat(path.c_str(), &info) != 0)
        return {std::nullopt, errno == ENOENT};
    // A folder, a pipe or a device is no player file; a write refuses it.
    if (!S_ISREG(info.st_mode) || info.st_size == 0)
        return {};
    std::optional<std::string> text = ReadSmallFile(path, limit);
    if (text && text->compare(0, kByteOrderMark.size(), kByteOrderMark) == 0)
        text->erase(0, kByteOrderMark.size());
    // The match is exact apart from one carriage return, and the returned text still begins with
    // the format line.
    if (text && FirstLine(*text) == formatLine)
        return {std::move(text), true};
    return {std::nullopt, SetAside(path)};
}

}  // namespace toolkit
