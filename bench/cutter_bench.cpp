// Times the puzzle build's picture work against references from the same run:
// decoding the puzzle picture, which every build must do anyway, and Qt's own
// drawing and a per-pixel fill for the image list and flood fill.
#include "toolkit/flood_fill.h"
#include "toolkit/image_list.h"
#include "toolkit/jpeg_file.h"
#include "puzzle/board_picture.h"
#include "puzzle/cutter.h"
#include "puzzle/outline_templates.h"
#include "puzzle/random.h"
#include "tools/jpeg_writer.h"

#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <queue>

namespace {

// Best of several rounds, in microseconds per call.
double Time(const std::function<void()>& work, int callsPerRound)
{
    // Higher than any real time, so the first round replaces it. The minimum is kept because other
    // work on the machine can only make a round slower.
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < callsPerRound; ++i)
            work();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / callsPerRound);
    }
    return best;
}

void Report(const char* what, double micros, const char* reference, double referenceMicros)
{
    // The ratio is the figure to compare between machines: 300 us against a reference of 100 us
    // prints as 3.00 x.
    std::printf("%-34s %9.1f us   %5.2f x %s (%.1f us)\n", what, micros, micros / referenceMicros, reference,
                referenceMicros);
}

QImage Picture(int width, int height)
{
    // Red and green rise slowly across and down, while blue steps by 7 and 3 and wraps at 256, so
    // neighbouring pixels differ. At x 512, y 0 of a picture 1024 wide the colour is 127, 0, 0.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x * 255 / width, y * 255 / height, (x * 7 + y * 3) % 256);
    }
    return picture;
}

// The obvious fill through QImage's per-pixel calls, for comparison only.
void PerPixelFill(QImage& image, QPoint start, QRgb brush)
{
    std::queue<QPoint> open;
    open.push(start);
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop();
        // Bounds are tested first, as pixel needs a valid position. The brush test also ends the
        // loop: a pixel queued by several neighbours is painted once and then skipped.
        if (!image.valid(p) || image.pixel(p) == qRgb(0, 0, 0) || image.pixel(p) == brush)
            continue;
        image.setPixel(p, brush);
        // Neighbours are queued untested; the check above sorts them out when they are taken from
        // the queue.
        for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            open.push(p + step);
    }
}

}  // namespace

int main()
{
    const puzzle::GridSize grid {10, 10};
    const std::string file = (std::filesystem::temp_directory_path() / "quiltara-bench.jpg").string();
    tools::WriteJpeg(file, Picture(1024, 768));
    const QImage background = Picture(900, 620);
    puzzle::Board board;
    puzzle::RandomGenerator random;
    // The cutting, the board picture and the flood fill's box below all use these edge codes, so
    // they are assigned before anything is timed.
    puzzle::AssignEdgeCodes(board, grid.columns, grid.rows, random);
    const toolkit::ImageList masks = puzzle::MakeOutlineTemplates();

    QImage picture;
    // Besides giving the reference time, this leaves the decoded picture for the cut below, so the
    // file can be removed straight after.
    const double decode = Time([&] { picture = toolkit::DecodeJpeg(file); }, 3);
    std::filesystem::remove(file);

    toolkit::ImageList pieces(113, 99), backgrounds(113, 99);
    const double cut = Time(
        [&] {
            // Emptied inside the timed work, so that each call starts from the same state. The
            // last call's pieces stay in the list for the hint picture and the drawing tests.
            pieces.Clear();
            backgrounds.Clear();
            puzzle::CutPieces(picture, background, board, grid, masks, {pieces, backgrounds});
        },
        3);
    const double boardPicture =
        Time([&] { puzzle::DrawBoardPicture(background, board, grid, masks, 68 * 10 + 215); }, 5);
    const double hint = Time([&] { puzzle::DrawHintPicture(pieces, grid); }, 5);
    std::printf("10 x 10 puzzle from a 1024 x 768 picture\n");
    Report("cut: 100 pieces, both lists", cut, "decoding the picture", decode);
    Report("board picture", boardPicture, "decoding the picture", decode);
    Report("hint picture", hint, "decoding the picture", decode);

    // Has its own pixels from the start, so no timed draw has to detach it from the background
    // first.
    QImage target = background.copy();
    const QImage entry = pieces.Entry(45);
    // Converted ahead of the timing, so that the reference measures only the drawing, with no
    // alpha to blend.
    const QImage opaqueEntry = entry.convertToFormat(QImage::Format_RGB32);
    const double listTransparent =
        Time([&] { pieces.Draw(target, 200, 100, 45, toolkit::DrawStyle::Transparent); }, 2000);
    // A painter is made and ended in each call, so its set-up counts in the reference time.
    const double painterTransparent = Time([&] { QPainter(&target).drawImage(200, 100, entry); }, 2000);
    const double listOpaque = Time([&] { pieces.Draw(target, 200, 100, 45, toolkit::DrawStyle::Opaque); }, 2000);
    const double painterOpaque = Time([&] { QPainter(&target).drawImage(200, 100, opaqueEntry); }, 2000);
    Report("piece drawn transparently", listTransparent, "QPainter::drawImage, ARGB32", painterTransparent);
    Report("piece drawn opaque", listOpaque, "QPainter::drawImage, RGB32", painterOpaque);

    QImage box(113, 99, QImage::Format_RGB32);
    box.fill(Qt::white);
    puzzle::DrawCellOutline(box, 0, 0, board.Cell(4, 4), masks);
    QImage work;
    const double fill = Time(
        [&] {
            // A fresh copy for each call, because a box already filled would stop the fill at its
            // first pixel. Both fills pay for the copy, so it weighs on both sides of the ratio.
            work = box.copy();
            toolkit::FloodFill(work, 5, 5, qRgb(0, 0, 0), qRgb(254, 254, 254));
        },
        500);
    const double perPixel = Time(
        [&] {
            work = box.copy();
            // The brush is 254, not the box's white 255: PerPixelFill takes a pixel of the brush's
            // colour as done, so a pure white brush would end at the start point.
            PerPixelFill(work, {5, 5}, qRgb(254, 254, 254));
        },
        500);
    Report("flood fill of one box", fill, "a per-pixel fill", perPixel);
    return 0;
}
