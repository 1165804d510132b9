#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace puzzle {

/// The player's choices about pictures, kept in the player's folder beside
/// settings.dat, whose one line stays the last picture's path.
struct PictureChoices {
    bool wholePicture = false;  ///< a picture larger than the largest grid is scaled down whole
    /// Where the main window's top-left corner was when the game last closed.
    struct Place {
        int x = 0;
        int y = 0;
    };
    std::optional<Place> windowPlace;
    /// The window's scale in quarters (4 = the designed size); 0: chosen
    /// from the screen at each start.
    int windowScale = 0;
};

/// Farther out than any desktop reaches: a place beyond is damage.
inline constexpr int kFarthestPlace = 1000000;

inline constexpr const char* kChoicesFile = "choices.dat";
/// Nothing we write comes near this; a longer file is no file of ours.
inline constexpr std::size_t kLongestChoicesFile = 4096;

/// The choices in a file's text: "quiltara-choices 1" on the first line,
/// then "whole-picture yes" or "whole-picture no", "window-place X Y" and
/// "window-scale Q" (quarters, 4 to 16; a damaged one is automatic).
/// Another first line, a damaged whole-picture value or a text longer than
/// kLongestChoicesFile gives the defaults; a damaged place is no place;
/// lines we do not know are passed over.
PictureChoices ParsePictureChoices(std::string_view text);

/// The choices kept at `path`; the defaults when it is missing, unreadable
/// or damaged, never an error.
PictureChoices ReadPictureChoices(const std::string& path = kChoicesFile);

/// Writes the choices whole or not at all; a caller changing one choice
/// reads the others first and passes them on. Throws toolkit::Failure as
/// toolkit::ReplaceWithText does.
void WritePictureChoices(const PictureChoices& choices, const std::string& path = kChoicesFile);

}  // namespace puzzle
