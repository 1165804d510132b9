#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace toolkit {

/// Pictures kept as their bare pixels, as the window's skin is compiled in:
/// reading one is a copy, with no decoder to run and no search for image
/// plugins before the window can appear. The bytes are a header of three
/// 32-bit little-endian numbers (width, height, and 0 for opaque pixels or
/// 1 for pixels with alpha), then the pixels as QImage keeps them in
/// Format_RGB32 or Format_ARGB32, row after row.
QByteArray PixelFileBytes(const QImage& picture);

/// The picture those bytes hold; a null image when they hold none.
QImage PictureFromPixelFile(const QByteArray& bytes);

/// The picture in the file or resource at `path`; a null image when there
/// is none or it holds none.
QImage LoadPixelFile(const QString& path);

}  // namespace toolkit
