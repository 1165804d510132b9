/*
 * Turns errno values and paths into the text that error messages show.
 */
#include "toolkit/failure.h"

#include <cerrno>
#include <filesystem>

namespace toolkit {

std::string FileErrorText(int error)
{
    // TranslatedFailure looks these messages up by their exact English wording, so a change here
    // must be made in failure_text.cpp too.
    switch (error) {
    case ENOENT: return "File not found";
    case ENOTDIR: return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return "File access denied";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return "Disk full";
    case ENAMETOOLONG:
    case EINVAL:
        return "Invalid filename";
    default:
        return "I/O error " + std::to_string(error);
    }
}

std::string ExpandFileName(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::path p(path);
    if (p.is_relative())
        p = std::filesystem::current_path(ignored) / p;
    // Works on the text alone: "/a/b/../c" becomes "/a/c" without following links.
    return p.lexically_normal().string();
}

}  // namespace toolkit
