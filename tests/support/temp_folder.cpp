/*
 * Gives tests a folder of their own on disk, with helpers to fill it, read it back and list it.
 * The program's file writer is flushed before reading, listing and removal, so that writes still
 * in hand are neither missed nor land too late. ScopedCurrentDir is separate: it switches the
 * process's current directory and puts the old one back when it goes.
 */
#include "tests/support/temp_folder.h"
#include "toolkit/file_writer.h"

#include "tools/jpeg_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X characters in this string itself with a unique ending, so it
    // needs a buffer it can write to; the result is the folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "quiltara-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    toolkit::PlayerFileWriter().Flush();  // nothing lands in the folder while it goes
    std::error_code ignored;
    // Undo read-only marks so that everything can be removed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    // The loop above visits only what is inside the folder, so the folder's own permissions need
    // this call. Without write permission here its entries could not be deleted.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path file = File(name);
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are handed to
    // the system before Write returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const
{
    // The program hands its files to a writer of their own: what the folder
    // holds is what is there once those writes have landed.
    toolkit::PlayerFileWriter().Flush();
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Names(const std::string& folder)
{
    toolkit::PlayerFileWriter().Flush();  // the files the program has handed over are there
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so comparisons with a fixed list need the sort.
    std::sort(names.begin(), names.end());
    return names;
}

// Red runs from 0 to 255 across and green from 0 to 255 down: at width 900, x = 899 gives 899 *
// 255 / 899 = 255. The maximum with 1 avoids dividing by zero for a side of one pixel. Blue stays
// between 20 and 219.
QImage GradientPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / std::max(1, width - 1), y * 255 / std::max(1, height - 1),
                                        ((x + y) * 3) % 200 + 20));
    return picture;
}

void TempFolder::WritePicture(const std::string& name, int width, int height) const
{
    const std::filesystem::path file = File(name);
    std::filesystem::create_directories(file.parent_path());
    if (!tools::WriteJpeg(file.string(), GradientPicture(width, height)))
        throw std::runtime_error("cannot write " + file.string());
}

// The old directory is recorded in the initializer, before the body changes it. If the change
// throws, the destructor does not run and nothing needs restoring.
ScopedCurrentDir::ScopedCurrentDir(const std::string& folder)
    : previous_(std::filesystem::current_path().string())
{
    std::filesystem::current_path(folder);
}

ScopedCurrentDir::~ScopedCurrentDir()
{
    // A destructor must not throw, so an old directory that has since gone is passed over.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

}  // namespace testing_support
