// PNGs read by rows through libpng: every kind of PNG gives exactly what
// Qt's reader gave through every decode, damaged and cut files are refused
// exactly when Qt's whole decode fails, and the corner of a large PNG holds
// about the corner, not the picture.
#include "toolkit/jpeg_upright.h"
#include "toolkit/picture_reader.h"
#include "chooser/preview_fit.h"
#include "tests/support/failure_text.h"
#include "tests/support/hostile_formats.h"
#include "tests/support/resource_probe.h"
#include "tests/support/row_decodes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <csetjmp>
#include <functional>
#include <vector>

#include <png.h>

using namespace testing_support;

namespace {

/// A PNG to write: its kind and the raw bytes of each stored row.
struct PngRecipe {
    int width;
    int height;
    int colourType;
    int bitDepth;
    bool transparentColour = false;  ///< a tRNS chunk
    bool interlaced = false;
    bool gamma = false;             ///< a gAMA chunk, which Qt's reader leaves unapplied
    int exifOrientation = 0;        ///< an eXIf chunk with this orientation; 0 for none
    int compression = 6;
    std::function<void(int y, std::vector<unsigned char>& row)> fillRow;
};

void Append(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void Flush(png_structp) {}

// The only setjmp here: its locals are trivially destructible.
bool WriteChunksAndRows(png_structp png, png_infop info, const PngRecipe* recipe, std::vector<unsigned char>* row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_compression_level(png, recipe->compression);
    png_set_IHDR(png, info, static_cast<png_uint_32>(recipe->width), static_cast<png_uint_32>(recipe->height),
                 recipe->bitDepth, recipe->colourType, recipe->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (recipe->colourType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[16];
        png_byte alphas[8];
        for (int i = 0; i < 16; ++i)
            palette[i] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 13),
                          static_cast<png_byte>((i * 71) % 256)};
        for (int i = 0; i < 8; ++i)
            alphas[i] = static_cast<png_byte>(i * 36);
        png_set_PLTE(png, info, palette, 16);
        if (recipe->transparentColour)
            png_set_tRNS(png, info, alphas, 8, nullptr);
    } else if (recipe->transparentColour) {
        // Colours that the rows below hold somewhere.
        png_color_16 colour {};
        colour.gray = recipe->bitDepth == 16 ? 1000 : 1;
        colour.red = recipe->bitDepth == 16 ? 1000 : 10;
        colour.green = recipe->bitDepth == 16 ? 1000 + 9973 : 60;
        colour.blue = recipe->bitDepth == 16 ? 1000 + 2 * 9973 : 110;
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    if (recipe->gamma)
        png_set_gAMA(png, info, 0.7);
    if (recipe->exifOrientation != 0) {
        png_byte exif[] = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1,
                           0, static_cast<png_byte>(recipe->exifOrientation), 0, 0, 0, 0, 0, 0};
        png_set_eXIf_1(png, info, sizeof exif, exif);
    }
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < recipe->height; ++y) {
            recipe->fillRow(y, *row);
            png_write_row(png, row->data());
        }
    png_write_end(png, info);
    return true;
}

int Channels(int colourType)
{
    switch (colourType) {
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    default: return 1;
    }
}

std::string PngBytes(const PngRecipe& recipe)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, Append, Flush);
    std::vector<unsigned char> row(
        (static_cast<std::size_t>(recipe.width) * Channels(recipe.colourType) * recipe.bitDepth + 7) / 8);
    const bool written = WriteChunksAndRows(png, info, &recipe, &row);
    png_destroy_write_struct(&png, &info);
    EXPECT_TRUE(written);
    return bytes;
}

// Rows of 256 x 256 pixels whose samples take every value of their depth:
// at 16 bits each channel holds each of the 65536 values once.
PngRecipe Kind(int colourType, int bitDepth)
{
    PngRecipe recipe {256, 256, colourType, bitDepth, false, false, false, 0, 6, {}};
    const int channels = Channels(colourType);
    recipe.fillRow = [channels, bitDepth](int y, std::vector<unsigned char>& row) {
        const int width = static_cast<int>(row.size()) / (channels * std::max(bitDepth / 8, 1));
        if (bitDepth == 16) {
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < channels; ++c) {
                    const int value = (y * 256 + x + 9973 * c) & 0xFFFF;
                    const std::size_t at = (static_cast<std::size_t>(x) * channels + c) * 2;
                    row[at] = static_cast<unsigned char>(value >> 8);
                    row[at + 1] = static_cast<unsigned char>(value & 0xFF);
                }
        } else if (bitDepth == 8) {
            const int alpha = channels == 4 || channels == 2 ? channels - 1 : -1;
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < channels; ++c)
                    row[static_cast<std::size_t>(x) * channels + c] =
                        static_cast<unsigned char>(c == alpha ? x * 7 + y : x + 3 * y + 50 * c);
        } else {
            for (std::size_t i = 0; i < row.size(); ++i)
                row[i] = static_cast<unsigned char>(i * 37 + static_cast<std::size_t>(y) * 11);
        }
    };
    return recipe;
}

PngRecipe With(PngRecipe recipe, const std::function<void(PngRecipe&)>& change)
{
    change(recipe);
    return recipe;
}

void SeeThrough(PngRecipe& recipe)
{
    recipe.transparentColour = true;
}

// What the game made of a PNG before it was read by rows: Qt's decode,
// see-through parts laid over white, as 32-bit RGB.
QImage QtDecode(const std::string& bytes)
{
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage picture = reader.read();
    if (picture.isNull())
        return picture;
    picture.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            const auto blend = [alpha](int c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
            row[x] = qRgb(blend(qRed(row[x])), blend(qGreen(row[x])), blend(qBlue(row[x])));
        }
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(PngRows, EveryKindOfPngIsReadAsQtReadItThroughEveryDecode)
{
    TempFolder folder;
    struct Case {
        std::string name;
        PngRecipe recipe;
    };
    const Case cases[] = {
        {"rgb", Kind(PNG_COLOR_TYPE_RGB, 8)},
        {"rgba", Kind(PNG_COLOR_TYPE_RGB_ALPHA, 8)},
        {"grey", Kind(PNG_COLOR_TYPE_GRAY, 8)},
        {"grey and alpha", Kind(PNG_COLOR_TYPE_GRAY_ALPHA, 8)},
        {"grey of 1 bit", Kind(PNG_COLOR_TYPE_GRAY, 1)},
        {"grey of 2 bits, one see-through", With(Kind(PNG_COLOR_TYPE_GRAY, 2), SeeThrough)},
        {"grey of 4 bits", Kind(PNG_COLOR_TYPE_GRAY, 4)},
        {"grey, one see-through", With(Kind(PNG_COLOR_TYPE_GRAY, 8), SeeThrough)},
        {"rgb, one see-through", With(Kind(PNG_COLOR_TYPE_RGB, 8), SeeThrough)},
        {"palette", Kind(PNG_COLOR_TYPE_PALETTE, 4)},
        {"palette, partly see-through", With(Kind(PNG_COLOR_TYPE_PALETTE, 4), SeeThrough)},
        {"palette of 8 bits", With(Kind(PNG_COLOR_TYPE_PALETTE, 8), [](PngRecipe& s) {
             s.fillRow = [](int y, std::vector<unsigned char>& row) {
                 for (std::size_t x = 0; x < row.size(); ++x)
                     row[x] = static_cast<unsigned char>((x + static_cast<std::size_t>(y)) % 16);
             };
             s.transparentColour = true;
         })},
        {"grey of 16 bits", Kind(PNG_COLOR_TYPE_GRAY, 16)},
        {"grey of 16 bits, one see-through", With(Kind(PNG_COLOR_TYPE_GRAY, 16), SeeThrough)},
        {"grey and alpha of 16 bits", Kind(PNG_COLOR_TYPE_GRAY_ALPHA, 16)},
        {"rgb of 16 bits", Kind(PNG_COLOR_TYPE_RGB, 16)},
        {"rgba of 16 bits", Kind(PNG_COLOR_TYPE_RGB_ALPHA, 16)},
        {"with a gamma", With(Kind(PNG_COLOR_TYPE_RGB, 8), [](PngRecipe& s) { s.gamma = true; })},
        // PNGs were never turned by their eXIf chunk; they still are not.
        {"eXIf turning it", With(Kind(PNG_COLOR_TYPE_RGB, 8), [](PngRecipe& s) { s.exifOrientation = 6; })},
        // Interlaced pictures are still decoded whole.
        {"interlaced", With(Kind(PNG_COLOR_TYPE_RGB_ALPHA, 8), [](PngRecipe& s) { s.interlaced = true; })},
        {"interlaced, 16 bits", With(Kind(PNG_COLOR_TYPE_RGB, 16), [](PngRecipe& s) { s.interlaced = true; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = PngBytes(c.recipe);
        folder.Write("p.png", bytes);
        const std::string path = folder.File("p.png");
        const QImage expected = QtDecode(bytes);
        ASSERT_EQ(expected.size(), QSize(256, 256));
        ExpectEveryDecodeGives(path, "png", expected, chooser::PreviewSize);
    }

    // Qt's reader put the samples of a 16-bit colour PNG with a see-through
    // colour in the wrong places; they are where they belong now, and the
    // one pixel of that colour is white.
    QImage expected = QtDecode(PngBytes(Kind(PNG_COLOR_TYPE_RGB, 16)));
    expected.setPixel(1000 % 256, 1000 / 256, qRgb(255, 255, 255));
    folder.Write("p.png", PngBytes(With(Kind(PNG_COLOR_TYPE_RGB, 16), SeeThrough)));
    ExpectEveryDecodeGives(folder.File("p.png"), "png", expected, chooser::PreviewSize);
}

TEST(PngRows, DamagedAndCutFilesAreRefusedExactlyWhenQtsWholeDecodeFailed)
{
    TempFolder folder;
    PngRecipe recipe = Kind(PNG_COLOR_TYPE_RGB_ALPHA, 8);
    recipe.width = 40;
    recipe.height = 30;
    const std::string whole = PngBytes(recipe);
    std::vector<std::string> damaged;
    // Cut anywhere after the header chunk, and each byte past it changed.
    for (std::size_t length = 33; length < whole.size(); ++length)
        damaged.push_back(whole.substr(0, length));
    for (std::size_t at = 33; at < whole.size(); ++at) {
        std::string changed = whole;
        changed[at] = static_cast<char>(changed[at] ^ 0x41);
        damaged.push_back(changed);
    }
    int refused = 0;
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("damaged file " + std::to_string(i));
        folder.Write("d.png", damaged[i]);
        const std::string path = folder.File("d.png");
        if (ExpectRefusedExactlyWhenQtRefused(path, QtDecode(damaged[i]), chooser::PreviewSize))
            ++refused;
    }
    // Most damage is caught; only changes to what no decode checks pass.
    EXPECT_GT(refused, static_cast<int>(damaged.size()) * 3 / 4);
}

TEST(PngRows, TheBoundsAreKeptBeforeAnyPixelIsRead)
{
    TempFolder folder;
    struct Case {
        std::string name;
        int width;
        int height;
        int colourType;
        int bitDepth;
        bool refused;
    };
    // 16 bits a channel of colour take twice the bytes, so half the pixels.
    const Case cases[] = {
        {"rgb16 past half", 10000, 5001, PNG_COLOR_TYPE_RGB, 16, true},
        {"rgb16 at half", 10000, 5000, PNG_COLOR_TYPE_RGB, 16, false},
        {"grey16 at the most", 10000, 10000, PNG_COLOR_TYPE_GRAY, 16, false},
        {"grey16 past the most", 10001, 10000, PNG_COLOR_TYPE_GRAY, 16, true},
        {"side too long", 65501, 10, PNG_COLOR_TYPE_RGB, 8, true},
        {"side at the most", 65500, 10, PNG_COLOR_TYPE_GRAY, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The header of a picture this large and its first rows only: a
        // picture within the bounds is refused as cut, one past them by its size.
        PngRecipe recipe {c.width, 2, c.colourType, c.bitDepth, false, false, false, 0, 1,
                      [](int, std::vector<unsigned char>& row) { std::fill(row.begin(), row.end(), 0); }};
        folder.Write("b.png", WithPngSize(PngBytes(recipe), c.width, c.height));
        const std::string path = folder.File("b.png");
        const std::string expected = c.refused ? toolkit::TooManyPixelsText(c.width, c.height)
                                               : toolkit::UnreadablePictureText(path);
        ExpectEveryDecodeRefuses(path, expected, chooser::PreviewSize);
    }
}

TEST(PngRows, TheCornerOfALargePngHoldsAboutTheCorner)
{
    TempFolder folder;
    // 48 MB decoded whole; every row different, so that nothing is shared.
    PngRecipe recipe {4000, 3000, PNG_COLOR_TYPE_RGB, 8, false, false, false, 0, 1,
                  [](int y, std::vector<unsigned char>& row) {
                      for (std::size_t i = 0; i < row.size(); ++i)
                          row[i] = static_cast<unsigned char>(i / 3 + static_cast<std::size_t>(y));
                  }};
    folder.Write("large.png", PngBytes(recipe));
    const std::string path = folder.File("large.png");
    ResourceProbe probe;
    const QImage corner = toolkit::DecodeUprightTopLeft(path, 600, 400);
    const QImage scaled = toolkit::DecodeUprightScaled(path, {400, 300});
    const toolkit::JpegPreview preview = toolkit::DecodeUprightPreview(path, chooser::PreviewSize);
    ASSERT_EQ(corner.size(), QSize(600, 400));
    EXPECT_EQ(corner.pixel(599, 399), qRgb((599 + 399) & 0xFF, (599 + 399) & 0xFF, (599 + 399) & 0xFF));
    EXPECT_EQ(scaled.size(), QSize(400, 300));
    EXPECT_EQ(QSize(preview.width, preview.height), QSize(4000, 3000));
    if (probe.Valid()) {
        // The corner is under 1 MB; the whole picture would be 48.
        EXPECT_LT(probe.PeakGrowthMegabytes(), 8);
    }
}
