// The speed and memory of building a puzzle, previewing a picture, shaping
// the piece window and starting the program, each as a ratio against one
// full libjpeg decode of the same picture, timed in the same run.
#include "app/main_window.h"
#include "app/window_layout.h"
#include "toolkit/image_list.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "bench/bench_measure.h"
#include "bench/bench_pictures.h"
#include "chooser/preview_fit.h"
#include "puzzle/geometry.h"
#include "puzzle/outline_templates.h"
#include "puzzle/piece_shape.h"
#include "puzzle/piece_stack.h"
#include "puzzle/picture_use.h"
#include "puzzle/puzzle_build.h"
#include "puzzle/random.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bench::PeakMegabytes;

// Filled by position in main. Leaving out the last value keeps `fitOnly` false, which gives the
// picture all the measurements.
struct Picture {
    std::string label;  ///< as the results name it
    std::string path;
    bool fitOnly = false;  ///< timed only for the whole picture's fit and its reference
};

// Bits per pixel of a JPEG file, to judge a bench picture against camera
// files (typically 2 to 4).
double BitsPerPixel(const std::string& path)
{
    // The header gives the size without decoding the picture. The product is taken in double, so
    // large sizes cannot overflow an int. A file of 9,000,000 bytes at 6000x4000 gives 72,000,000
    // / 24,000,000 = 3.0 bits per pixel.
    const toolkit::JpegHeader header = toolkit::ReadJpegHeader(path);
    return static_cast<double>(fs::file_size(path)) * 8.0 / (double(header.width) * header.height);
}

const puzzle::GridSize kGrid {10, 10};

// Everything one build makes, as Button2Click makes it, less the window.
struct Build {
    puzzle::Board board;
    puzzle::RandomGenerator random;
    // Dealt after the pieces are cut; its shown piece decides which shape is made.
    puzzle::TrayStack tray;
    toolkit::ImageList pieces {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
    toolkit::ImageList backgrounds {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
    QImage boardPicture;
    QRegion trayShape;
    // Empty until the first BuildPuzzle, then kept, so later builds into the same object do not
    // pay for making it again.
    std::unique_ptr<puzzle::PieceCutter> cutter;
};

// Does the steps in the order they depend on each other: cut the pieces, deal their numbers, then
// shape the window for the piece the tray shows. Calling it again with the same `build` reuses its
// lists, generator and cutter. The masks matter on the first call alone, when the cutter is made.
void BuildPuzzle(const std::string& picturePath, const std::string& backgroundPath, const QImage& boardBackground,
                 const toolkit::ImageList& masks, Build& build)
{
    if (!build.cutter)
        build.cutter = std::make_unique<puzzle::PieceCutter>(masks);
    puzzle::BuildOutput output {build.board, {build.pieces, build.backgrounds}, {}};
    const int windowWidth = LayOutMainWindow(kGrid).window.width();
    // The puzzle:: prefix picks the program's own build rather than this function of the same
    // name. The values the other benches add after the window width are left to their defaults.
    puzzle::BuildPuzzle({picturePath, backgroundPath, boardBackground, kGrid, windowWidth}, *build.cutter,
                        build.random, output);
    // `output` ends with this function, so its board picture is handed over. A QImage shares its
    // pixels, so this copies no picture.
    build.boardPicture = output.boardPicture;
    // 10 x 10 gives 100 pieces to deal.
    puzzle::DealPieces(build.tray, kGrid.columns * kGrid.rows, build.random);
    build.trayShape = puzzle::RegionFromBitmap(puzzle::PieceShapePicture(build.pieces, build.tray.Shown()));
}

// The whole picture scaled down to what the largest grid shows, as a build
// with the player's "Whole picture" choice decodes it.
QImage FitWhole(const std::string& path)
{
    // Just the header is read for the size, so the picture is decoded once, straight to the fitted
    // size.
    const QSize upright = toolkit::UprightSize(toolkit::ReadJpegHeader(path));
    return toolkit::DecodeUprightScaled(path, puzzle::WholePictureFit(upright));
}

// Collects each benchmark's median processor time, so that ratios can be
// printed after the runs. Processor time rather than wall time: the ratios
// then hold on a machine that is busy with other work too.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    // Called by the library as results come in. With several repetitions it also gets aggregates
    // such as mean and median, and this keeps the median. The key is the name given to Register,
    // without the repeat count or "_median" that the library adds when printing, so PrintRatio can
    // look it up. The time is in the benchmark's own unit, milliseconds as set in Register.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
        // The base class still prints its usual table; without this call the results would be
        // collected but not shown.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

// Only stores the work; it runs later, inside RunSpecifiedBenchmarks. That is why `work` is
// captured by value: the parameter is gone by then. Aggregates need more than one repetition, and
// the ratios rest on the median of these five.
void Register(const std::string& name, std::function<void()> work)
{
    benchmark::RegisterBenchmark(name.c_str(),
                                 [work](benchmark::State& state) {
                                     // The library times this loop and chooses how many rounds it
                                     // takes.
                                     for (auto _ : state)
                                         work();
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// Prints one measurement as a multiple of another: 80 ms against 200 ms reads 0.400. If either
// name has no median, for example because a filter on the command line left it out, the line is
// skipped. `target` is text to print, not a limit that is checked.
void PrintRatio(const MedianCollector& times, const std::string& what, const std::string& against,
                const char* target)
{
    const auto found = times.medians.find(what);
    const auto reference = times.medians.find(against);
    if (found == times.medians.end() || reference == times.medians.end())
        return;
    std::printf("%-36s %9.2f ms  %6.3f x %-26s %s\n", what.c_str(), found->second,
                found->second / reference->second, against.c_str(), target);
}

// Lays out the current folder a starting program expects: its background and a settings file whose
// first line is the picture's path. Returns the folder for the benchmark to change into.
std::string WriteStartUpFolder(const fs::path& folder, const std::string& picture, const std::string& background)
{
    fs::create_directories(folder);
    fs::copy_file(background, folder / "bg.jp_", fs::copy_options::overwrite_existing);
    // Binary mode writes the line end exactly as given. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before a form can read it.
    std::ofstream(folder / "settings.dat", std::ios::binary) << picture << "\r\n";
    return folder.string();
}

}  // namespace

int main(int argc, char** argv)
{
    const fs::path folder = fs::temp_directory_path() / ("quiltara-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string background = (folder / "bg.jp_").string();
    // The code below picks these by index, so a new picture belongs at the end. The last one is
    // marked as fit only.
    std::vector<Picture> pictures {
        {"1600x1200", (folder / "1600x1200.jpg").string()},
        {"6000x4000", (folder / "6000x4000.jpg").string()},
        {"6000x4000-progressive", (folder / "6000x4000-progressive.jpg").string()},
        {"6000x4000-camera", (folder / "6000x4000-camera.jpg").string(), true},
    };
    std::printf("Drawing the pictures...\n");
    bench::WritePhotoLikeJpeg(background, 900, 620, false);
    bench::WritePhotoLikeJpeg(pictures[0].path, 1600, 1200, false);
    bench::WritePhotoLikeJpeg(pictures[1].path, 6000, 4000, false);
    bench::WritePhotoLikeJpeg(pictures[2].path, 6000, 4000, true);
    bench::WriteCameraLikeJpeg(pictures[3].path, 6000, 4000);
    const toolkit::ImageList masks = puzzle::MakeOutlineTemplates();
    const QImage boardBackground = toolkit::DecodeJpeg(background).convertToFormat(QImage::Format_RGB32);

    // Memory first, in children forked while this process is still small.
    std::printf("\nPeak memory beyond the process at rest (MB)\n");
    std::printf("%-24s %12s %12s %12s %12s\n", "picture", "full decode", "build", "preview", "fit whole");
    for (const Picture& picture : pictures) {
        // Each figure comes from a run of its own, so the large full decode does not raise the
        // peak of the smaller measurements after it.
        const double decode = PeakMegabytes([&] { toolkit::DecodeJpeg(picture.path); });
        const double fit = PeakMegabytes([&] { FitWhole(picture.path); });
        if (picture.fitOnly) {
            std::printf("%-24s %12.1f %12s %12s %12.1f\n", picture.label.c_str(), decode, "-", "-", fit);
            continue;
        }
        // A fresh Build inside the measured work makes its lists, cutter and board picture count
        // towards the peak.
        const double build = PeakMegabytes([&] {
            Build result;
            BuildPuzzle(picture.path, background, boardBackground, masks, result);
        });
        const double preview = PeakMegabytes([&] { chooser::DecodePreview(picture.path); });
        std::printf("%-24s %12.1f %12.1f %12.1f %12.1f\n", picture.label.c_str(), decode, build, preview, fit);
    }
    std::printf("\n");

    // The widget parts need an application; offscreen, no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Qt sees the program name alone; the real arguments stay untouched for the benchmark library
    // further down.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    // Shared by the benchmarks below, whose stored functions each hold a pointer to it. Repeated
    // builds therefore write into lists that already exist, unlike the memory runs above.
    auto build = std::make_shared<Build>();
    for (const Picture& picture : pictures) {
        // DoNotOptimize counts the result as used, so the compiler cannot drop the decode.
        Register("FullDecode/" + picture.label, [picture] { benchmark::DoNotOptimize(toolkit::DecodeJpeg(picture.path)); });
        Register("FitWhole/" + picture.label, [picture] { benchmark::DoNotOptimize(FitWhole(picture.path)); });
        if (picture.fitOnly)
            continue;
        // The picture and the paths are copied into the function, but the masks and the board
        // background are held by reference; both live in main until the benchmarks have run.
        Register("Build10x10/" + picture.label, [=, &masks, &boardBackground] {
            BuildPuzzle(picture.path, background, boardBackground, masks, *build);
        });
        Register("Preview/" + picture.label,
                 [picture] { benchmark::DoNotOptimize(chooser::DecodePreview(picture.path)); });
    }
    // Fills the shared build now, so that piece 45 exists for the next benchmark even when a
    // filter skips the builds.
    BuildPuzzle(pictures[0].path, background, boardBackground, masks, *build);
    Register("ShapePieceWindow/one piece", [build] {
        // Piece 45 of 0 to 99 lies in column 4, row 5 of the grid, away from the border, so its
        // four sides all meet other pieces.
        benchmark::DoNotOptimize(puzzle::RegionFromBitmap(puzzle::PieceShapePicture(build->pieces, 45)));
    });
    const std::string startUpFolder = WriteStartUpFolder(folder / "start-up", pictures[0].path, background);
    // Times the window from construction through its first events to its destruction. The program
    // looks for its files in the current folder, so that is switched for the run and put back
    // afterwards.
    Register("StartUp/1600x1200", [startUpFolder] {
        const fs::path before = fs::current_path();
        fs::current_path(startUpFolder);
        {
            // The inner block destroys the form while the start-up folder is still current.
            TForm1 form;
            form.show();
            QCoreApplication::processEvents();
        }
        fs::current_path(before);
    });

    // Takes the library's own options, such as a filter, out of the arguments.
    benchmark::Initialize(&argc, argv);
    MedianCollector times;
    // The collector stands in for the console reporter, so it both prints the results and gathers
    // the medians.
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();

    std::printf("\nMedian processor times against one full decode of the same picture, this run\n");
    // The names here and below must match the registered ones letter for letter, or PrintRatio
    // finds no median and leaves the line out.
    const std::string small = "FullDecode/1600x1200";
    PrintRatio(times, "Build10x10/1600x1200", small, "(target <= 2.0)");
    PrintRatio(times, "Build10x10/6000x4000", "FullDecode/6000x4000", "(target <= 0.35)");
    // A progressive JPEG spreads the detail of each pixel over several scans through the whole
    // file, so a build of one corner can skip far less of it than in a baseline file.
    PrintRatio(times, "Build10x10/6000x4000-progressive", "FullDecode/6000x4000-progressive", "(target <= 1.2)");
    PrintRatio(times, "Preview/1600x1200", small, "");
    PrintRatio(times, "Preview/6000x4000", "FullDecode/6000x4000", "(target <= 0.7)");
    PrintRatio(times, "Preview/6000x4000-progressive", "FullDecode/6000x4000-progressive", "");
    PrintRatio(times, "FitWhole/1600x1200", small, "");
    PrintRatio(times, "FitWhole/6000x4000", "FullDecode/6000x4000", "(target <= 0.35)");
    PrintRatio(times, "FitWhole/6000x4000-progressive", "FullDecode/6000x4000-progressive", "");
    PrintRatio(times, "FitWhole/6000x4000-camera", "FullDecode/6000x4000-camera", "(target <= 0.35)");
    // Neither this nor the start-up has a full decode as its natural counterpart; the small
    // picture's decode serves as a common yardstick.
    PrintRatio(times, "ShapePieceWindow/one piece", small, "");
    PrintRatio(times, "StartUp/1600x1200", small, "");
    std::printf("\nThe pictures' files, to judge them against a camera's (typically 2 to 4 bits per pixel)\n");
    // Reads the sizes and headers from disk, so it has to come before the folder is removed.
    for (const Picture& picture : pictures)
        std::printf("%-36s %5.2f bits per pixel\n", picture.label.c_str(), BitsPerPixel(picture.path));
    fs::remove_all(folder);
    return 0;
}
