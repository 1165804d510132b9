#pragma once

#include "puzzle/board.h"
#include "toolkit/file_writer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace puzzle {

/// The grid a picture was last played at, so that the chooser proposes it
/// again; kept in the player's folder beside settings.dat.
struct PictureGrid {
    std::string picture;  ///< path bytes as settings.dat holds them
    GridSize grid;
};

inline constexpr char kPictureGridsFile[] = "grids.dat";
/// Pictures remembered; the least recently played goes first.
inline constexpr std::size_t kMostPictureGrids = 200;
/// No path the system can open is longer.
inline constexpr std::size_t kLongestGridPath = 4096;
/// Every entry at its longest fits; a longer file is none of ours.
inline constexpr std::size_t kLongestPictureGridsFile = kMostPictureGrids * (kLongestGridPath + 16) + 64;

/// "quiltara-grids 1", then one "columns rows path" line a picture, most
/// recently played first. Another first line or a longer text gives none; a
/// damaged line, a grid outside 3..10 or a picture named twice is passed
/// over; at most kMostPictureGrids are read.
std::vector<PictureGrid> ParsePictureGrids(std::string_view text);
std::string FormatPictureGrids(const std::vector<PictureGrid>& grids);

/// Puts the picture first with its grid, in place of what it had.
void RememberGrid(std::vector<PictureGrid>& grids, const std::string& picture, GridSize grid);
std::optional<GridSize> RememberedGrid(const std::vector<PictureGrid>& grids, const std::string& picture);

/// The file's entries as the writer last had them; none when it is missing,
/// unreadable or damaged.
std::vector<PictureGrid> ReadPictureGrids(const std::string& file = kPictureGridsFile,
                                          toolkit::FileWriter& writer = toolkit::PlayerFileWriter());
/// Hands the file's text to the writer, which writes it whole or not at all;
/// the only writer of the file. A file there that cannot be read whole is
/// set aside first (toolkit::ReadPlayerFile).
void WritePictureGridsFile(const std::string& file, const std::string& text,
                           toolkit::FileWriter& writer = toolkit::PlayerFileWriter());

}  // namespace puzzle
