#pragma once

#include "toolkit/file_writer.h"

#include <optional>
#include <string>
#include <string_view>

namespace puzzle {

/// The player's choices about pictures, kept in the player's folder beside
/// settings.dat, whose one line stays the last picture's path.
struct PictureChoices {
    bool wholePicture = false;  ///< a picture larger than the largest grid is scaled down whole
    bool sounds = true;         ///< the game's sounds are heard (the M key)
    /// Where the main window's top-left corner was when the game last closed.
    struct Place {
        int x = 0;
        int y = 0;
    };
    std::optional<Place> windowPlace;
    /// The window's scale in quarters (4 = the designed size); 0: chosen
    /// from the screen at each start.
    int windowScale = 0;
    /// The tray shows corner and edge pieces before the middle ones (the E key).
    bool edgesFirst = false;
};

/// Farther out than any desktop reaches: a place beyond is damage.
inline constexpr int kFarthestPlace = 1000000;

inline constexpr const char* kChoicesFile = "choices.dat";
/// Nothing we write comes near this; a longer file is no file of ours.
inline constexpr std::size_t kLongestChoicesFile = 4096;

/// The choices in a file's text: "quiltara-choices 1" on the first line,
/// then "whole-picture yes" or "whole-picture no" and "sounds on" or
/// "sounds off", "window-place X Y" and "window-scale Q" (quarters, 4 to 16;
/// a damaged one is automatic) and "edges-first on" or "edges-first off",
/// in any order, after a UTF-8 byte-order mark
/// if an editor put one there. Another first line, a damaged whole-picture,
/// sounds or edges-first value or a text longer than kLongestChoicesFile gives the
/// defaults; a damaged place is no place; lines we do not know are passed
/// over.
PictureChoices ParsePictureChoices(std::string_view text);

/// The choices kept at `path`, as the writer last had them; the defaults
/// when it is missing, unreadable or damaged, never an error.
PictureChoices ReadPictureChoices(const std::string& path = kChoicesFile,
                                  toolkit::FileWriter& writer = toolkit::PlayerFileWriter());

/// The file's text for the choices.
std::string FormatPictureChoices(const PictureChoices& choices);

/// Hands the choices to the writer (a caller changing one choice reads the
/// others first and passes them on), which writes them whole or not at all;
/// a write that fails leaves the file as it was. A file there that cannot be
/// read whole is set aside first (toolkit::ReadPlayerFile).
void WritePictureChoices(const PictureChoices& choices, const std::string& path = kChoicesFile,
                         toolkit::FileWriter& writer = toolkit::PlayerFileWriter());

}  // namespace puzzle
