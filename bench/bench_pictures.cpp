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

// Smooth noise in [0, 1): hashed values on a lattice `cell` pixels apart,
// blended between them, the way a surface's texture varies.
double LatticeNoise(int x, int y, int cell, std::uint32_t seed)
{
    const int cx = x / cell, cy = y / cell;
    const double fx = static_cast<double>(x % cell) / cell, fy = static_cast<double>(y % cell) / cell;
    auto at = [seed](int i, int j) {
        return (Hash(static_cast<std::uint32_t>(i) * 73856093u ^ static_cast<std::uint32_t>(j) * 19349663u ^ seed) &
                0xFFFF) / 65536.0;
    };
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = at(cx, cy) + (at(cx + 1, cy) - at(cx, cy)) * sx;
    const double bottom = at(cx, cy + 1) + (at(cx + 1, cy + 1) - at(cx, cy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Texture over several scales, in [-1, 1): foliage, grass, stone.
double Texture(int x, int y, std::uint32_t seed)
{
    double sum = 0, weight = 0, amplitude = 1;
    for (int cell = 64; cell >= 2; cell /= 2, amplitude *= 0.95) {
        sum += amplitude * (2 * LatticeNoise(x, y, cell, seed + static_cast<std::uint32_t>(cell)) - 1);
        weight += amplitude;
    }
    return sum / weight;
}

/// A picture whose every pixel `pixel(x, y, u, v)` gives, u and v being x
/// and y as fractions of the width and the height.
template <class Pixel>
QImage Painted(int width, int height, Pixel pixel)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const double v = static_cast<double>(y) / height;
        for (int x = 0; x < width; ++x)
            row[x] = pixel(x, y, static_cast<double>(x) / width, v);
    }
    return picture;
}

}  // namespace

void WritePhotoLikeJpeg(const std::string& path, int width, int height, bool progressive)
{
    const QImage picture = Painted(width, height, [width](int x, int y, double u, double v) {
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
        return qRgb(Clamp(r + texture + noise), Clamp(g + texture + noise), Clamp(b + noise));
    });
    tools::JpegOptions options;
    options.quality = 90;
    options.progressive = progressive;
    tools::WriteJpeg(path, picture, options);
}

void WriteCameraLikeJpeg(const std::string& path, int width, int height)
{
    const QImage picture = Painted(width, height, [width](int x, int y, double u, double v) {
        // A smooth sky over textured ground, a dark tree line between,
        // and what is left of sensor noise after a camera's own denoising.
        const double horizon = 0.5 + 0.06 * std::sin(u * 7.0) + 0.03 * std::sin(u * 23.0);
        const double noise = ((Hash(static_cast<std::uint32_t>(y * width + x)) & 7) - 3.5) * 1.2;
        double r, g, b;
        if (v < horizon - 0.08) {
            r = 120 + 80 * v;
            g = 160 + 60 * v;
            b = 235 - 50 * v;
        } else if (v < horizon) {
            const double leaf = 110 * Texture(x, y, 7);
            r = 40 + leaf;
            g = 70 + 1.3 * leaf;
            b = 35 + 0.6 * leaf;
        } else {
            const double grass = 140 * Texture(x, y, 11) * (0.4 + v);
            r = 90 + 70 * u + grass;
            g = 120 + 40 * v + 1.2 * grass;
            b = 50 + 20 * u + 0.5 * grass;
        }
        return qRgb(Clamp(r + noise), Clamp(g + noise), Clamp(b + noise));
    });
    tools::WriteJpeg(path, picture, {});
}

}  // namespace bench
