#include "toolkit/webp_decode.h"

#include "toolkit/area_average.h"
#include "toolkit/failure.h"
#include "toolkit/jpeg_guard.h"
#include "toolkit/nearest_stretch.h"
#include "toolkit/over_white.h"
#include "toolkit/picture_reader.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <webp/decode.h>

// What libwebp holds besides the pixels it outputs: a lossy picture (VP8,
// what cameras and photo tools write) is decoded a row of 16-pixel blocks at
// a time into buffers a few such rows high, so an area or a shrunk picture
// costs little more than itself. A lossless one (VP8L) refers back to any
// pixel decoded before, so libwebp holds the whole picture at 4 bytes a
// pixel while it decodes, whatever is output; so does a lossy picture's
// see-through plane, coded the lossless way, at 1 byte a pixel. A decode
// holds the compressed file whole, a header read its first 64 KB.

namespace toolkit {
namespace {

/// More than any WebP of the most pixels takes: what they take uncompressed.
constexpr std::int64_t kMaxFileBytes = kMaxDecodedPixels * 4;
/// What a header read takes of the file: the size comes first in an
/// extended file's header, and right after the container's in a simple one;
/// libwebp gives an extended file's size from what it has when its chunks
/// run on.
constexpr std::int64_t kHeaderBytes = 1 << 16;
/// A picture this small (4 MB decoded) is decoded whole before it is shrunk
/// or previewed, so that it gets the very pixels that averaging and the
/// nearest stretch give every other picture. A larger one is shrunk by
/// libwebp as it decodes: that too averages each target pixel's area, but
/// rounds in its own way and averages a lossy picture's colour planes
/// before they are turned into RGB; a preview made so is smoothed where the
/// nearest stretch would pick one pixel of each area.
constexpr std::int64_t kWholeDecodePixels = 1 << 20;

struct WebpFile {
    std::string bytes;
    QSize size;
    bool alpha = false;
};

// The file's bytes up to the end its RIFF header gives, or `most`; a file
// cut short gives what there is, which libwebp then refuses.
std::string ReadBytes(const std::string& path, std::int64_t most)
{
    const FileHandle file = OpenJpegFile(path);
    std::string bytes(12, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (bytes.size() < 12)
        return bytes;
    const std::int64_t riffEnd = std::int64_t {qFromLittleEndian<quint32>(bytes.data() + 4)} + 8;
    const auto end = static_cast<std::size_t>(std::min(riffEnd, most));
    // Grown as the bytes come rather than by what the header claims.
    while (bytes.size() < end) {
        const std::size_t had = bytes.size();
        bytes.resize(std::min(end, std::max<std::size_t>(had * 2, 1 << 16)));
        const std::size_t read = std::fread(bytes.data() + had, 1, bytes.size() - had, file.get());
        bytes.resize(had + read);
        if (read == 0)
            break;
    }
    return bytes;
}

// The file read (its first `most` bytes) and its header checked, before any
// pixel is allocated.
WebpFile OpenWebp(const std::string& path, std::int64_t most = kMaxFileBytes)
{
    WebpFile file;
    file.bytes = ReadBytes(path, most);
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size(), &features) !=
            VP8_STATUS_OK ||
        features.has_animation || features.width <= 0 || features.height <= 0)
        throw Failure(UnreadablePictureText(path));
    CheckDecodedSize(QSize(features.width, features.height), 32);
    file.size = QSize(features.width, features.height);
    file.alpha = features.has_alpha != 0;
    return file;
}

// Runs the decode `config` asks for straight into a picture of `size`, and
// makes it opaque.
QImage Decode(const WebpFile& file, const std::string& path, WebPDecoderConfig& config, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    if (picture.isNull())
        throw Failure(UnreadablePictureText(path));
    // Format_ARGB32 keeps each pixel as one native 32-bit word.
    config.output.colorspace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? MODE_BGRA : MODE_ARGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = picture.bits();
    config.output.u.RGBA.stride = static_cast<int>(picture.bytesPerLine());
    config.output.u.RGBA.size = static_cast<std::size_t>(picture.sizeInBytes());
    const VP8StatusCode status =
        WebPDecode(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size(), &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK)
        throw Failure(UnreadablePictureText(path));
    if (file.alpha)
        LayOverWhite(picture);
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

WebPDecoderConfig NewConfig(const std::string& path)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        throw Failure(UnreadablePictureText(path));
    return config;
}

// `area`, within the picture and not empty.
QImage DecodeCrop(const WebpFile& file, const std::string& path, QRect area)
{
    WebPDecoderConfig config = NewConfig(path);
    // libwebp starts a crop at even coordinates, where the samples of a lossy
    // picture's colour planes start: the odd ones are cut off afterwards.
    const QRect even(QPoint(area.left() & ~1, area.top() & ~1), area.bottomRight());
    if (even.size() != file.size) {
        config.options.use_cropping = 1;
        config.options.crop_left = even.left();
        config.options.crop_top = even.top();
        config.options.crop_width = even.width();
        config.options.crop_height = even.height();
    }
    const QImage picture = Decode(file, path, config, even.size());
    return even == area ? picture : picture.copy(area.translated(-even.topLeft()));
}

// The whole picture shrunk to `size`, no larger than it either way.
QImage DecodeShrunk(const WebpFile& file, const std::string& path, QSize size)
{
    WebPDecoderConfig config = NewConfig(path);
    config.options.use_scaling = 1;
    config.options.scaled_width = size.width();
    config.options.scaled_height = size.height();
    return Decode(file, path, config, size);
}

QImage DecodeWhole(const WebpFile& file, const std::string& path)
{
    return DecodeCrop(file, path, QRect(QPoint(0, 0), file.size));
}

bool DecodedWhole(const WebpFile& file)
{
    return std::int64_t {file.size.width()} * file.size.height() <= kWholeDecodePixels;
}

}  // namespace

bool IsAnimatedWebp(const std::string& path)
{
    int error = 0;
    const FileHandle file = OpenForReading(path, FileKind::AnyButFolder, error);
    // "RIFF", its size, "WEBP", then a "VP8X" chunk's header and its flags.
    unsigned char head[21] = {};
    if (!file || std::fread(head, 1, sizeof head, file.get()) != sizeof head)
        return false;
    constexpr unsigned char kAnimationFlag = 0x02;
    return std::memcmp(head + 12, "VP8X", 4) == 0 && (head[20] & kAnimationFlag) != 0;
}

JpegHeader ReadWebpHeader(const std::string& path)
{
    const WebpFile file = OpenWebp(path, kHeaderBytes);
    JpegHeader header;
    header.width = file.size.width();
    header.height = file.size.height();
    header.components = 3;
    return header;
}

QImage DecodeWebpArea(const std::string& path, QRect area)
{
    const WebpFile file = OpenWebp(path);
    const QRect clipped = area & QRect(QPoint(0, 0), file.size);
    if (clipped.isEmpty())
        return QImage();
    return DecodeCrop(file, path, clipped);
}

QImage DecodeWebpScaled(const std::string& path, QSize size)
{
    const WebpFile file = OpenWebp(path);
    const QSize target = size.boundedTo(file.size).expandedTo(QSize(0, 0));
    if (target.isEmpty())
        return QImage();
    if (target != file.size && !DecodedWhole(file))
        return DecodeShrunk(file, path, target);
    const QImage whole = DecodeWhole(file, path);
    AreaAverager averager(whole.size(), target);
    for (int y = 0; y < whole.height(); ++y)
        averager.AddRow(reinterpret_cast<const QRgb*>(whole.constScanLine(y)));
    return averager.Result();
}

JpegPreview DecodeWebpPreview(const std::string& path, PreviewSizeRule sizeFor)
{
    const WebpFile file = OpenWebp(path);
    JpegPreview result;
    result.width = file.size.width();
    result.height = file.size.height();
    const QSize size = sizeFor(result.width, result.height);
    const bool shrinks = size.width() <= result.width && size.height() <= result.height && size != file.size;
    if (size.isEmpty())
        return result;
    if (shrinks && !DecodedWhole(file))
        result.preview = DecodeShrunk(file, path, size);
    else
        result.preview = StretchNearest(DecodeWhole(file, path), size);
    return result;
}

}  // namespace toolkit
