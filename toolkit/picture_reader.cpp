#include "toolkit/picture_reader.h"

#include "toolkit/area_average.h"
#include "toolkit/failure.h"
#include "toolkit/jpeg_guard.h"
#include "toolkit/nearest_stretch.h"
#include "toolkit/open_file.h"
#include "toolkit/over_white.h"
#include "toolkit/png_rows.h"
#include "toolkit/row_picture.h"
#include "toolkit/tiff_rows.h"
#include "toolkit/webp_decode.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <memory>

namespace toolkit {
namespace {

/// The decoded bytes that a picture may take in the reader's own format
/// before it is brought to 32 bits: a picture of the most pixels at 32 bits,
/// so that one of 16 bits a channel may have half as many.
constexpr std::int64_t kMaxDecodedBytes = kMaxDecodedPixels * 4;
/// The same bound given to Qt's reader as its allocation limit, in
/// megabytes, in case its own header read and its decode disagree.
constexpr int kAllocationLimitMb = static_cast<int>((kMaxDecodedBytes + (1 << 20) - 1) >> 20);

constexpr int kMaxSide = 65500;

struct Signature {
    const char* format;
    std::size_t offset;
    const char* bytes;
    std::size_t length;
};

// What each format's files start with; WebP's RIFF container names its
// kind at byte 8.
const Signature kSignatures[] = {
    {"png", 0, "\x89PNG\r\n\x1a\n", 8},
    {"gif", 0, "GIF87a", 6},
    {"gif", 0, "GIF89a", 6},
    {"bmp", 0, "BM", 2},
    {"tiff", 0, "II*\0", 4},
    {"tiff", 0, "MM\0*", 4},
    {"webp", 8, "WEBP", 4},
};

void CheckBmpLength(const std::string& path, QFile& file);

/// A reader of the file, opened as the JPEG decodes open theirs: a folder
/// or a file that cannot be opened is refused with the same message, and a
/// pipe never makes it wait.
struct OpenReader {
    FileHandle handle;
    QFile file;
    QImageReader reader;

    OpenReader(const std::string& path, const std::string& format) : handle(OpenJpegFile(path))
    {
        if (!file.open(handle.get(), QIODevice::ReadOnly))
            throw Failure(UnreadablePictureText(path));
        reader.setDevice(&file);
        reader.setFormat(QByteArray::fromStdString(format));
        reader.setAutoTransform(true);
        reader.setAllocationLimit(kAllocationLimitMb);
        if (format == "bmp")
            CheckBmpLength(path, file);
    }
};

bool TurnsQuarter(QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

// The stored size, refused when it is unknown or its pixels would pass the
// bound; read from the header, before any pixel is allocated.
QSize CheckedSize(QImageReader& reader, const std::string& path)
{
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        throw Failure(UnreadablePictureText(path));
    const QImage::Format format = reader.imageFormat();
    CheckDecodedSize(stored, format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel());
    return stored;
}

// Qt's reader leaves the rows of a BMP cut short as they were allocated:
// such a file is refused by the size its own header gives.
void CheckBmpLength(const std::string& path, QFile& file)
{
    const QByteArray head = file.peek(6);
    if (head.size() < 6)
        return;
    const auto byte = [&](int i) { return static_cast<qint64>(static_cast<unsigned char>(head[i])); };
    const qint64 declared = byte(2) | byte(3) << 8 | byte(4) << 16 | byte(5) << 24;
    if (file.size() < declared)
        throw Failure(UnreadablePictureText(path));
}

QSize UprightSizeOf(QImageReader& reader, QSize stored)
{
    return TurnsQuarter(reader.transformation()) ? stored.transposed() : stored;
}

void ToRgb32(QImage& picture)
{
    if (picture.hasAlphaChannel())
        LayOverWhite(picture);
    else
        picture.convertTo(QImage::Format_RGB32);
}

// The first frame, upright, clipped to `area` when the reader can clip
// without turning.
QImage ReadUpright(OpenReader& open, const std::string& path, QRect area)
{
    QImageReader& reader = open.reader;
    const QSize stored = CheckedSize(reader, path);
    const QRect upright = area & QRect(QPoint(0, 0), UprightSizeOf(reader, stored));
    if (upright.isEmpty())
        return QImage();
    const bool clip = reader.transformation() == QImageIOHandler::TransformationNone &&
                      upright != QRect(QPoint(0, 0), stored);
    if (clip)
        reader.setClipRect(upright);
    QImage picture = reader.read();
    if (picture.isNull())
        throw Failure(UnreadablePictureText(path));
    if (!clip && picture.rect() != upright) {
        if (picture.size() != UprightSizeOf(reader, stored))
            throw Failure(UnreadablePictureText(path));
        picture = picture.copy(upright);
    }
    ToRgb32(picture);
    return picture;
}

// A PNG or TIFF read a row at a time, holding only what is made of it;
// nothing for the kinds that Qt's reader decodes whole: an interlaced PNG
// (no row is final before the last pass), a TIFF of an uncommon kind, and
// the other formats.
std::unique_ptr<RowSource> RowsOf(const std::string& path, const std::string& format)
{
    if (format == "png") {
        auto png = std::make_unique<PngRows>(path);
        if (!png->Interlaced())
            return png;
    } else if (format == "tiff") {
        auto tiff = std::make_unique<TiffRows>(path);
        if (tiff->Common())
            return tiff;
    }
    return nullptr;
}

// A still WebP goes to libwebp, which outputs only what is asked for; an
// animation to Qt's reader, for its first frame.
bool ByLibwebp(const std::string& path, const std::string& format)
{
    return format == "webp" && !IsAnimatedWebp(path);
}

}  // namespace

std::string OtherPictureFormat(const std::string& path)
{
    int error = 0;
    const FileHandle file = OpenForReading(path, FileKind::PlainOnly, error);
    if (!file)
        return {};
    char head[12] = {};  // the longest signature's end
    const std::size_t read = std::fread(head, 1, sizeof head, file.get());
    for (const Signature& s : kSignatures)
        if (read >= s.offset + s.length && std::memcmp(head + s.offset, s.bytes, s.length) == 0 &&
            (std::strcmp(s.format, "webp") != 0 || std::memcmp(head, "RIFF", 4) == 0))
            return s.format;
    return {};
}

std::string TooManyPixelsText(int width, int height)
{
    return "This picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels is too large: the game plays pictures of up to 100 megapixels";
}

std::string UnreadablePictureText(const std::string& path)
{
    return "The picture \"" + ExpandFileName(path) + "\" is damaged or cannot be read";
}

void CheckDecodedSize(QSize stored, int bitsPerPixel)
{
    const std::int64_t pixels = std::int64_t {stored.width()} * stored.height();
    const int depth = std::max(bitsPerPixel, 32);
    // No side longer than a JPEG's can be, so that every picture keeps the
    // sizes the rest of the game was made for.
    if (pixels > kMaxDecodedPixels || pixels * (depth / 8) > kMaxDecodedBytes || stored.width() > kMaxSide ||
        stored.height() > kMaxSide)
        throw Failure(TooManyPixelsText(stored.width(), stored.height()));
}

JpegHeader ReadOtherHeader(const std::string& path, const std::string& format)
{
    if (ByLibwebp(path, format))
        return ReadWebpHeader(path);
    OpenReader open(path, format);
    const QSize upright = UprightSizeOf(open.reader, CheckedSize(open.reader, path));
    JpegHeader header;
    header.width = upright.width();
    header.height = upright.height();
    header.components = 3;
    return header;
}

QImage DecodeOtherArea(const std::string& path, const std::string& format, QRect area)
{
    if (const std::unique_ptr<RowSource> rows = RowsOf(path, format))
        return DecodeRowsArea(*rows, path, area);
    if (ByLibwebp(path, format))
        return DecodeWebpArea(path, area);
    OpenReader open(path, format);
    return ReadUpright(open, path, area);
}

QImage DecodeOtherScaled(const std::string& path, const std::string& format, QSize size)
{
    if (const std::unique_ptr<RowSource> rows = RowsOf(path, format))
        return DecodeRowsScaled(*rows, size);
    if (ByLibwebp(path, format))
        return DecodeWebpScaled(path, size);
    const QImage whole = DecodeOtherArea(path, format, QRect(0, 0, INT_MAX, INT_MAX));
    const QSize target = size.boundedTo(whole.size()).expandedTo(QSize(0, 0));
    if (target.isEmpty())
        return QImage();
    AreaAverager averager(whole.size(), target);
    for (int y = 0; y < whole.height(); ++y)
        averager.AddRow(reinterpret_cast<const QRgb*>(whole.constScanLine(y)));
    return averager.Result();
}

JpegPreview DecodeOtherPreview(const std::string& path, const std::string& format, PreviewSizeRule sizeFor)
{
    if (const std::unique_ptr<RowSource> rows = RowsOf(path, format))
        return DecodeRowsPreview(*rows, sizeFor);
    if (ByLibwebp(path, format))
        return DecodeWebpPreview(path, sizeFor);
    const QImage whole = DecodeOtherArea(path, format, QRect(0, 0, INT_MAX, INT_MAX));
    JpegPreview result;
    result.width = whole.width();
    result.height = whole.height();
    result.preview = StretchNearest(whole, sizeFor(whole.width(), whole.height()));
    return result;
}

}  // namespace toolkit
