// Start-up's early work under ThreadSanitizer: its thread reads the player's
// files, decodes and cuts while this thread, as the window's would, makes
// pictures of its own, takes the files, then the build, and draws on a copy
// of its board picture (the pixels the thread decoded the background into)
// before letting it go. Any race ends the run with ThreadSanitizer's report
// and a failing status.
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
        const std::optional<EarlyFiles> files = early.TakeFiles();
        std::unique_ptr<EarlyBuild> build = early.TakeBuild();
        if (files && build && build->pieces.Count() == build->grid.columns * build->grid.rows) {
            ++built;
            QImage face = build->boardPicture;  // its own copy once drawn on
            face.setPixel(0, 0, 0xff000000);
            build.reset();  // the thread's pixels are given back here
        }
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    std::printf("%d of %d starts built their puzzle\n", built, kStarts);
    return built == kStarts ? 0 : 1;
}
