// TIFFs read by rows through libtiff: the common kinds give exactly what
// Qt's reader gave through every decode and go by rows, the rest are still
// left to Qt's reader, damaged and cut files are refused exactly when Qt's
// whole decode fails, and the corner of a large TIFF holds about the corner.
#include "toolkit/jpeg_upright.h"
#include "toolkit/over_white.h"
#include "toolkit/picture_reader.h"
#include "toolkit/tiff_rows.h"
#include "chooser/preview_fit.h"
#include "tests/support/failure_text.h"
#include "tests/support/resource_probe.h"
#include "tests/support/row_decodes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QImageReader>

#include <cstring>
#include <functional>
#include <vector>

#include <tiffio.h>

using namespace testing_support;

namespace {

/// A TIFF to write with libtiff: its kind and each stored sample.
struct TiffRecipe {
    // The shared decode checks expect 256 x 256, and that size also lets the 16-bit samples run
    // through all their values.
    int width = 256;
    int height = 256;
    int photometric = PHOTOMETRIC_RGB;
    int samples = 3;
    int bits = 8;
    int extra = -1;  ///< the one extra sample's kind; -1 for none
    int compression = COMPRESSION_NONE;
    int orientation = 0;  ///< 0: no Orientation tag
    bool tiled = false;
    bool planar = false;
    // At 256 rows this makes 16 strips. WriteTiff does not use it for tiled files.
    int rowsPerStrip = 16;
};

// Samples that take every value of their depth: at 16 bits each channel
// holds each of the 65536 values once over 256 x 256 pixels. Associated
// colours stay within their alpha.
int SampleAt(const TiffRecipe& s, int x, int y, int c)
{
    // Pixel (1, 2) of channel 1 gets 2 * 256 + 1 + 9973 = 10486. The offset of 9973 keeps the
    // channels apart. The extra sample of a 16-bit recipe is such a ramp too, as this returns
    // before the alpha below.
    if (s.bits == 16)
        return (y * 256 + x + 9973 * c) & 0xFFFF;
    const int alpha = (x * 7 + y) & 0xFF;
    // The extra sample is stored last, after the colours.
    if (s.extra >= 0 && c == s.samples - 1)
        return alpha;
    const int value = (x + 3 * y + 50 * c) & 0xFF;
    // Associated colours are stored already multiplied by alpha. At (10, 20) alpha is 90 and
    // channel 1 is 10 + 60 + 50 = 120, stored as 120 * 90 / 255 = 42, which cannot exceed the
    // alpha.
    return s.extra == EXTRASAMPLE_ASSOCALPHA ? value * alpha / 255 : value;
}

// Writes the recipe's samples as tiles or as scanlines. The tags go first, because libtiff needs
// the layout before it accepts pixels. A failed open ends this function only, not the calling
// test, since ASSERT_NE just returns from where it stands.
void WriteTiff(const std::string& path, const TiffRecipe& s)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tiff, nullptr);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, s.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, s.height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, s.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, s.samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, s.photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, s.planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, s.compression);
    if (s.extra >= 0) {
        const std::uint16_t extra = static_cast<std::uint16_t>(s.extra);
        // This tag takes a count and a pointer to 16-bit kinds, so the recipe's int is narrowed
        // into a variable of that type first.
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    // With 0 the tag is left out, so that readers fall back on the default, top left.
    if (s.orientation != 0)
        TIFFSetField(tiff, TIFFTAG_ORIENTATION, s.orientation);
    const int bytes = s.bits / 8;
    // The buffer holds the samples of a pixel side by side, so a tiled recipe must leave `planar`
    // false. Sides that are multiples of 64 fill their tiles exactly: 256 x 256 makes 4 x 4 of
    // them.
    if (s.tiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 64);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, 64);
        std::vector<unsigned char> tile(static_cast<std::size_t>(64 * 64 * s.samples * bytes));
        for (int ty = 0; ty < s.height; ty += 64)
            for (int tx = 0; tx < s.width; tx += 64) {
                for (int y = 0; y < 64; ++y)
                    for (int x = 0; x < 64; ++x)
                        for (int c = 0; c < s.samples; ++c) {
                            const std::uint16_t v = static_cast<std::uint16_t>(SampleAt(s, tx + x, ty + y, c));
                            // Pixel (2, 1) of a tile, channel 1 of 3 at 8 bits, lands at (64 + 2)
                            // * 3 + 1 = byte 199.
                            const std::size_t at = static_cast<std::size_t>((y * 64 + x) * s.samples + c) * bytes;
                            // libtiff takes 16-bit samples in the machine's own byte order, so the
                            // value is copied as it lies in memory.
                            if (bytes == 2)
                                std::memcpy(&tile[at], &v, 2);
                            else
                                tile[at] = static_cast<unsigned char>(v);
                        }
                TIFFWriteTile(tiff, tile.data(), static_cast<std::uint32_t>(tx), static_cast<std::uint32_t>(ty), 0, 0);
            }
        TIFFClose(tiff);
        return;
    }
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, s.rowsPerStrip);
    // With separate planes a scanline holds one sample a pixel, otherwise all of them.
    const int perRow = s.planar ? 1 : s.samples;
    std::vector<unsigned char> row(static_cast<std::size_t>(s.width * perRow * bytes));
    // Planes are written one after the other, each from top to bottom, because compressed strips
    // have to be filled in row order. Side-by-side samples make a single pass, in which libtiff
    // ignores the plane number.
    for (int plane = 0; plane < (s.planar ? s.samples : 1); ++plane)
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x)
                for (int i = 0; i < perRow; ++i) {
                    const std::uint16_t v = static_cast<std::uint16_t>(SampleAt(s, x, y, s.planar ? plane : i));
                    const std::size_t at = static_cast<std::size_t>(x * perRow + i) * bytes;
                    if (bytes == 2)
                        std::memcpy(&row[at], &v, 2);
                    else
                        row[at] = static_cast<unsigned char>(v);
                }
            TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), static_cast<std::uint16_t>(plane));
        }
    // Closing writes the last strip and then the directory, which therefore comes after the
    // pixels.
    TIFFClose(tiff);
}

// Works on its own copy, so a recipe passed in by name stays as it was, and calls can be nested
// inside a table of cases.
TiffRecipe With(TiffRecipe recipe, const std::function<void(TiffRecipe&)>& change)
{
    change(recipe);
    return recipe;
}

// Size, strips, compression and orientation keep their defaults; With changes those.
TiffRecipe Kind(int photometric, int samples, int bits, int extra = -1)
{
    TiffRecipe recipe;
    recipe.photometric = photometric;
    recipe.samples = samples;
    recipe.bits = bits;
    recipe.extra = extra;
    return recipe;
}

// What the game made of a TIFF before it was read by rows: Qt's decode,
// turned upright, see-through parts laid over white, as 32-bit RGB.
QImage QtDecode(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path), "tiff");
    // Qt's reader applies the Orientation tag only when asked to. The decodes under test give
    // upright pictures, so the reference must be upright too.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    // The null picture is passed on as it is: it is how callers learn that Qt refused the file.
    if (picture.isNull())
        return picture;
    // Same compares formats as well as pixels, so an opaque picture in another format has to be
    // converted before it can serve as the reference.
    if (picture.hasAlphaChannel())
        toolkit::LayOverWhite(picture);
    else
        picture.convertTo(QImage::Format_RGB32);
    return picture;
}

// An uncompressed 8-bit RGB TIFF laid out as cameras write it: the
// directory first, then the rows in strips of `rowsPerStrip`, so that
// cutting it cuts the rows and leaves the directory whole. Only the first
// `rowsWritten` rows are there when it is not -1.
std::string DirectoryFirstTiff(int width, int height, int rowsPerStrip, int rowsWritten = -1)
{
    // Writes the lowest byte first, as the "II" at the start of the file promises: 8 in four bytes
    // becomes 08 00 00 00.
    const auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    // Rounded up, so that a short last strip counts: 30 rows in strips of 4 make (30 + 3) / 4 = 8
    // strips, the last of 2 rows.
    const int strips = (height + rowsPerStrip - 1) / rowsPerStrip;
    const std::uint32_t rowBytes = static_cast<std::uint32_t>(width) * 3;
    constexpr std::uint32_t kEntries = 10;
    // The header takes 8 bytes, the entry count 2, the ten entries 12 each and the offset of the
    // next directory 4, which puts the bit depths at 134. For 8 strips the offsets then start at
    // 140, the byte counts at 172 and the rows at 204.
    const std::uint32_t bitsAt = 8 + 2 + kEntries * 12 + 4;
    const std::uint32_t offsetsAt = bitsAt + 6;
    const std::uint32_t countsAt = offsetsAt + 4 * static_cast<std::uint32_t>(strips);
    const std::uint32_t dataAt = countsAt + 4 * static_cast<std::uint32_t>(strips);
    // Each entry is a tag, a type (3 for 16 bits, 4 for 32), a count and a value, in rising order
    // of tag as TIFF requires. Values of more than four bytes are replaced by their offset. The
    // two strip tables are always given by offset, so a picture needs at least two strips: a
    // single strip's value would have to stand in the entry itself.
    const std::uint32_t entries[kEntries][4] = {
        {256, 4, 1, static_cast<std::uint32_t>(width)},
        {257, 4, 1, static_cast<std::uint32_t>(height)},
        {258, 3, 3, bitsAt},
        {259, 3, 1, 1},  // no compression
        {262, 3, 1, 2},  // RGB
        {273, 4, static_cast<std::uint32_t>(strips), offsetsAt},
        {277, 3, 1, 3},
        {278, 4, 1, static_cast<std::uint32_t>(rowsPerStrip)},
        {279, 4, static_cast<std::uint32_t>(strips), countsAt},
        {284, 3, 1, 1},  // samples side by side
    };
    // The explicit length keeps the NUL, the high byte of the 42 written as '*'.
    std::string out("II*\0", 4);
    put(out, 8, 4);
    put(out, kEntries, 2);
    for (const auto& e : entries) {
        put(out, e[0], 2);
        put(out, e[1], 2);
        put(out, e[2], 4);
        put(out, e[3], 4);
    }
    // A next-directory offset of 0 ends the chain: the file holds one picture.
    put(out, 0, 4);
    for (int i = 0; i < 3; ++i)
        put(out, 8, 2);
    // For 40 pixels a row and 4 rows a strip, strip 1 starts at 204 + 4 * 120 = 684.
    for (int i = 0; i < strips; ++i)
        put(out, dataAt + static_cast<std::uint32_t>(i * rowsPerStrip) * rowBytes, 4);
    // The last strip of 30 rows counts only its 2 remaining rows, 240 bytes.
    for (int i = 0; i < strips; ++i)
        put(out, static_cast<std::uint32_t>(std::min(rowsPerStrip, height - i * rowsPerStrip)) * rowBytes, 4);
    // Leaving rows out shortens the data only; the directory and both strip tables still describe
    // the full height.
    for (int y = 0; y < (rowsWritten < 0 ? height : rowsWritten); ++y)
        for (std::uint32_t i = 0; i < rowBytes; ++i)
            out.push_back(static_cast<char>(i * 7 + static_cast<std::uint32_t>(y) * 13));
    return out;
}

}  // namespace

TEST(TiffRows, EveryKindOfTiffIsReadAsQtReadItThroughEveryDecode)
{
    TempFolder folder;
    struct Case {
        std::string name;
        TiffRecipe recipe;
        bool byRows;
    };
    const auto lzw = [](TiffRecipe& s) { s.compression = COMPRESSION_LZW; };
    const auto deflate = [](TiffRecipe& s) { s.compression = COMPRESSION_ADOBE_DEFLATE; };
    // `byRows` records which reader should take the file, so a kind that quietly moved from one to
    // the other fails even if its pixels still agree.
    const Case cases[] = {
        {"rgb", Kind(PHOTOMETRIC_RGB, 3, 8), true},
        {"rgb, lzw", With(Kind(PHOTOMETRIC_RGB, 3, 8), lzw), true},
        {"rgb, deflate, one strip", With(Kind(PHOTOMETRIC_RGB, 3, 8), [](TiffRecipe& s) {
             s.compression = COMPRESSION_ADOBE_DEFLATE;
             s.rowsPerStrip = 256;
         }), true},
        {"rgba", With(Kind(PHOTOMETRIC_RGB, 4, 8, EXTRASAMPLE_UNASSALPHA), lzw), true},
        {"rgba associated", Kind(PHOTOMETRIC_RGB, 4, 8, EXTRASAMPLE_ASSOCALPHA), true},
        {"grey", With(Kind(PHOTOMETRIC_MINISBLACK, 1, 8), deflate), true},
        {"grey from white", Kind(PHOTOMETRIC_MINISWHITE, 1, 8), true},
        {"grey and alpha", Kind(PHOTOMETRIC_MINISBLACK, 2, 8, EXTRASAMPLE_UNASSALPHA), true},
        {"grey from white and alpha", Kind(PHOTOMETRIC_MINISWHITE, 2, 8, EXTRASAMPLE_ASSOCALPHA), true},
        {"rgb of 16 bits", With(Kind(PHOTOMETRIC_RGB, 3, 16), lzw), true},
        {"rgba of 16 bits", Kind(PHOTOMETRIC_RGB, 4, 16, EXTRASAMPLE_UNASSALPHA), true},
        {"grey of 16 bits", Kind(PHOTOMETRIC_MINISBLACK, 1, 16), true},
        {"grey from white of 16 bits", Kind(PHOTOMETRIC_MINISWHITE, 1, 16), true},
        {"grey and alpha of 16 bits", Kind(PHOTOMETRIC_MINISBLACK, 2, 16, EXTRASAMPLE_UNASSALPHA), true},
        {"turned a quarter", With(Kind(PHOTOMETRIC_RGB, 3, 8), [](TiffRecipe& s) { s.orientation = 6; }), true},
        {"grey, turned a quarter the other way and mirrored",
         With(Kind(PHOTOMETRIC_MINISBLACK, 1, 8), [](TiffRecipe& s) { s.orientation = 7; }), true},
        {"rgba, upside down", With(Kind(PHOTOMETRIC_RGB, 4, 8, EXTRASAMPLE_UNASSALPHA), [](TiffRecipe& s) {
             // Orientation 3 stores the picture turned by 180 degrees, so the first row shown is
             // the last one stored.
             s.orientation = 3;
         }), true},
        // Still decoded whole by Qt's reader.
        {"tiled", With(Kind(PHOTOMETRIC_RGB, 3, 8), [](TiffRecipe& s) { s.tiled = true; }), false},
        {"planes", With(Kind(PHOTOMETRIC_RGB, 3, 8), [](TiffRecipe& s) { s.planar = true; }), false},
        {"rgb and an unspecified sample", Kind(PHOTOMETRIC_RGB, 4, 8, EXTRASAMPLE_UNSPECIFIED), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File("t.tif");
        WriteTiff(path, c.recipe);
        // Checked apart from the pixels: a file left to Qt's reader would match Qt's decode anyway
        // and prove nothing about reading by rows.
        EXPECT_EQ(toolkit::TiffRows(path).Common(), c.byRows);
        const QImage expected = QtDecode(path);
        // The areas in the shared checks are worked out for 256 x 256, so a reference of another
        // size, or a null one, ends the test here.
        ASSERT_EQ(expected.size(), QSize(256, 256));
        ExpectEveryDecodeGives(path, "tiff", expected, chooser::PreviewSize);
    }

    // Qt's reader divides 16-bit associated alpha out in steps whose rounding
    // depends on the width converted at once (a band of it can differ from
    // the whole by one), so that kind is left to it, whole.
    const std::string path = folder.File("t.tif");
    WriteTiff(path, Kind(PHOTOMETRIC_RGB, 4, 16, EXTRASAMPLE_ASSOCALPHA));
    EXPECT_FALSE(toolkit::TiffRows(path).Common());
    // The area is larger than the picture, so this compares all of it.
    EXPECT_TRUE(Same(toolkit::DecodeUprightTopLeft(path, 5000, 5000), QtDecode(path)));
}

TEST(TiffRows, DamagedAndCutFilesAreRefusedExactlyWhenQtsWholeDecodeFailed)
{
    TempFolder folder;
    std::vector<std::string> damaged;
    // Cut anywhere in the rows of a file whose directory comes first.
    const std::string whole = DirectoryFirstTiff(40, 30, 4);
    // The whole file has 204 + 3600 = 3804 bytes. The shortest cut, at 300, keeps the directory
    // and 96 bytes of the first row; steps of 37 up to 3778 give 95 cut files.
    for (std::size_t length = 300; length < whole.size(); length += 37)
        damaged.push_back(whole.substr(0, length));
    // Marks where the cut files end in the list, so that their refusals can be counted separately
    // below.
    const std::size_t cuts = damaged.size();
    // Bytes changed in the strips of a compressed file, its directory kept.
    TiffRecipe recipe = With(Kind(PHOTOMETRIC_RGB, 3, 8), [](TiffRecipe& s) { s.compression = COMPRESSION_LZW; });
    // 40 x 30 fits inside the 50 x 50 corner that the shared check compares with Qt's whole
    // picture.
    recipe.width = 40;
    recipe.height = 30;
    WriteTiff(folder.File("lzw.tif"), recipe);
    const std::string lzw = folder.Read("lzw.tif");
    // Starts after the 8-byte header and changes one byte in each copy, at most 91 copies in all.
    for (std::size_t at = 8; at < 1000 && at < lzw.size(); at += 11) {
        std::string changed = lzw;
        // Flipping two bits ensures that the byte really differs from what it was.
        changed[at] = static_cast<char>(changed[at] ^ 0x41);
        damaged.push_back(changed);
    }
    std::size_t refused = 0;
    std::size_t cutsRefused = 0;
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("damaged file " + std::to_string(i));
        folder.Write("d.tif", damaged[i]);
        const std::string path = folder.File("d.tif");
        // Qt's decode is the judge for each file; the call checks the decodes against it and
        // reports which way it went.
        if (ExpectRefusedExactlyWhenQtRefused(path, QtDecode(path), chooser::PreviewSize)) {
            ++refused;
            cutsRefused += i < cuts ? 1 : 0;
        }
    }
    // Every cut file is refused, and most damage is caught.
    EXPECT_EQ(cutsRefused, cuts);
    // Agreement alone would also hold if no change did any harm, so this makes sure that the set
    // contains real damage.
    EXPECT_GT(refused, damaged.size() / 2);
    folder.Write("whole.tif", whole);
    // The uncut file serves as the control: it goes by rows and decodes, so the refusals above
    // come from the cuts and not from the way the file is built.
    EXPECT_TRUE(toolkit::TiffRows(folder.File("whole.tif")).Common());
    EXPECT_TRUE(Same(toolkit::DecodeUprightTopLeft(folder.File("whole.tif"), 50, 50), QtDecode(folder.File("whole.tif"))));
}

TEST(TiffRows, TheBoundsAreKeptBeforeAnyPixelIsRead)
{
    TempFolder folder;
    struct Case {
        std::string name;
        int width;
        int height;
        bool refused;
    };
    // 10001 x 10000 is 100,010,000 pixels and refused, while exactly 100,000,000 is allowed. A
    // side may have 65500 pixels but not 65501, however few pixels there are in all.
    const Case cases[] = {
        {"past the most", 10001, 10000, true},
        {"at the most", 10000, 10000, false},
        {"side too long", 65501, 10, true},
        {"side at the most", 65500, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The directory of a picture this large and its first rows only: a
        // picture within the bounds is refused as cut, one past them by its size.
        folder.Write("b.tif", DirectoryFirstTiff(c.width, c.height, 8, 2));
        const std::string path = folder.File("b.tif");
        if (!c.refused) {
            // The directory alone decides this, so the missing rows make no difference here.
            EXPECT_TRUE(toolkit::TiffRows(path).Common());
        }
        // The text tells which check stopped the file: its size, or the rows found missing once
        // reading began.
        const std::string expected = c.refused ? toolkit::TooManyPixelsText(c.width, c.height)
                                               : toolkit::UnreadablePictureText(path);
        // This also holds memory growth under 20 MB, where the 10000 x 10000 picture would take
        // 300 MB at three bytes a pixel.
        ExpectEveryDecodeRefuses(path, expected, chooser::PreviewSize);
    }
}

TEST(TiffRows, AStripClaimedPastTheBoundsIsRefusedBeforeItIsAllocated)
{
    // Files the fuzzer made, each of one strip that libtiff would allocate
    // whole for Qt's reader (and fill as far as the data goes).
    struct Case {
        std::string name;
        // Built with an explicit length below, because the bytes contain NULs.
        std::string bytes;
    };
    // The sizes in the names are products: 24 * 8208 * 65281 is 12,859,834,752 bytes at one byte a
    // sample, claimed by a file of 242 bytes.
    const Case cases[] = {
        {"24 x 8208 grey of 65281 samples a pixel: 12.8 GB",
         std::string(
            "\x49\x49\x2a\x00\x74\x00\x00\x00\x78\x9c\x6d\xc8\x67\x02\x81\x00\x00\x06\xd0\x0a\x0d\xa4"
            "\x49\x12\xed\x12\x45\x19\x21\x2d\x95\xfb\x9f\xa9\x0b\x7c\xef\xe7\x23\x48\x6a\x32\x9d\xd1"
            "\x0c\xcb\xcd\x17\x4b\x7e\x25\x88\x92\xac\xa8\xeb\x8d\x06\x73\xab\xef\x60\x1a\xfb\x03\x4c"
            "\xd3\xb2\x61\x3a\xae\x07\xd3\x0f\x42\x98\xc7\xe8\x04\xf3\x1c\x25\x30\x2f\xd7\x14\x66\x76"
            "\xbb\xc3\x7c\x3c\x73\x98\xaf\xf7\x07\x66\xf1\x2d\x61\x56\x75\x03\xb3\xfd\x75\x30\xfb\xe1"
            "\x3f\x02\x1d\xd3\x33\x01\x0a\x00\x00\x01\x03\x00\x01\x00\x00\x00\x18\x00\x00\x00\x01\x01"
            "\x03\x00\x01\x00\x00\x00\x10\x20\x00\x00\x02\x01\x03\x00\x01\x00\x00\x00\x08\x00\x00\x00"
            "\x03\x01\x03\x00\x01\x00\x00\x00\x08\x00\x00\x00\x06\x01\x03\x00\x01\x00\x00\x00\x01\x00"
            "\x00\x00\x11\x01\x04\x00\x01\x00\x00\x00\x08\x00\x00\x00\x15\x01\x03\x00\x01\x00\x00\x00"
            "\x01\xff\xff\xff\xff\x01\x03\x00\x01\x00\x00\x00\x10\x00\x00\x00\x17\x01\x04\x00\x01\x00"
            "\x00\x00\x6c\x00\x00\x00\x1c\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00",
             242)},
        {"56 x 18192 of 2817 samples a pixel, a directory libtiff complains of: 2.9 GB",
         std::string(
            "\x49\x49\x2a\x00\x74\x00\x00\x00\x78\x9c\x6d\xc8\x67\x02\x81\x00\x00\x06\xd0\x0a\x0d\xa4"
            "\x49\x12\xed\x12\x45\x19\x21\x2d\x95\xfb\x9f\xa9\x0b\x7c\xef\xe7\x23\x48\x6a\x32\x9d\xd1"
            "\x0c\xcb\xcd\x17\x4b\x7e\x25\x88\x92\xac\xa8\xeb\x8d\x06\x73\xab\xef\x60\x1a\xfb\x03\x4c"
            "\xd3\xb2\x61\x3a\xb3\x07\xd3\x0f\x42\x98\xc7\xe8\x04\xf3\x1c\x27\x30\x2f\xd7\x14\x66\x76"
            "\xbb\x01\x00\x60\x60\x00\x1d\x42\xc0\x00\xf1\x2d\x61\x56\x75\x03\xb3\xfd\x75\x30\xfb\xe1"
            "\x3f\x02\x1d\xd3\x33\x01\x0a\x00\x00\x01\x03\x00\x01\x00\x00\x00\x38\x00\x00\x00\x01\x01"
            "\x03\x00\x01\x00\x00\x00\x10\x47\x49\x46\x02\x01\x03\x00\x01\x00\x00\x00\x08\x00\x00\x00"
            "\x03\x01\x03\x00\x01\x00\x00\x00\x08\x00\x00\x00\x06\x01\x03\x00\x01\x00\x00\x00\x00\x00"
            "\x00\x00\x11\x01\x04\x00\x01\x00\x00\x00\x08\x00\x00\x00\x15\x01\x03\x00\x01\x00\x00\x00"
            "\x01\x0b\x00\x00\x00\x00\x00\x00\x16\x01\x03\x00\x01\x00\x00\x00\x10\x00\x00\x00\x17\x01"
            "\x04\x00\x01\x00\x00\x00\x6c\x00\x00\x00\x1c\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00"
            "\x00\x00\x00\x00",
             246)},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("huge-strip.tif", c.bytes);
        const std::string path = folder.File("huge-strip.tif");
        // The refusal text alone would not show when the file was turned down; the memory bound
        // inside this call does, as a strip allocated and filled would push the peak up.
        ExpectEveryDecodeRefuses(path, toolkit::UnreadablePictureText(path), chooser::PreviewSize);
    }
}

TEST(TiffRows, TheCornerOfALargeTiffHoldsAboutTheCorner)
{
    TempFolder folder;
    // 48 MB decoded whole.
    TiffRecipe recipe = With(Kind(PHOTOMETRIC_RGB, 3, 8), [](TiffRecipe& s) { s.compression = COMPRESSION_LZW; });
    // 4000 * 3000 pixels at four bytes each are the 48 MB. With 16 rows a strip, one strip unpacks
    // to just 192,000 bytes.
    recipe.width = 4000;
    recipe.height = 3000;
    WriteTiff(folder.File("large.tif"), recipe);
    const std::string path = folder.File("large.tif");
    // Created after the file is written, so that the growth measured belongs to the three decodes
    // below.
    ResourceProbe probe;
    const QImage corner = toolkit::DecodeUprightTopLeft(path, 600, 400);
    const QImage scaled = toolkit::DecodeUprightScaled(path, {400, 300});
    const toolkit::JpegPreview preview = toolkit::DecodeUprightPreview(path, chooser::PreviewSize);
    ASSERT_EQ(corner.size(), QSize(600, 400));
    // The last pixel of the corner depends on the right column and row being reached. Red is (599
    // + 3 * 399) & 0xFF = 1796 & 0xFF = 4, and green and blue follow as 54 and 104.
    EXPECT_EQ(corner.pixel(599, 399), qRgb(SampleAt(recipe, 599, 399, 0), SampleAt(recipe, 599, 399, 1),
                                           SampleAt(recipe, 599, 399, 2)));
    EXPECT_EQ(scaled.size(), QSize(400, 300));
    // The preview reports the size of the full picture, not its own.
    EXPECT_EQ(QSize(preview.width, preview.height), QSize(4000, 3000));
    if (probe.Valid()) {
        // The corner is under 1 MB; the whole picture would be 48.
        EXPECT_LT(probe.PeakGrowthMegabytes(), 8);
    }
}
