// The piece box on a 10 x 10 game: opening it with 100 waiting pieces and
// each change while it is open, against one 60 Hz frame and against the
// reference of the same run, drawing all 100 pieces onto the board as a
// resumed game does; and the memory the open box takes (its scaled pieces
// and what drawing it needs).
#include "app/window_layout.h"
#include "bench/bench_pictures.h"
#include "play/piece_box.h"
#include "puzzle/edge_order.h"
#include "puzzle/outline_templates.h"
#include "puzzle/puzzle_build.h"
#include "toolkit/image_list.h"
#include "toolkit/jpeg_file.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr puzzle::GridSize kGrid {10, 10};
constexpr double kFrameMs = 1000.0 / 60;

// The median wall time of `work` in milliseconds: a frame is wall time.
double MedianMs(const std::function<void()>& work, int runs = 15)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The process's resident memory in megabytes. Qt's paint threads do not
// survive a fork, so the box is measured in this process: first, before
// anything else has touched the memory it will take.
double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const std::string picture = (folder.path() + "/picture.jpg").toStdString();
    const std::string background = (folder.path() + "/bg.jpg").toStdString();
    bench::WritePhotoLikeJpeg(picture, 800, 640, false);
    bench::WritePhotoLikeJpeg(background, 1000, 700, false);

    const toolkit::ImageList masks = puzzle::MakeOutlineTemplates();
    puzzle::Board board;
    puzzle::RandomGenerator random;
    toolkit::ImageList pieces {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
    toolkit::ImageList backgrounds {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
    puzzle::PieceCutter cutter(masks);
    const QImage boardBackground = toolkit::DecodeJpeg(background);
    puzzle::BuildOutput output {board, {pieces, backgrounds}, {}};
    const MainWindowLayout layout = LayOutMainWindow(kGrid);
    puzzle::BuildPuzzle({picture, background, boardBackground, kGrid, layout.window.width()}, cutter, random, output);
    if (pieces.Count() != 100) {
        std::printf("piece box bench: the build gave %d pieces, not 100\n", pieces.Count());
        return 1;
    }
    puzzle::TrayStack dealt;
    puzzle::DealPieces(dealt, 100, random);

    QWidget window;
    window.resize(layout.window);
    PieceBox box(&window);
    box.Pieces = &pieces;
    box.Cols = kGrid.columns;
    box.Rows = kGrid.rows;
    window.show();
    const QRect area = BoardPanel(layout.window.width(), kGrid.rows);
    QApplication::processEvents();
    window.grab();
    const double before = ResidentMegabytes();
    box.Open(dealt, area);
    box.grab();
    const double memory = ResidentMegabytes() - before;
    box.Close();

    // The reference: every piece drawn onto the board, as a resumed game lays it out.
    QImage canvas = output.boardPicture.isNull() ? QImage(layout.face, QImage::Format_RGB32) : output.boardPicture;
    const double reference = MedianMs([&] {
        for (int piece = 0; piece < 100; ++piece)
            pieces.Draw(canvas, piece / 10 * puzzle::CellPitchX, piece % 10 * puzzle::CellPitchY, piece,
                        toolkit::DrawStyle::Transparent);
    });
    const double open = MedianMs([&] {
        box.Close();
        box.Open(dealt, area);
        box.grab();
    });
    // Each change: the shown piece placed and the tray stepped on, then a repaint.
    puzzle::TrayStack tray = dealt;
    box.Close();
    box.Open(tray, area);
    box.grab();
    const double change = MedianMs([&] {
        if (tray.Shown() < 0)
            tray = dealt;
        tray.PieceStack[tray.StackTop] = -1;
        puzzle::StepBack(tray);
        box.Follow(tray);
        box.grab();
    }, 60);
    const double edges = MedianMs([&] {
        puzzle::TrayStack ordered = dealt;
        puzzle::PutEdgesFirst(ordered, kGrid.columns, kGrid.rows);
        box.Follow(ordered);
        box.grab();
    });

    std::printf("Piece box, 10 x 10, 100 waiting pieces (reference: 100 pieces drawn on the board, %.2f ms)\n", reference);
    std::printf("  open and draw         %7.2f ms  %5.1f x reference  %4.0f%% of a 60 Hz frame  %s\n", open,
                open / reference, 100 * open / kFrameMs, open <= kFrameMs ? "met" : "NOT MET");
    std::printf("  a piece placed        %7.2f ms  %5.1f x reference  %4.0f%% of a 60 Hz frame  %s\n", change,
                change / reference, 100 * change / kFrameMs, change <= kFrameMs ? "met" : "NOT MET");
    std::printf("  edges first           %7.2f ms  %5.1f x reference  %4.0f%% of a 60 Hz frame  %s\n", edges,
                edges / reference, 100 * edges / kFrameMs, edges <= kFrameMs ? "met" : "NOT MET");
    std::printf("  memory of the open box %6.1f MB (goal: a few megabytes, 4 MB)  %s\n", memory,
                memory <= 4 ? "met" : "NOT MET");
    return 0;
}
