/*
 * Writes and reads a raw picture format: three little-endian 32-bit words (width, height, alpha
 * flag), then the pixels row by row, four bytes each, without padding. Reading accepts only what
 * matches that layout exactly and otherwise gives a null picture.
 */
#include "toolkit/pixel_file.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace toolkit {
namespace {

constexpr int kHeaderBytes = 12;
constexpr quint32 kLargestSide = 4096;

}  // namespace

QByteArray PixelFileBytes(const QImage& picture)
{
    // The flag keeps the choice of format, so that a picture without alpha is read back as RGB32.
    // A null picture becomes a bare header with zero sides, which reads back as null.
    const bool alpha = picture.hasAlphaChannel();
    const QImage pixels = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int rowBytes = pixels.width() * 4;
    QByteArray bytes(kHeaderBytes + rowBytes * pixels.height(), Qt::Uninitialized);
    qToLittleEndian<quint32>(static_cast<quint32>(pixels.width()), bytes.data());
    qToLittleEndian<quint32>(static_cast<quint32>(pixels.height()), bytes.data() + 4);
    qToLittleEndian<quint32>(alpha ? 1 : 0, bytes.data() + 8);
    for (int y = 0; y < pixels.height(); ++y) {
        // Stored little-endian whatever the machine, as the header is.
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            qToLittleEndian<quint32>(row[x], bytes.data() + kHeaderBytes + y * rowBytes + x * 4);
    }
    return bytes;
}

QImage PictureFromPixelFile(const QByteArray& bytes)
{
    // Checked first, since the three header words are read without further bounds checks.
    if (bytes.size() < kHeaderBytes)
        return QImage();
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData());
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint32 alpha = qFromLittleEndian<quint32>(bytes.constData() + 8);
    // The sides are bounded before the product is formed, which keeps it small. A 2 x 3 picture
    // must be exactly 12 + 24 = 36 bytes, so the pixel loop cannot run past the end.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || alpha > 1
        || static_cast<qsizetype>(bytes.size()) != kHeaderBytes + static_cast<qsizetype>(width) * height * 4)
        return QImage();
    QImage picture(static_cast<int>(width), static_cast<int>(height),
                   alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QRgb opaque = alpha ? 0 : 0xFF000000u;  // RGB32 pixels must have full alpha
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Rows are found by the packed width, not by the picture's own line length.
        const char* in = bytes.constData() + kHeaderBytes + static_cast<qsizetype>(y) * width * 4;
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qFromLittleEndian<quint32>(in + x * 4) | opaque;
    }
    return picture;
}

QImage LoadPixelFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // A file that cannot be opened and one with bad contents both give a null picture, so callers
    // cannot tell them apart.
    return PictureFromPixelFile(file.readAll());
}

}  // namespace toolkit
