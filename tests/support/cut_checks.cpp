/*
 * Works out from the board's shapes what each pixel of a cut should be and compares it with the
 * real pictures. CellMould draws one cell's outline as a stencil whose three colours steer the
 * checks: black is outline, grey lies outside the piece and white shows the source. The checks of
 * pieces and board picture are built on that stencil, while the hint is checked against the
 * finished pieces. So the pieces should be checked before a hint made from them is relied on.
 */
#include "tests/support/cut_checks.h"

#include "toolkit/flood_fill.h"
#include "puzzle/geometry.h"
#include "puzzle/outline_templates.h"

#include <gtest/gtest.h>

#include <vector>

namespace testing_support {
namespace {

// One step off white in each channel, so it looks white but can be told from the white inside of a
// piece.
constexpr QRgb kGrey = 0xFFFEFEFEu;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

QRgb SourcePixel(const QImage& source, int x, int y, QRgb beyond)
{
    // Combining with opaque black sets the alpha to FF and leaves the colour alone: 0x00123456
    // becomes 0xFF123456. Points outside the source give `beyond`, which differs between callers.
    return source.valid(x, y) ? (source.pixel(x, y) | kBlack) : beyond;
}

std::string Where(int p, int x, int y)
{
    return "piece " + std::to_string(p) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// What entry p must hold at (x, y); 0 for transparent.
QRgb ExpectedEntryPixel(const QImage& mould, const QImage& source, QPoint corner, int x, int y)
{
    const QRgb part = mould.pixel(x, y);
    if (part == kGrey)
        return 0;
    if (part == kBlack)
        return kBlack;
    // Inside the outline, pure white in the source becomes transparent, while a point past the
    // source's edge becomes opaque grey. A white picture pixel thus gives 0, and one beyond the
    // picture gives 0xFFFEFEFE.
    const QRgb shown = SourcePixel(source, corner.x() + x, corner.y() + y, kGrey);
    return shown == kWhite ? 0 : shown;
}

// Reports the first wrong pixel of an entry only, so that one fault does not
// bury the output.
void ExpectEntry(const toolkit::ImageList& list, const char* name, int p, const QImage& mould,
                 const QImage& source, QPoint corner)
{
    const QImage entry = list.Entry(p);
    for (int y = 0; y < entry.height(); ++y) {
        for (int x = 0; x < entry.width(); ++x) {
            const QRgb expected = ExpectedEntryPixel(mould, source, corner, x, y);
            // A fully transparent pixel may carry any colour, so all of them are brought to 0
            // before comparing.
            const QRgb actual = qAlpha(entry.pixel(x, y)) == 0 ? 0 : entry.pixel(x, y);
            if (actual != expected) {
                ADD_FAILURE() << name << " " << Where(p, x, y) << ": expected " << std::hex << expected
                              << ", got " << actual;
                return;
            }
        }
    }
}

}  // namespace

QImage CellMould(const puzzle::BoardCell& cell, const toolkit::ImageList& maskList)
{
    QImage box(puzzle::PieceBoxWidth, puzzle::PieceBoxHeight, QImage::Format_RGB32);
    box.fill(kWhite);
    puzzle::DrawCellOutline(box, 0, 0, cell, maskList);
    // The fill starts near the top left corner, outside the piece, and stops at black. The outline
    // has to be closed, or the grey would run into the piece.
    toolkit::FloodFill(box, 5, 5, kBlack, kGrey);
    return box;
}

void ExpectPiecesCutFrom(const QImage& picture, const QImage& background, const puzzle::Board& board,
                         puzzle::GridSize grid, const toolkit::ImageList& maskList,
                         const toolkit::ImageList& pieces, const toolkit::ImageList& backgrounds)
{
    const int count = grid.columns * grid.rows;
    // A wrong count returns here, before any entry that may not exist is asked for.
    ASSERT_EQ(pieces.Count(), count);
    ASSERT_EQ(backgrounds.Count(), count);
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            const int p = puzzle::PieceNumber(c, r, grid.rows);
            const QImage mould = CellMould(board.Cell(c, r), maskList);
            // Where this cell's box starts in the source. Picture and background are cut at the
            // same place with the same stencil.
            const QPoint corner(puzzle::CutPitchX * c, puzzle::CutPitchY * r);
            ExpectEntry(pieces, "picture", p, mould, picture, corner);
            ExpectEntry(backgrounds, "background", p, mould, background, corner);
        }
    }
}

void ExpectBoardPicture(const QImage& boardPicture, const QImage& background, const puzzle::Board& board,
                        puzzle::GridSize grid, const toolkit::ImageList& maskList, int windowWidth)
{
    // For an 8 x 7 grid this is 68 * 8 + 218 = 762 by 520, as 56 * 7 + 56 = 448 is below the
    // minimum height.
    const QSize size(68 * grid.columns + 218, std::max(56 * grid.rows + 56, 520));
    ASSERT_EQ(boardPicture.size(), size);
    std::vector<bool> black(static_cast<std::size_t>(size.width() * size.height()), false);
    // Collects black points row by row in one flat vector. Points off the picture are dropped,
    // since without the test an x past the right edge would land in the next row.
    const auto mark = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < size.width() && y < size.height())
            black[static_cast<std::size_t>(y * size.width() + x)] = true;
    };
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            const QImage mould = CellMould(board.Cell(c, r), maskList);
            for (int y = 0; y < mould.height(); ++y)
                for (int x = 0; x < mould.width(); ++x)
                    if (mould.pixel(x, y) == kBlack)
                        mark(68 * c + x, 56 * r + y);
        }
    }
    // The side panel frame: x from W - 169 to W - 48, y from 1 to 497.
    for (int x = windowWidth - 169; x <= windowWidth - 48; ++x) {
        mark(x, 1);
        mark(x, 497);
    }
    for (int y = 1; y <= 497; ++y) {
        mark(windowWidth - 169, y);
        mark(windowWidth - 48, y);
    }
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Lines win over the background, and where the background is too small the board is
            // white, not the grey used for pieces.
            const QRgb expected = black[static_cast<std::size_t>(y * size.width() + x)]
                                      ? kBlack
                                      : SourcePixel(background, x, y, kWhite);
            if (boardPicture.pixel(x, y) != expected) {
                ADD_FAILURE() << "board picture at (" << x << ", " << y << "): expected " << std::hex << expected
                              << ", got " << boardPicture.pixel(x, y);
                return;
            }
        }
    }
}

void ExpectHintPicture(const QImage& hint, const toolkit::ImageList& pieces, puzzle::GridSize grid)
{
    // An 8 x 7 grid gives 68 * 8 + 40 = 584 by 56 * 7 + 136 = 528.
    ASSERT_EQ(hint.size(), QSize(68 * grid.columns + 40, 56 * grid.rows + 136));
    // One bit for each pixel, set where some piece is opaque. The last pass needs it to know which
    // pixels no piece accounts for.
    QImage covered(hint.size(), QImage::Format_Mono);
    covered.fill(0);
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            const int p = puzzle::PieceNumber(c, r, grid.rows);
            const QImage entry = pieces.Entry(p);
            for (int y = 0; y < entry.height(); ++y) {
                for (int x = 0; x < entry.width(); ++x) {
                    if (qAlpha(entry.pixel(x, y)) == 0)
                        continue;
                    const QPoint at(68 * c + x, 56 * r + y);
                    covered.setPixel(at, 1);
                    // Neighbours overlap only on their shared black outline,
                    // so no piece hides another's pixel.
                    if (hint.pixel(at) != entry.pixel(x, y)) {
                        ADD_FAILURE() << "hint " << Where(p, x, y) << ": expected " << std::hex << entry.pixel(x, y)
                                      << ", got " << hint.pixel(at);
                        return;
                    }
                }
            }
        }
    }
    // The loop above looks only under the pieces. This one finds anything drawn outside them.
    for (int y = 0; y < hint.height(); ++y) {
        for (int x = 0; x < hint.width(); ++x) {
            if (!covered.pixelIndex(x, y) && hint.pixel(x, y) != kWhite) {
                ADD_FAILURE() << "hint at (" << x << ", " << y << ") lies under no piece but is not white";
                return;
            }
        }
    }
}

}  // namespace testing_support
