#include "toolkit/open_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {
namespace {

int RefusalOf(int fd, FileKind kind)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return errno;
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    if (kind == FileKind::PlainOnly && !S_ISREG(info.st_mode))
        return EACCES;
    return 0;
}

}  // namespace

FileHandle OpenForReading(const std::string& path, FileKind kind, int& error)
{
    // A path with a NUL byte would open a different, shorter path.
    if (path.find('\0') != std::string::npos) {
        error = EINVAL;
        return nullptr;
    }
    // Without O_NONBLOCK, opening a pipe waits for a writer, for ever.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    error = RefusalOf(fd, kind);
    FileHandle file(error == 0 ? fdopen(fd, "rb") : nullptr);
    if (!file) {
        if (error == 0)
            error = errno;
        close(fd);
    }
    return file;
}

}  // namespace toolkit
