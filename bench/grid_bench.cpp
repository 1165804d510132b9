// The cost of the player's grid choice: building any grid of a 24-megapixel
// photo against the whole picture's fit and one full decode, the memory a
// build of each grid takes, and the chooser's redraw when the grid is
// stepped on a 12-megapixel photo, all against references of the same run.
#include "app/window_layout.h"
#include "toolkit/image_list.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "ui/text_label.h"
#include "bench/bench_measure.h"
#include "bench/bench_pictures.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "chooser/shell_views.h"
#include "puzzle/grid_choice.h"
#include "puzzle/outline_templates.h"
#include "puzzle/puzzle_build.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bench::MedianMs;
using bench::PeakMegabytes;

// Holds what stays the same from build to build, so that a caller names just the grid and whether
// the whole picture is used. `masks` is a plain pointer: the list belongs to the caller and must
// outlive the Builder.
struct Builder {
    std::string picture;
    std::string background;
    // Decoded once in advance, so this decode is not part of the time or memory of a build.
    QImage boardBackground;
    const toolkit::ImageList* masks;

    void operator()(puzzle::GridSize grid, bool whole) const
    {
        // New objects for each call: no build finds lists already grown or a cutter already warmed
        // up by the one before, which would favour the grids measured later.
        puzzle::Board board;
        puzzle::RandomGenerator random;
        toolkit::ImageList pieces {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
        toolkit::ImageList backgrounds {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
        puzzle::PieceCutter cutter(*masks);
        puzzle::BuildOutput output {board, {pieces, backgrounds}, {}};
        const puzzle::BuildInput input {picture, background, boardBackground, grid,
                                        LayOutMainWindow(grid).window.width(), true, whole};
        puzzle::BuildPuzzle(input, cutter, random, output);
    }
};

// Columns come first, so {4, 3} becomes "4x3".
std::string GridName(puzzle::GridSize grid)
{
    return std::to_string(grid.columns) + "x" + std::to_string(grid.rows);
}

// Steps the chooser's grid back and forth on a previewed picture, each step
// drawn at once; the median of one step.
double ChooserStepMs(const std::string& folder)
{
    chooser::SetPictureFolder(QString::fromStdString(folder + "/"));
    // The chooser's background comes from the current folder, as in the game.
    fs::current_path(fs::path(folder).parent_path());
    TForm2 form(nullptr);
    form.show();
    QElapsedTimer waited;
    waited.start();
    // One listed picture is enough here, as the grid is stepped on a single preview. After 20
    // seconds the wait ends anyway, and the check of the chosen path below catches an empty list.
    while (form.ShellListView1->ListedPaths().isEmpty() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    chooser::ShellListView* list = form.ShellListView1;
    list->setCurrentIndex(list->model()->index(0, 0, list->rootIndex()));
    // The handler is called directly, as a click would call it, and sets the path tested next.
    form.ShellListView1Click();
    // Without a preview there is no grid to step. The -1 is not a time; main prints it as it is,
    // so a negative row in the table means that this measurement failed.
    if (form.ChosenPath() == TForm2::NoFile) {
        std::printf("the chooser previewed no picture\n");
        return -1;
    }
    const QString before = form.Label1->text();
    // Going one grid down first leaves room for the +1 that the timed steps begin with. They then
    // swing between the same two grids instead of running to the end of the list. The printed
    // names show whether the grid really moved.
    form.StepGrid(-1);
    std::printf("chooser grid step: %s to %s\n", qPrintable(before), qPrintable(form.Label1->text()));
    int step = +1;
    // An odd number of runs has a single middle value. Steps up and down alternate, so the median
    // covers both directions.
    const double ms = MedianMs(
        [&] {
            form.StepGrid(step);
            // repaint draws before it returns; update would only queue the drawing, and its cost
            // would fall outside the timer.
            form.repaint();
            step = -step;
        },
        21);
    chooser::SetPictureFolder(QString());
    return ms;
}

}  // namespace

// Peak memory is measured before the QApplication exists and times after, since the memory runs
// fork and should start from a small process.
int main(int, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const fs::path folder = fs::temp_directory_path() / ("quiltara-grid-bench-" + std::to_string(getpid()));
    // The chooser's picture gets a folder of its own, so it is row 0 of the list. The large photo
    // and the background stay in the parent, which ChooserStepMs makes the current folder.
    fs::create_directories(folder / "chooser");
    const std::string background = (folder / "bg.jp_").string();
    const std::string photo24 = (folder / "6000x4000.jpg").string();
    const std::string photo12 = (folder / "chooser" / "4000x3000.jpg").string();
    std::printf("Drawing the pictures...\n");
    bench::WritePhotoLikeJpeg(background, 900, 620, false);
    bench::WriteCameraLikeJpeg(photo24, 6000, 4000);
    bench::WriteCameraLikeJpeg(photo12, 4000, 3000);
    const toolkit::ImageList masks = puzzle::MakeOutlineTemplates();
    const Builder build {photo24, background,
                         toolkit::DecodeJpeg(background).convertToFormat(QImage::Format_RGB32), &masks};
    const QSize upright(6000, 4000);
    // The code below takes the last entry as the largest grid, so it relies on this order and on
    // the list not being empty.
    const std::vector<puzzle::GridSize> offered = puzzle::OfferedGrids(upright, false);
    const puzzle::GridSize fitGrid = puzzle::UsePicture(upright, true).grid;

    std::printf("\nPeak memory beyond the process at rest, 6000x4000 camera-like photo (MB)\n");
    const double decodeMb = PeakMegabytes([&] { toolkit::DecodeJpeg(photo24); });
    std::printf("%-28s %8.1f\n", "full decode", decodeMb);
    std::printf("%-28s %8.1f\n", ("whole fit build " + GridName(fitGrid)).c_str(),
                PeakMegabytes([&] { build(fitGrid, true); }));
    // The highest memory use of a process does not go down again, so each grid is measured
    // separately; in one shared process a small grid would show the peak of a larger one before
    // it.
    for (const puzzle::GridSize grid : offered)
        std::printf("%-28s %8.1f\n", ("build " + GridName(grid)).c_str(), PeakMegabytes([&] { build(grid, false); }));

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    std::printf("\nMedian processor times, this run\n");
    const double decode = MedianMs([&] { toolkit::DecodeJpeg(photo24); });
    // The scaled decode alone, without cutting any pieces. Set beside the whole fit build below,
    // it shows how much of that build is decoding.
    const double fit = MedianMs([&] {
        toolkit::DecodeUprightScaled(photo24, puzzle::WholePictureFit(upright));
    });
    const double fitBuild = MedianMs([&] { build(fitGrid, true); }, 3);
    std::printf("%-28s %9.2f ms\n", "full decode 6000x4000", decode);
    std::printf("%-28s %9.2f ms  %6.3f x full decode\n", "whole fit decode", fit, fit / decode);
    std::printf("%-28s %9.2f ms  %6.3f x full decode\n", ("whole fit build " + GridName(fitGrid)).c_str(), fitBuild,
                fitBuild / decode);
    // Every grid below the largest is the whole photo scaled; the largest is
    // its top-left corner at its own size.
    const double largestMs = MedianMs([&] { build(offered.back(), false); }, 3);
    // The reference matters: the largest grid is recognised by its address in the vector. A copy
    // would have another address, so the largest would be timed a second time and its last ratio
    // would no longer be exactly 1.000.
    for (const puzzle::GridSize& grid : offered) {
        const double ms = &grid == &offered.back() ? largestMs : MedianMs([&] { build(grid, false); }, 3);
        // With 90 ms for a grid, 300 ms for the full decode and 120 ms for the whole fit build,
        // the first two ratios read 0.300 and 0.750. The target is printed for the reader; no code
        // checks it.
        std::printf("%-28s %9.2f ms  %6.3f x full decode  %6.3f x whole fit build (target <= 1.0)  %6.3f x %s corner\n",
                    ("build " + GridName(grid)).c_str(), ms, ms / decode, ms / fitBuild, ms / largestMs,
                    GridName(offered.back()).c_str());
    }

    // The chooser is judged against a decode of its own 12-megapixel photo, not of the
    // 24-megapixel one used above.
    const double decode12 = MedianMs([&] { toolkit::DecodeJpeg(photo12); });
    const double step = ChooserStepMs((folder / "chooser").string());
    std::printf("%-28s %9.2f ms\n", "full decode 4000x3000", decode12);
    // A frame is 1000 / 60 = 16.67 ms, so a step of 5 ms reads as 0.300.
    std::printf("%-28s %9.2f ms  %6.3f x full decode  %6.3f x a 60 Hz frame (target <= 1.0)\n",
                "chooser grid step 4000x3000", step, step / decode12, step / (1000.0 / 60));
    fs::remove_all(folder);
    return 0;
}
