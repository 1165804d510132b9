#include "toolkit/text_file.h"

#include "toolkit/failure.h"
#include "toolkit/open_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    /// Closes now, for the error that a delayed write may report only here.
    int Close()
    {
        const int result = close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// ---- Reading ----

void DropByteOrderMark(std::string& line)
{
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0)
        line.erase(0, 3);
}

void DropCarriageReturns(std::string& line)
{
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
}

// ---- Writing ----

constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// Root may write anything; what the user marked read-only must still be
// refused, as it would be for anybody else.
bool MayWrite(const std::string& path, const struct stat& info)
{
    if (geteuid() == 0)
        return (info.st_mode & kAnyWriteBit) != 0;
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string FolderOf(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool WriteAllAt(int fd, const std::string& bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

constexpr int kMostLinksFollowed = 40;  // as the kernel follows

// A link is followed only when it is the running user's own: whoever else
// may plant a link in the folder, its owner included, must not be able to
// aim our write at a file of their choosing. Root writes anywhere, so for
// root it is the only guard there is.
bool MayFollow(const struct stat& linkInfo)
{
    return linkInfo.st_uid == geteuid();
}

std::string ReadLinkText(const std::string& link)
{
    std::string text(4096, '\0');
    const ssize_t n = readlink(link.c_str(), text.data(), text.size());
    if (n < 0)
        ThrowFileError(errno);
    if (static_cast<std::size_t>(n) == text.size())
        ThrowFileError(ENAMETOOLONG);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// The real file behind a chain of symbolic links, so that the links
// themselves survive. A link that may not be followed refuses the write; a
// chain that ends nowhere leaves the first link to be replaced by the file.
std::string ResolveLink(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops <= kMostLinksFollowed; ++hops) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        if (!MayFollow(info))
            ThrowFileError(EACCES);
        const std::string text = ReadLinkText(current);
        current = !text.empty() && text.front() == '/' ? text : FolderOf(current) + "/" + text;
    }
    if (current == path)
        return path;  // no link: nothing to resolve
    std::error_code error;
    const auto target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

/// The settings file as it is before the write, opened for writing as the
/// running user would open it; no descriptor when there is no file yet.
struct ExistingFile {
    int fd = -1;
    struct stat info {};
};

ExistingFile OpenForWriting(const std::string& path)
{
    ExistingFile file;
    if (stat(path.c_str(), &file.info) != 0) {
        if (errno != ENOENT)
            ThrowFileError(errno);
        return file;
    }
    if (S_ISDIR(file.info.st_mode))
        ThrowFileError(EISDIR);
    // Renaming over a device or a pipe would replace it (even /dev/null, for
    // root) by a plain file, and writing one is no settings file either.
    if (!S_ISREG(file.info.st_mode) || !MayWrite(path, file.info))
        ThrowFileError(EACCES);
    // The path was resolved: a link that appears there now was planted since.
    file.fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (file.fd < 0)
        ThrowFileError(errno == ELOOP ? EACCES : errno);
    // What was checked must be what was opened.
    struct stat opened {};
    if (fstat(file.fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != file.info.st_ino) {
        close(file.fd);
        ThrowFileError(EACCES);
    }
    return file;
}

/// A new scratch file in `folder`, named by kScratchPrefix and six letters
/// or digits, created as any new file is (0666 less the umask, the folder's
/// default access list). Its descriptor, or -1 with errno set.
int CreateScratchFile(const std::string& folder, std::string& name)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int tries = 0; tries < 100; ++tries) {
        unsigned char random[6];
        if (getentropy(random, sizeof random) != 0)
            return -1;
        name = folder + "/" + kScratchPrefix;
        for (const unsigned char r : random)
            name += kLetters[r % (sizeof kLetters - 1)];
        const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

/// Writes `text` to a scratch file beside `target` and renames it over the
/// target. Gives 0, or the error that stopped it; no scratch file is left
/// either way. `old` is the file being replaced, or null.
int ReplaceThroughScratchFile(const std::string& target, const std::string& text, const struct stat* old,
                              DiskFlush flush)
{
    const std::string folder = FolderOf(target);
    struct stat folderInfo {};
    if (stat(folder.c_str(), &folderInfo) != 0)
        return errno;
    if (!MayWrite(folder, folderInfo))
        return EACCES;
    std::string scratch;
    Descriptor fd(CreateScratchFile(folder, scratch));
    if (fd.Get() < 0)
        return errno;
    // The new file must be the old one's in all but its contents: its owner,
    // group and mode too, or the write goes in place. A file new to the
    // folder keeps the mode its creation gave it, the player's umask.
    const bool written = WriteAllAt(fd.Get(), text, 0)
        && (!old || (fchown(fd.Get(), old->st_uid, old->st_gid) == 0 && fchmod(fd.Get(), old->st_mode & 07777) == 0))
        && (flush == DiskFlush::Later || fsync(fd.Get()) == 0);
    int error = errno;
    if (fd.Close() == 0 && written && std::rename(scratch.c_str(), target.c_str()) == 0)
        return 0;
    if (written)
        error = errno;
    unlink(scratch.c_str());
    return error == 0 ? EIO : error;
}

/// Writes `text` over the start of the open file and cuts the file to its
/// length. The room is reserved first: once it is there, the write cannot
/// run out of space half way, so the file holds the old line or the new one.
void WriteInPlace(int fd, const std::string& text, DiskFlush flush)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        ThrowFileError(errno);
    const off_t length = static_cast<off_t>(text.size());
    if (length > info.st_size) {
        const int error = posix_fallocate(fd, 0, length);
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL)
            ThrowFileError(error);
    }
    if (!WriteAllAt(fd, text, 0) || ftruncate(fd, length) != 0 || (flush == DiskFlush::BeforeRename && fsync(fd) != 0))
        ThrowFileError(errno);
}

}  // namespace

std::optional<std::string> ReadFirstLine(const std::string& path)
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
        line.append(buffer, end ? static_cast<std::size_t>(end - buffer) : n);
        if (line.size() > kLongestFirstLine)
            return std::nullopt;
        if (end)
            break;
    }
    if (std::ferror(file.get()))
        ThrowFileError(errno == 0 ? EIO : errno);
    DropByteOrderMark(line);
    DropCarriageReturns(line);
    return line;
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit)
{
    int error = 0;
    const FileHandle file = OpenForReading(path, FileKind::PlainOnly, error);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[8192];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, n);
        if (bytes.size() > limit)
            return std::nullopt;
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

int RemoveScratchFiles(const std::string& folder)
{
    const std::string_view prefix = kScratchPrefix;
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const bool ours = name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0
            && std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                           [](unsigned char c) { return std::isalnum(c) != 0; });
        struct stat info {};
        if (ours && lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid()
            && unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

void ReplaceWithLine(const std::string& path, const std::string& line)
{
    ReplaceWithText(path, line + "\r\n");
}

void ReplaceWithText(const std::string& path, const std::string& text, DiskFlush flush)
{
    RejectEmbeddedNul(path);
    const std::string target = ResolveLink(path);
    const ExistingFile existing = OpenForWriting(target);
    if (existing.fd < 0) {
        if (const int error = ReplaceThroughScratchFile(target, text, nullptr, flush))
            ThrowFileError(error);
        return;
    }
    Descriptor fd(existing.fd);
    // A second name would keep the old contents: replacing would split them.
    if (existing.info.st_nlink == 1 && ReplaceThroughScratchFile(target, text, &existing.info, flush) == 0)
        return;
    WriteInPlace(fd.Get(), text, flush);
}

bool SyncToDisk(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        return false;
    std::string target;
    try {
        target = ResolveLink(path);
    } catch (const Failure&) {
        return false;
    }
    // Reading is enough to flush; a pipe put in the file's place must not
    // make the open wait.
    const Descriptor file(open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (file.Get() < 0 || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || fsync(file.Get()) != 0)
        return false;
    // The rename lives in the folder: without this a power cut may undo it.
    const Descriptor folder(open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.Get() >= 0 && fsync(folder.Get()) == 0;
}

}  // namespace toolkit
