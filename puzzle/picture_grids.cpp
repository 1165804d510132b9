#include "puzzle/picture_grids.h"

#include "toolkit/player_file.h"
#include "toolkit/text_lines.h"

#include <algorithm>
#include <charconv>

namespace puzzle {
namespace {

using toolkit::TakeLine;

constexpr std::string_view kFirstLine = "quiltara-grids 1";

// A count of 3..10 and the space after it; `line` moves past both.
bool TakeCount(std::string_view& line, std::int32_t& count)
{
    const auto [next, error] = std::from_chars(line.data(), line.data() + line.size(), count);
    if (error != std::errc() || count < 3 || count > MaxGridSize || next == line.data() + line.size() || *next != ' ')
        return false;
    line.remove_prefix(static_cast<std::size_t>(next - line.data()) + 1);
    return true;
}

std::optional<PictureGrid> ParseLine(std::string_view line)
{
    PictureGrid entry;
    // A carriage return left in the path is none we wrote: the line's own
    // is gone, and writing it back would lose this one.
    if (!TakeCount(line, entry.grid.columns) || !TakeCount(line, entry.grid.rows) || line.empty()
        || line.size() > kLongestGridPath || line.find('\r') != std::string_view::npos)
        return std::nullopt;
    entry.picture = std::string(line);
    return entry;
}

bool Named(const PictureGrid& entry, const std::string& picture)
{
    return entry.picture == picture;
}

}  // namespace

std::vector<PictureGrid> ParsePictureGrids(std::string_view text)
{
    std::vector<PictureGrid> grids;
    if (text.size() > kLongestPictureGridsFile || TakeLine(text) != kFirstLine)
        return grids;
    while (!text.empty() && grids.size() < kMostPictureGrids) {
        const std::optional<PictureGrid> entry = ParseLine(TakeLine(text));
        if (entry && !RememberedGrid(grids, entry->picture))
            grids.push_back(*entry);
    }
    return grids;
}

std::string FormatPictureGrids(const std::vector<PictureGrid>& grids)
{
    std::string text(kFirstLine);
    text += '\n';
    for (const PictureGrid& entry : grids)
        text += std::to_string(entry.grid.columns) + ' ' + std::to_string(entry.grid.rows) + ' ' + entry.picture + '\n';
    return text;
}

void RememberGrid(std::vector<PictureGrid>& grids, const std::string& picture, GridSize grid)
{
    // A path the file cannot hold back (a line break, or too long) is not kept.
    if (picture.empty() || picture.size() > kLongestGridPath || picture.find_first_of("\r\n") != std::string::npos
        || grid.columns < 3 || grid.rows < 3 || grid.columns > MaxGridSize || grid.rows > MaxGridSize)
        return;
    grids.erase(std::remove_if(grids.begin(), grids.end(), [&](const PictureGrid& e) { return Named(e, picture); }),
                grids.end());
    grids.insert(grids.begin(), {picture, grid});
    if (grids.size() > kMostPictureGrids)
        grids.resize(kMostPictureGrids);
}

std::optional<GridSize> RememberedGrid(const std::vector<PictureGrid>& grids, const std::string& picture)
{
    const auto found = std::find_if(grids.begin(), grids.end(), [&](const PictureGrid& e) { return Named(e, picture); });
    return found == grids.end() ? std::nullopt : std::optional<GridSize>(found->grid);
}

std::vector<PictureGrid> ReadPictureGrids(const std::string& file, toolkit::FileWriter& writer)
{
    const std::optional<std::string> text = toolkit::ReadNewest(writer, file, kLongestPictureGridsFile);
    return text ? ParsePictureGrids(*text) : std::vector<PictureGrid> {};
}

void WritePictureGridsFile(const std::string& file, const std::string& text, toolkit::FileWriter& writer)
{
    // A file there that nobody could read is never written over.
    if (toolkit::ReadPlayerFile(writer, file, kLongestPictureGridsFile, kFirstLine).writable)
        writer.Post(file, text);
}

}  // namespace puzzle
