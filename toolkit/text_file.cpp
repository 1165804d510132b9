#include "toolkit/text_file.h"

#include "toolkit/failure.h"
#include "toolkit/open_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {
namespace {

[[noreturn]] void ThrowFileError(int error)
{
    throw Failure(FileErrorText(error));
}

void RejectEmbeddedNul(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        ThrowFileError(EINVAL);
}

constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// Root ignores permission bits; a file the user marked read-only must still
// be refused, as it would be for anybody else.
void RefuseIfMarkedReadOnly(const std::string& path, mode_t* keepMode)
{
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (!(info.st_mode & kAnyWriteBit))
            ThrowFileError(EACCES);
        if (S_ISDIR(info.st_mode))
            ThrowFileError(EISDIR);
        // The new file is renamed over the old one, which would replace a
        // device or a pipe (even /dev/null, for root) by a plain file.
        if (!S_ISREG(info.st_mode))
            ThrowFileError(EACCES);
        *keepMode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        ThrowFileError(errno);
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (stat(folder.empty() ? "." : folder.c_str(), &info) != 0)
        ThrowFileError(errno);
    if (!(info.st_mode & kAnyWriteBit))
        ThrowFileError(EACCES);
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The real file behind a symbolic link, so that the link itself survives.
std::string ResolveLink(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const auto target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

}  // namespace

std::string ReadFirstLine(const std::string& path)
{
    // Only a plain file is a settings file: a pipe could keep the read waiting,
    // and a device such as /dev/zero would feed an endless line.
    int error = 0;
    const FileHandle file = OpenForReading(path, FileKind::PlainOnly, error);
    if (!file)
        ThrowFileError(error);
    std::string line;
    char buffer[8192];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        const char* end = static_cast<const char*>(std::memchr(buffer, '\n', n));
        if (end) {
            line.append(buffer, static_cast<std::size_t>(end - buffer));
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        line.append(buffer, n);
    }
    if (std::ferror(file.get()))
        ThrowFileError(errno == 0 ? EIO : errno);
    return line;
}

void ReplaceWithLine(const std::string& path, const std::string& line)
{
    RejectEmbeddedNul(path);
    const std::string target = ResolveLink(path);
    mode_t mode = 0644;  // for a file that does not exist yet
    RefuseIfMarkedReadOnly(target, &mode);

    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        ThrowFileError(errno);
    const bool written = WriteAll(fd, line + "\r\n") && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    const int writeError = errno;
    if (close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        unlink(temporary.c_str());
        ThrowFileError(error);
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        ThrowFileError(error);
    }
}

}  // namespace toolkit
