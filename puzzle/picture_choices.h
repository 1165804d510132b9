#pragma once

#include <string>
#include <string_view>

namespace puzzle {

/// The player's choices about pictures, kept in the player's folder beside
/// settings.dat, whose one line stays the last picture's path.
struct PictureChoices {
    bool wholePicture = false;  ///< a picture larger than the largest grid is scaled down whole
    bool sounds = true;         ///< the game's sounds are heard (the M key)
};

inline constexpr const char* kChoicesFile = "choices.dat";
/// Nothing we write comes near this; a longer file is no file of ours.
inline constexpr std::size_t kLongestChoicesFile = 4096;

/// The choices in a file's text: "quiltara-choices 1" on the first line,
/// then "whole-picture yes" or "whole-picture no" and "sounds on" or
/// "sounds off", in any order. Another first line, a
/// damaged value or a text longer than kLongestChoicesFile gives the
/// defaults; lines we do not know are passed over.
PictureChoices ParsePictureChoices(std::string_view text);

/// The choices kept at `path`; the defaults when it is missing, unreadable
/// or damaged, never an error.
PictureChoices ReadPictureChoices(const std::string& path = kChoicesFile);

/// Writes the choices whole or not at all. Throws toolkit::Failure as
/// toolkit::ReplaceWithText does.
void WritePictureChoices(const PictureChoices& choices, const std::string& path = kChoicesFile);

}  // namespace puzzle
