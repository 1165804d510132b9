#pragma once

#include <string>

namespace bench {

/// Writes a photo-like JPEG (smooth light, edges, fine texture and sensor
/// noise, quality 90) of the given size; the same every time.
void WritePhotoLikeJpeg(const std::string& path, int width, int height, bool progressive);

/// Writes a JPEG as a camera delivers one (smooth sky, textured ground and
/// foliage, the mild noise left after the camera's own processing, quality
/// 90); the same every time. WritePhotoLikeJpeg's noise is far heavier.
void WriteCameraLikeJpeg(const std::string& path, int width, int height);

}  // namespace bench
