// The settings file: its first line read back exactly (less a byte-order
// mark and the line end), and written and read again unchanged.
#include "toolkit/text_file.h"
#include "tests/fuzz/input_file.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

std::string scratchFolder;

void RemoveScratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

/// A settings file in a scratch folder in memory, removed at exit.
std::string ScratchFile()
{
    scratchFolder = (std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/fuzz-XXXXXX");
    if (!mkdtemp(scratchFolder.data()))
        std::abort();
    std::atexit(RemoveScratch);
    return scratchFolder + "/settings.dat";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::InputFile file;
    static const std::string written = ScratchFile();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> line = toolkit::ReadFirstLine(file.Hold(data, size));

    std::string expected = bytes.substr(0, bytes.find('\n'));
    if (expected.size() > toolkit::kLongestFirstLine) {
        fuzzing::Require(!line);
        return 0;
    }
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    if (expected.compare(0, 3, byteOrderMark) == 0)
        expected.erase(0, 3);
    while (!expected.empty() && expected.back() == '\r')
        expected.pop_back();
    fuzzing::Require(line == expected);

    // A line that itself starts with a byte-order mark would lose it when
    // read back; no path the chooser offers starts so.
    if (line->compare(0, 3, byteOrderMark) == 0)
        return 0;
    toolkit::ReplaceWithLine(written, *line);
    fuzzing::Require(toolkit::ReadFirstLine(written) == line);
    return 0;
}
