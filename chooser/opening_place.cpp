/*
 * Turns a stored picture path, or the desktop's Pictures or home setting, into a folder that can
 * be opened. Each public function ends in the same upward walk, so a deleted or unmounted folder
 * yields its closest surviving parent. Nothing is cached: the disk is asked at every call.
 */
#include "chooser/opening_place.h"

#include "toolkit/file_names.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace chooser {
namespace {

bool IsFolder(const std::string& path)
{
    // stat follows links, so a link to a folder counts as one and a dangling link does not.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string Absolute(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    // Given no buffer, getcwd allocates one, hence the free; on failure it returns null and "/"
    // stands in.
    char* here = getcwd(nullptr, 0);
    std::string folder = here ? here : "/";
    free(here);
    if (folder.back() != '/')
        folder += '/';
    return folder + path;
}

// The path without its last name; "/" for a name at the root.
std::string Above(const std::string& path)
{
    std::string::size_type end = path.find_last_not_of('/');
    if (end == std::string::npos)
        return "/";
    const std::string::size_type slash = path.rfind('/', end);
    if (slash == std::string::npos || slash == 0)
        return "/";
    // Drops a whole run of slashes: "/a//b" gives "/a".
    return path.substr(0, path.find_last_not_of('/', slash) + 1);
}

}  // namespace

std::string NearestExistingFolder(const std::string& path)
{
    std::string folder = path.empty() ? std::string("/") : path;
    while (folder != "/" && !IsFolder(folder))
        folder = Above(folder);
    return folder;
}

OpeningPlace OpeningPlaceFor(const std::string& picture)
{
    const std::string path = Absolute(picture);
    const std::string folder = Above(path);
    OpeningPlace place {NearestExistingFolder(folder), {}};
    // The folders differ when the walk had to climb, and then the picture stays empty.
    if (place.folder == folder && IsFile(path))
        place.picture = path;
    return place;
}

std::string PicturesFolder()
{
    const QString named = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return named.isEmpty() ? HomeFolder() : NearestExistingFolder(toolkit::NameToBytes(named));
}

std::string HomeFolder()
{
    // The system's own answer, as the file manager has it.
    const char* home = std::getenv("HOME");
    return NearestExistingFolder(home && *home == '/' ? std::string(home) : toolkit::NameToBytes(QDir::homePath()));
}

}  // namespace chooser
