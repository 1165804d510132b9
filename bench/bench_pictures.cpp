#include "bench/bench_pictures.h"

#include "tools/jpeg_writer.h"

#include <QImage>
#include <cmath>
#include <cstdint>

namespace bench {
namespace {

// A small fixed hash: deterministic noise without the standard library's
// distributions, whose output varies between library versions.
std::uint32_t Hash(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

int Clamp(double value)
{
    return value < 0 ? 0 : value > 250 ? 250 : static_cast<int>(value);
}

}  // namespace

void WritePhotoLikeJpeg(const std::string& path, int width, int height, bool progressive)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const double v = static_cast<double>(y) / height;
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            // Sky over ground, a few hard-edged shapes, leaf-like texture.
            const bool ground = v > 0.55 + 0.08 * std::sin(u * 9.0);
            const double texture = 18.0 * std::sin(x * 0.31 + std::sin(y * 0.17) * 3.0) * std::cos(y * 0.23);
            const double noise = static_cast<double>(Hash(static_cast<std::uint32_t>(y * width + x)) & 31) - 16.0;
            double r = ground ? 60 + 90 * u : 110 + 100 * v;
            double g = ground ? 110 + 60 * v : 150 + 70 * v;
            double b = ground ? 40 + 30 * u : 220 - 60 * v;
            if ((x / 97 + y / 131) % 7 == 0) {
                r *= 0.5;
                g *= 0.6;
            }
            row[x] = qRgb(Clamp(r + texture + noise), Clamp(g + texture + noise), Clamp(b + noise));
        }
    }
    tools::JpegOptions options;
    options.quality = 90;
    options.progressive = progressive;
    tools::WriteJpeg(path, picture, options);
}

}  // namespace bench
