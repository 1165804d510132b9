#pragma once

// The picture a start of the program is given from outside: on its command
// line by a file manager's "Open with", the launcher or the player.

#include <optional>
#include <string>

namespace toolkit {

/// The path (bytes) that one command-line argument names: a file URI
/// ("file:///a/b%20c.png", "file://localhost/...") as the local path it
/// names, percent-decoded byte for byte; any other argument as a path, made
/// absolute against the current folder when relative. A URI of another
/// machine or scheme is returned as it is, so that opening it fails with
/// the usual message.
std::string PicturePathOf(const std::string& argument);

/// Where the picture argument stands in argv: the first argument after the
/// program's name that is no option (does not start with "-"); 0 for none.
int PictureArgumentIndex(int argc, char* const* argv);

/// Takes the picture argument out of argv (argc one less, argv still ends
/// in a null): a fresh start of the same process with the same argv, for a
/// change of size, must not take the picture again. Returns its path as
/// PicturePathOf gives it; nothing when there was none.
std::optional<std::string> TakePictureArgument(int& argc, char** argv);

}  // namespace toolkit
