// The remembered grids file: whatever the bytes, only grids the board can
// hold come back, no more than are kept, and what comes back is written and
// read again unchanged.
#include "puzzle/picture_grids.h"
#include "tests/fuzz/input_file.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  const std::vector<puzzle::PictureGrid> grids =
      puzzle::ParsePictureGrids(text);
  fuzzing::Require(grids.size() <= puzzle::kMostPictureGrids);
  for (const puzzle::PictureGrid &entry : grids) {
    fuzzing::Require(entry.grid.columns >= 3 && entry.grid.columns <= 10);
    fuzzing::Require(entry.grid.rows >= 3 && entry.grid.rows <= 10);
  }
  const std::string again = puzzle::FormatPictureGrids(grids);
  fuzzing::Require(
      puzzle::FormatPictureGrids(puzzle::ParsePictureGrids(again)) == again);
  return 0;
}
