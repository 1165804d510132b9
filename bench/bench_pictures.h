#pragma once

#include <string>

namespace bench {

/// Writes a photo-like JPEG (smooth light, edges, fine texture and sensor
/// noise, quality 90) of the given size; the same every time.
void WritePhotoLikeJpeg(const std::string& path, int width, int height, bool progressive);

}  // namespace bench
