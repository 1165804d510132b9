#pragma once

#include "toolkit/file_writer.h"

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
/// "sounds off", in any order, after a UTF-8 byte-order mark if an editor
/// put one there. Another first line, a
/// damaged value or a text longer than kLongestChoicesFile gives the
/// defaults; lines we do not know are passed over.
PictureChoices ParsePictureChoices(std::string_view text);

/// The choices kept at `path`, as the writer last had them; the defaults
/// when it is missing, unreadable or damaged, never an error.
PictureChoices ReadPictureChoices(const std::string& path = kChoicesFile,
                                  toolkit::FileWriter& writer = toolkit::PlayerFileWriter());

/// The file's text for the choices.
std::string FormatPictureChoices(const PictureChoices& choices);

/// Hands the choices to the writer, which writes them whole or not at all;
/// a write that fails leaves the file as it was. A file there that cannot be
/// read whole is set aside first (toolkit::ReadPlayerFile).
void WritePictureChoices(const PictureChoices& choices, const std::string& path = kChoicesFile,
                         toolkit::FileWriter& writer = toolkit::PlayerFileWriter());

}  // namespace puzzle
