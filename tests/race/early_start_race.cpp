// Start-up's early work under ThreadSanitizer: its thread reads the player's
// files, decodes and cuts while this thread, as the window's would, makes
// pictures of its own, takes the files, draws on its copy of the background
// they share, and then takes the build. Any race ends the run with
// ThreadSanitizer's report and a failing status.
// Usage: early_start_race FOLDER-WITH-bg.jp_-AND-puzzle/washington.jpg
#include "app/early_start.h"

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const fs::path folder = fs::temp_directory_path() / ("quiltara-race-" + std::to_string(getpid()));
    fs::create_directories(folder / "puzzle");
    fs::copy_file(fs::path(argv[1]) / "bg.jp_", folder / "bg.jp_");
    fs::copy_file(fs::path(argv[1]) / "puzzle/washington.jpg", folder / "puzzle/washington.jpg");
    std::ofstream(folder / "settings.dat", std::ios::binary) << "puzzle/washington.jpg\r\n";
    fs::current_path(folder);
    int built = 0;
    constexpr int kStarts = 5;
    for (int start = 0; start < kStarts; ++start) {
        EarlyStart early;
        QImage busy(900, 600, QImage::Format_RGB32);
        busy.fill(Qt::gray);
        std::optional<EarlyFiles> files = early.TakeFiles();
        if (files) {
            QImage face = files->background;  // still shared with the build under way
            face.setPixel(0, 0, 0xff000000);
        }
        const std::unique_ptr<EarlyBuild> build = early.TakeBuild();
        built += build && build->pieces.Count() == build->grid.columns * build->grid.rows;
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    std::printf("%d of %d starts built their puzzle\n", built, kStarts);
    return built == kStarts ? 0 : 1;
}
