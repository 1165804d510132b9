#pragma once

#include <string>

namespace toolkit {

/// The first line of a text file: everything up to the first line feed, less
/// a carriage return right before it. Any length; the last line may lack its
/// line end; the bytes come back exactly as stored. Throws Failure with the
/// platform's message ("File not found", "File access denied", ...). Only a
/// plain file is read: a folder, a device or a pipe is "File access denied".
std::string ReadFirstLine(const std::string& path);

/// Replaces the file's contents with `line` and CR LF. The old file stays
/// whole until the new one is complete: the text goes to a file beside it,
/// which is then renamed over it. A file or folder without any write
/// permission bit is refused as "File access denied", even for root, and so
/// is a folder, a device or a pipe.
void ReplaceWithLine(const std::string& path, const std::string& line);

}  // namespace toolkit
