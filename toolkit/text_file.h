#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace toolkit {

/// The longest first line that ReadFirstLine hands back. No path the system
/// can open is longer than PATH_MAX (4096 bytes), so a longer line can never
/// name a picture; reading on would only cost memory and time.
inline constexpr std::size_t kLongestFirstLine = 64 * 1024;

/// The first line of a text file: everything up to the first line feed, less
/// the carriage returns right before it and a UTF-8 byte-order mark at the
/// start of the file (an editor's additions: ReplaceWithLine writes neither,
/// and no stored path can hold a line break). The last line may lack its line
/// end; the other bytes come back exactly as stored. A first line of more
/// than kLongestFirstLine bytes before its line feed gives nothing, and no
/// more of it is read.
/// Throws Failure with the platform's message ("File not found", "File access
/// denied", ...). Only a plain file is read: a folder, a device or a pipe is
/// "File access denied".
std::optional<std::string> ReadFirstLine(const std::string& path);

/// Replaces the file's contents with `line` and CR LF, the old file whole
/// until the new one is complete where it can be: the text goes to a scratch
/// file beside it, which is then renamed over it. Where that cannot work or
/// would change the file (a mount point, a folder that is not writable, an
/// owner or hard links that the new file could not keep) the file is written
/// in place, with its room reserved first so that it holds the old line or
/// the new one. Only what a plain write would also meet is reported: a file
/// the user may not write is "File access denied", and so is a file without
/// any write permission bit for root, a folder, a device or a pipe.
void ReplaceWithLine(const std::string& path, const std::string& line);

/// When the new text is flushed to the disk.
enum class DiskFlush {
    BeforeRename,  ///< before it replaces the old text: a power cut leaves one or the other
    Later,         ///< by SyncToDisk afterwards: the rename waits for no disk
};

/// ReplaceWithLine for any bytes, written exactly as given: the same whole
/// file or none, and the same errors. With DiskFlush::Later the new file
/// takes the old one's place at once, which a killed process cannot undo;
/// until SyncToDisk has flushed it, a power cut may lose it, and on some
/// file systems leave it empty.
void ReplaceWithText(const std::string& path, const std::string& text, DiskFlush flush = DiskFlush::BeforeRename);

/// Flushes the file at `path` (a plain file) and the folder that names it to
/// the disk. False when either could not be flushed.
bool SyncToDisk(const std::string& path);

/// How the scratch files of ReplaceWithText are named in the folder, with six
/// letters or digits after: short, so that no target's name can push it past
/// the file system's limit on a name.
inline constexpr char kScratchPrefix[] = ".settings-";

/// Removes the scratch files that a write cut short (a kill, a power cut)
/// left in `folder`: plain files of the running user, named as ours are.
/// Only for a folder where no other write of ours can be under way. Gives
/// how many were removed.
int RemoveScratchFiles(const std::string& folder);

/// The whole of a plain file of at most `limit` bytes. A missing, unreadable
/// or larger file, a folder, a device or a pipe gives nothing, and no more
/// than `limit` bytes (and one buffer) are ever read.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit);

}  // namespace toolkit
