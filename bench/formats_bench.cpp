// Pictures in PNG, WebP and TIFF against the same photo as JPEG, in the same run:
// the build of the largest grid (its top-left corner), of a small grid and
// of the whole picture, in processor time and peak memory; and the longest
// stall of the chooser's window while the player steps through a folder of
// 12-megapixel pictures, each previewed as it is clicked.
#include "app/window_layout.h"
#include "toolkit/image_list.h"
#include "toolkit/jpeg_file.h"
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
#include <QImageWriter>
#include <algorithm>
#include <cstdio>
#include <ctime>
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

// Makes one puzzle from nothing. The board, the random generator, both image lists and the cutter
// are locals, so each run starts empty and frees what it made on return; repeated timings and
// memory runs then do the same work. `whole` is passed straight on to the build: false for a
// corner or scaled grid, true for the whole picture.
void Build(const std::string& picture, const std::string& background, const QImage& boardBackground,
           const toolkit::ImageList& masks, puzzle::GridSize grid, bool whole)
{
    puzzle::Board board;
    puzzle::RandomGenerator random;
    toolkit::ImageList pieces {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
    toolkit::ImageList backgrounds {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
    puzzle::PieceCutter cutter(masks);
    // Refers to the image lists above rather than holding its own, so they have to be declared
    // first and outlive it.
    puzzle::BuildOutput output {board, {pieces, backgrounds}, {}};
    // The values are matched by position, so their order must follow BuildInput's declaration. The
    // window width is worked out from the same grid, so it changes with the grid being built.
    const puzzle::BuildInput input {picture, background, boardBackground, grid,
                                    LayOutMainWindow(grid).window.width(), true, whole};
    puzzle::BuildPuzzle(input, cutter, random, output);
}

// Takes the format from `format`, not from the ending of `path`. PNG is lossless, so there
// `quality` only trades file size against writing time. A failed write is reported and the run
// goes on.
void Save(const QImage& picture, const std::string& path, const char* format, int quality)
{
    QImageWriter writer(QString::fromStdString(path), format);
    writer.setQuality(quality);
    // Qt's TIFF writer stores the pixels uncompressed unless asked, which would leave almost no
    // unpacking to measure.
    if (std::string(format) == "tif")
        writer.setCompression(1);  // LZW, as most TIFFs are kept
    if (!writer.write(picture))
        std::printf("could not write %s\n", path.c_str());
}

// Clicks each picture of the chooser's folder in turn and waits for its
// preview; the longest time the window's thread spent in one click or one
// pass of its event loop meanwhile, in wall-clock milliseconds.
double LongestPreviewStallMs(const std::string& folder, int pictures)
{
    // The folder is state outside the form, so it is set before the form is made and reset at the
    // end, ready for the next format's call.
    chooser::SetPictureFolder(QString::fromStdString(folder + "/"));
    // `folder` must come without a closing slash: the parent of "x/chooser-png" is "x", where
    // bg.jp_ lies, while the parent of "x/chooser-png/" would be the picture folder itself.
    fs::current_path(fs::path(folder).parent_path());
    TForm2 form(nullptr);
    form.show();
    QElapsedTimer waited;
    waited.start();
    // The list fills while events are handled, so the wait has to pump them. Slices of about 10 ms
    // let the count and the 20-second limit be checked again and again.
    while (form.ShellListView1->ListedPaths().size() < pictures && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    chooser::ShellListView* list = form.ShellListView1;
    double longest = 0;
    for (int i = 0; i < pictures; ++i) {
        // Rows count from the list's root index, the folder shown, not from the top of the model.
        // Selecting the row happens before the timer starts, so its cost stays out of the result.
        list->setCurrentIndex(list->model()->index(i, 0, list->rootIndex()));
        QElapsedTimer step;
        step.start();
        form.ShellListView1Click();
        // Keeps the maximum, not the sum: a click of 12 ms followed by passes of 3, 30 and 5 ms
        // gives 30. Dividing nanoseconds by 1e6 gives milliseconds.
        longest = std::max(longest, step.nsecsElapsed() / 1e6);
        // Runs at least one pass even when no preview is pending, so that the work queued by the
        // click is counted too. processEvents returns at once when nothing is queued; the loop
        // then spins, but such short passes cannot raise the maximum.
        do {
            step.restart();
            QCoreApplication::processEvents();
            longest = std::max(longest, step.nsecsElapsed() / 1e6);
        } while (form.PreviewPending());
    }
    chooser::SetPictureFolder(QString());
    return longest;
}

}  // namespace

// The builds come first, while the process is small and has no QApplication, because their peak
// memory is taken in forked children. The chooser needs the application and so comes last.
int main(int, char** argv)
{
    // Line buffering shows each row as it is finished, even through a pipe, and leaves no
    // half-full buffer for a forked child to inherit and print again.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("quiltara-formats-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string background = (folder / "bg.jp_").string();
    std::printf("Drawing the pictures...\n");
    bench::WritePhotoLikeJpeg(background, 900, 620, false);
    const std::string jpeg = (folder / "6000x4000.jpg").string();
    bench::WriteCameraLikeJpeg(jpeg, 6000, 4000);
    {
        // The other formats are saved from the decoded JPEG, not from a new drawing, so they start
        // from the same pixels. The block frees the photo before memory is measured: 24 million
        // pixels at 4 bytes each would be 96 MB.
        const QImage photo = toolkit::DecodeJpeg(jpeg);
        Save(photo, (folder / "6000x4000.png").string(), "png", 50);
        Save(photo, (folder / "6000x4000.webp").string(), "webp", 90);
        Save(photo, (folder / "6000x4000.tif").string(), "tif", 0);
    }
    const toolkit::ImageList masks = puzzle::MakeOutlineTemplates();
    const QImage boardBackground = toolkit::DecodeJpeg(background).convertToFormat(QImage::Format_RGB32);
    const QSize upright(6000, 4000);
    const std::vector<puzzle::GridSize> offered = puzzle::OfferedGrids(upright, false);
    struct Way {
        std::string name;
        puzzle::GridSize grid;
        bool whole;
    };
    // The grid of the whole picture is asked for, not fixed here, so its name in the table follows
    // whatever UsePicture gives. The loop below adds the offered grids with four columns, and adds
    // nothing if there are none.
    std::vector<Way> ways = {{"10x10 corner", {10, 10}, false},
                             {"whole " + std::to_string(puzzle::UsePicture(upright, true).grid.columns) + "x" +
                                  std::to_string(puzzle::UsePicture(upright, true).grid.rows),
                              puzzle::UsePicture(upright, true).grid, true}};
    for (const puzzle::GridSize grid : offered)
        if (grid.columns == 4)
            ways.push_back({"4x" + std::to_string(grid.rows), grid, false});

    std::printf("\nBuilds of a 6000x4000 camera-like photo, the same pixels in each format\n");
    std::printf("%-16s %-6s %10s %12s %10s %12s\n", "build", "format", "ms", "x JPEG", "peak MB", "x JPEG");
    for (const Way& way : ways) {
        double jpegMs = 0, jpegMb = 0;
        // "jpg" must stay first: its time and memory are stored and divide the rows after it. With
        // 200 ms for JPEG and 500 ms for PNG, the PNG row shows 2.50.
        for (const char* format : {"jpg", "png", "webp", "tif"}) {
            const std::string path = (folder / (std::string("6000x4000.") + format)).string();
            const auto build = [&] { Build(path, background, boardBackground, masks, way.grid, way.whole); };
            const double ms = MedianMs(build, 3);
            const double mb = PeakMegabytes(build);
            if (std::string(format) == "jpg") {
                jpegMs = ms;
                jpegMb = mb;
            }
            // The floor of 0.1 MB avoids a division by zero when the JPEG build shows no
            // measurable growth.
            std::printf("%-16s %-6s %10.1f %12.2f %10.1f %12.2f\n", way.name.c_str(), format, ms, ms / jpegMs, mb,
                        mb / std::max(jpegMb, 0.1));
        }
    }

    // Qt picks its platform while QApplication is constructed, so this has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // QApplication keeps a reference to the count, so it must be a variable that lives as long as
    // `app`. A count of 1 shows Qt the program name alone.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    constexpr int kPictures = 4;
    // The JPEG folder must be made first, since the other formats are converted from its 0.jpg.
    for (const char* format : {"jpg", "png", "webp", "tif"}) {
        const fs::path pictures = folder / (std::string("chooser-") + format);
        fs::create_directories(pictures);
        const std::string first = (pictures / (std::string("0.") + format)).string();
        if (std::string(format) == "jpg")
            bench::WriteCameraLikeJpeg(first, 4000, 3000);
        else
            Save(toolkit::DecodeJpeg((folder / "chooser-jpg" / "0.jpg").string()), first, format,
                 std::string(format) == "png" ? 50 : 90);
        // Copies under other names make each step load the same content, so the steps differ in
        // timing but not in work.
        for (int i = 1; i < kPictures; ++i)
            fs::copy_file(first, pictures / (std::to_string(i) + "." + format));
    }
    std::printf("\nThe chooser's longest stall of its window, stepping through %d pictures of 4000x3000\n", kPictures);
    // JPEG is timed first because its stall divides the others. A frame at 60 Hz is 1000 / 60 =
    // 16.67 ms, so a stall of 25 ms reads as 1.50 frames.
    const double jpegStall = LongestPreviewStallMs((folder / "chooser-jpg").string(), kPictures);
    const double pngStall = LongestPreviewStallMs((folder / "chooser-png").string(), kPictures);
    std::printf("%-8s %10.1f ms\n", "jpg", jpegStall);
    std::printf("%-8s %10.1f ms  %6.2f x JPEG  %6.2f x a 60 Hz frame\n", "png", pngStall, pngStall / jpegStall,
                pngStall / (1000.0 / 60));
    const double webpStall = LongestPreviewStallMs((folder / "chooser-webp").string(), kPictures);
    std::printf("%-8s %10.1f ms  %6.2f x JPEG  %6.2f x a 60 Hz frame\n", "webp", webpStall, webpStall / jpegStall,
                webpStall / (1000.0 / 60));
    const double tiffStall = LongestPreviewStallMs((folder / "chooser-tif").string(), kPictures);
    std::printf("%-8s %10.1f ms  %6.2f x JPEG  %6.2f x a 60 Hz frame\n", "tif", tiffStall, tiffStall / jpegStall,
                tiffStall / (1000.0 / 60));
    // The forms are gone by now, as each lived inside its own call, so no window still shows this
    // folder.
    fs::remove_all(folder);
    return 0;
}
