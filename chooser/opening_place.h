#pragma once

#include <string>

namespace chooser {

/// Where the chooser opens.
struct OpeningPlace {
    std::string folder;   ///< path bytes, absolute, of a folder that exists
    std::string picture;  ///< the picture to choose in it; empty for none
};

/// The nearest folder at or above `path` (path bytes, absolute) that exists
/// and is a folder; "/" at the last.
std::string NearestExistingFolder(const std::string& path);

/// The current picture's place (path bytes as settings.dat holds them; a
/// relative one is taken from the current folder, the player's): its folder
/// with the picture chosen in it; where the picture is gone, its folder with
/// nothing chosen; where the folder is gone too, the nearest one above it.
OpeningPlace OpeningPlaceFor(const std::string& picture);

/// The player's Pictures folder as the desktop names it (XDG user dirs), or
/// the nearest existing folder above it; home when the desktop names none.
std::string PicturesFolder();
/// The player's home folder.
std::string HomeFolder();

}  // namespace chooser
