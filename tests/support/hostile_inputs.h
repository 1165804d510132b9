#pragma once

#include "tools/jpeg_writer.h"

#include <string>
#include <vector>

namespace testing_support {

/// A file that a player might hand the program, made by our own code.
struct HostileFile {
    std::string name;   ///< may hold a folder part, spaces and UTF-8
    std::string bytes;
};

/// A JPEG of the smooth test picture.
std::string JpegBytes(int width, int height, const tools::JpegOptions& options = {});

/// The JPEG with its frame header claiming another size; empty when it has
/// no frame header.
std::string WithDeclaredSize(std::string jpeg, int width, int height);

/// The payload of an APP1 block as cameras write it: "Exif\0\0", a TIFF
/// header in the given byte order and a first directory of three entries,
/// the orientation tag between two others.
std::string ExifBlock(int orientation, bool bigEndian = false);

/// The JPEG with an APP1 block of `payload` right after its start marker.
std::string WithApp1(std::string jpeg, const std::string& payload);

/// Exif blocks that are damaged or forged: each must read as orientation 1.
std::vector<HostileFile> HostileExifBlocks();

/// Every hostile picture, each a plain file whose name ends in ".jpg":
/// empty, text and PNG files; cut, damaged and forged JPEGs; every coding
/// that libjpeg takes; the sizes at the edges of the grid rule; a name with
/// spaces and non-ASCII letters.
std::vector<HostileFile> HostilePictures();

/// The one named; throws when there is none of that name.
HostileFile HostilePicture(const std::string& name);

/// Bombs: small files that would make an unbounded decoder spend seconds or
/// gigabytes.
/// A progressive greyscale picture of width x height pixels whose every
/// coefficient is zero, in `scans` valid scans (at most 883): one DC scan,
/// then successive-approximation scans of one AC coefficient each. Written
/// byte by byte, as no encoder makes that many scans quickly.
std::string ProgressiveScanBomb(int width, int height, int scans);
/// A baseline header claiming width x height with a restart marker due after
/// every MCU, followed by `garbage` bytes of noise and no restart marker:
/// decoding it raises a corrupt-data warning for every MCU.
std::string DamagedDataBomb(int width, int height, int garbage);

/// Writes every hostile picture into `folder` (made if missing), and beside
/// them the entries that are no plain file: a folder "x.jpg", a pipe
/// "pipe.jpg", a link "dangling.jpg" to nothing and a link "device.jpg" to
/// /dev/zero.
void WriteHostileFolder(const std::string& folder);

/// Names of the entries of WriteHostileFolder that are no plain file.
inline const char* const kFolderNamedJpg = "x.jpg";
inline const char* const kPipe = "pipe.jpg";
inline const char* const kDanglingLink = "dangling.jpg";
inline const char* const kDeviceLink = "device.jpg";

}  // namespace testing_support
