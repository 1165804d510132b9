// Runs the game's JPEG reader over files and prints, for each, the header,
// the full decode and the area the cutter would read, with times.
#include "toolkit/jpeg_file.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace {

// Runs one step and gives back its text, or the message of a std::exception, so a file that fails
// one step still goes through the others. The time is set either way and includes a failed
// attempt.
std::string Outcome(const std::function<std::string()>& step, double* milliseconds)
{
    const auto start = std::chrono::steady_clock::now();
    std::string text;
    try {
        text = step();
    } catch (const std::exception& failure) {
        text = failure.what();
    }
    *milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return text;
}

std::string Size(const QImage& picture)
{
    return std::to_string(picture.width()) + "x" + std::to_string(picture.height());
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        double headerMs = 0, fullMs = 0, areaMs = 0;
        // Capturing by reference works because Outcome runs the step before it returns. Each of
        // the three steps starts again from the path, so none depends on an earlier one
        // succeeding.
        const std::string header = Outcome([&] {
            const toolkit::JpegHeader h = toolkit::ReadJpegHeader(path);
            return std::to_string(h.width) + "x" + std::to_string(h.height) + " c" + std::to_string(h.components)
                   + (h.progressive ? " progressive" : "");
        }, &headerMs);
        const std::string full = Outcome([&] { return Size(toolkit::DecodeJpeg(path)); }, &fullMs);
        const std::string area = Outcome([&] { return Size(toolkit::DecodeJpegTopLeft(path, 752, 621)); }, &areaMs);
        std::printf("%s\n  header: %s (%.1f ms)\n  full:   %s (%.1f ms)\n  area:   %s (%.1f ms)\n", path.c_str(),
                    header.c_str(), headerMs, full.c_str(), fullMs, area.c_str(), areaMs);
    }
    // Failures show only in the printed text; a caught one does not change the exit status.
    return 0;
}
