#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace toolkit {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

enum class FileKind {
    AnyButFolder,  ///< pipes and devices too
    PlainOnly,     ///< a pipe or a device is refused with EACCES
};

/// Opens `path` (bytes, relative to the current directory) for reading and
/// never waits: a pipe without a writer reads as an empty file. On failure
/// returns null and sets `error` to the errno value that explains it: EINVAL
/// for a path with a NUL byte, EISDIR for a folder.
FileHandle OpenForReading(const std::string& path, FileKind kind, int& error);

}  // namespace toolkit
