#pragma once

#include <cstddef>

namespace toolkit {

/// The most of an Exif block that is kept for reading its orientation: the
/// first directory of every camera's block lies well inside it, and a block
/// that puts it further out is read as having none.
constexpr std::size_t kExifBytesKept = 4096;

/// The orientation tag (1 to 8) of an APP1 block's bytes, starting with its
/// "Exif\0\0" signature. A missing, damaged or forged block, or a value out
/// of range, gives 1: the picture as it is stored. Reads nothing past
/// `size`, and follows no offset more than once.
int ExifOrientation(const unsigned char* block, std::size_t size);

}  // namespace toolkit
