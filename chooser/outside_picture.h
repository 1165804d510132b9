#pragma once

// A picture handed to the game from outside the chooser (the command line,
// a drop on the window), checked as the chooser checks the one it previews.

#include "puzzle/board.h"

#include <optional>
#include <string>

namespace chooser {

/// The grid that the picture at `path` (bytes) is played at: `remembered`
/// when the picture offers it, else its largest, as the chooser proposes.
/// The picture is decoded as the chooser's preview decodes it, so that one
/// the chooser could not show is refused here as well. Throws
/// toolkit::Failure with the text the chooser's box shows: the decode's own
/// for a missing, unreadable, damaged or oversized file, kLineBreakRefusal,
/// or kTooSmallRefusal for a picture under 3 x 3.
puzzle::GridSize CheckOutsidePicture(const std::string& path, bool wholePicture,
                                     std::optional<puzzle::GridSize> remembered);

/// Why a picture handed from outside is refused when it gives no 3 x 3 grid.
extern const char* const kTooSmallRefusal;

}  // namespace chooser
