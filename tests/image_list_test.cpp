/*
 * Checks ImageList by drawing its entries onto small targets and reading the result back as
 * letters. EntryPicture turns a few letters into a full 113 x 99 picture, AddMasked stores it with
 * a mask colour, and DrawnOnto draws it and returns text to compare with Lines of the expected
 * rows. The same legend, kColours, serves both directions. Where alpha or exact values matter, the
 * tests read the stored pixels through Entry instead. Lists are not shared: each test builds its
 * own.
 */
#include "toolkit/failure.h"
#include "toolkit/image_list.h"
#include "tests/support/pixel_text.h"

#include <gtest/gtest.h>

using namespace testing_support;
using toolkit::DrawStyle;
using toolkit::ImageList;

namespace {

// Targets are filled with yellow and no entry contains it, so a y in a result means the draw left
// that pixel alone. The g is one step off white and shows whether a mask is matched exactly.
const Legend kColours {
    {'.', qRgb(255, 255, 255)}, {'g', qRgb(254, 254, 254)}, {'k', qRgb(0, 0, 0)},
    {'r', qRgb(200, 0, 0)},     {'b', qRgb(0, 0, 200)},     {'y', qRgb(250, 250, 0)},
};

// A 113 x 99 entry picture: the fixture in its top-left corner, white
// (the usual mask colour) elsewhere.
QImage EntryPicture(const std::vector<std::string>& corner)
{
    QImage picture(113, 99, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels, so the fill has to come before the
    // fixture is copied in.
    picture.fill(qRgb(255, 255, 255));
    const QImage fixture = PictureFromText(corner, kColours);
    // The fixture has to fit into 113 x 99, as setPixel writes nothing outside the picture.
    for (int y = 0; y < fixture.height(); ++y)
        for (int x = 0; x < fixture.width(); ++x)
            picture.setPixel(x, y, fixture.pixel(x, y));
    return picture;
}

// A target of one colour, drawn on at (x, y) and read back whole.
std::string DrawnOnto(const ImageList& list, int index, DrawStyle style, int x, int y, QSize target = {5, 3})
{
    QImage picture(target, QImage::Format_RGB32);
    picture.fill(kColours.at('y'));
    list.Draw(picture, x, y, index, style);
    return TextFromPicture(picture, kColours, picture.rect());
}

}  // namespace

TEST(ImageList, MaskColourAloneTurnsTransparent)
{
    ImageList list(113, 99);
    list.AddMasked(EntryPicture({"k.gr", "g.kb"}), qRgb(255, 255, 255));
    // The same picture with another mask, so any difference between the two entries comes from the
    // mask colour.
    list.AddMasked(EntryPicture({"k.gr", "g.kb"}), qRgb(200, 0, 0));
    ASSERT_EQ(list.Count(), 2);

    struct Case { int index; DrawStyle style; std::vector<std::string> expected; };
    // Follow the r at (3, 0). Entry 0 shows it in both styles. Entry 1 masks red, so a transparent
    // draw leaves y there and an opaque one gives white, not red: a masked pixel does not keep its
    // own colour.
    const Case cases[] = {
        // Near-white (254, 254, 254) stays opaque; only exact white goes.
        {0, DrawStyle::Transparent, {"kygry", "gykby", "yyyyy"}},
        {0, DrawStyle::Opaque, {"k.gr.", "g.kb.", "....."}},
        // Another mask colour: red goes, white stays.
        {1, DrawStyle::Transparent, {"k.gy.", "g.kb.", "....."}},
        {1, DrawStyle::Opaque, {"k.g..", "g.kb.", "....."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawnOnto(list, c.index, c.style, 0, 0), Lines(c.expected))
            << "entry " << c.index << (c.style == DrawStyle::Opaque ? " opaque" : " transparent");

    const QImage entry = list.Entry(0);
    EXPECT_EQ(entry.size(), QSize(113, 99));
    // Pixel (1, 0) is a masked white one. Pixel (2, 0) is g and must come back with full alpha,
    // which qRgb includes in its value.
    EXPECT_EQ(qAlpha(entry.pixel(1, 0)), 0);
    EXPECT_EQ(entry.pixel(2, 0), qRgb(254, 254, 254));
}

TEST(ImageList, DrawsAreClippedToTheTarget)
{
    ImageList list(113, 99);
    list.AddMasked(EntryPicture({"kr", "bg"}), qRgb(255, 255, 255));
    struct Case { int x, y; std::vector<std::string> transparent, opaque; };
    // At (-1, -1) the entry's pixel (1, 1), the g, lands on (0, 0). At (4, 2) just its k fits, in
    // the last pixel. At x = -113 the entry covers columns -113 to -1, and at x = 5 it starts one
    // past the last column, so both draw nothing and must not fail.
    const Case cases[] = {
        {-1, -1, {"gyyyy", "yyyyy", "yyyyy"}, {"g....", ".....", "....."}},
        {4, 2, {"yyyyy", "yyyyy", "yyyyk"}, {"yyyyy", "yyyyy", "yyyyk"}},
        {-113, 0, {"yyyyy", "yyyyy", "yyyyy"}, {"yyyyy", "yyyyy", "yyyyy"}},
        {5, 0, {"yyyyy", "yyyyy", "yyyyy"}, {"yyyyy", "yyyyy", "yyyyy"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawnOnto(list, 0, DrawStyle::Transparent, c.x, c.y), Lines(c.transparent)) << c.x << "," << c.y;
        EXPECT_EQ(DrawnOnto(list, 0, DrawStyle::Opaque, c.x, c.y), Lines(c.opaque)) << c.x << "," << c.y;
    }
    // The far corner of the entry lands on the target's last pixel.
    QImage picture(115, 100, QImage::Format_RGB32);
    picture.fill(kColours.at('y'));
    list.Draw(picture, 2, 1, 0, DrawStyle::Opaque);
    // Drawn at (2, 1), the entry covers columns 2 to 114 and rows 1 to 99. Column 1 lies just left
    // of it and keeps the fill.
    EXPECT_EQ(picture.pixel(114, 99), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(1, 99), kColours.at('y'));
}

TEST(ImageList, DeleteShiftsLaterEntriesDownAndBadIndicesAreRefused)
{
    ImageList list(113, 99);
    for (const char* colour : {"r", "b", "k"})
        list.AddMasked(EntryPicture({colour}), qRgb(255, 255, 255));
    // The entries r, b, k become r, k, so k moves from index 2 to index 1.
    list.Delete(1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(DrawnOnto(list, 1, DrawStyle::Transparent, 0, 0), Lines({"kyyyy", "yyyyy", "yyyyy"}));

    // Draw takes -1 as "no entry" and returns quietly. Other bad indices throw: -2, and 2, which
    // is one past the last of the two entries.
    EXPECT_EQ(DrawnOnto(list, -1, DrawStyle::Opaque, 0, 0), Lines({"yyyyy", "yyyyy", "yyyyy"}))
        << "index -1 draws nothing";
    QImage target(5, 3, QImage::Format_RGB32);
    for (int bad : {2, -2})
        EXPECT_THROW(list.Draw(target, 0, 0, bad, DrawStyle::Opaque), toolkit::Failure) << bad;
    EXPECT_THROW(list.Delete(2), toolkit::Failure);
    // Unlike Draw, Delete gives -1 no special meaning.
    EXPECT_THROW(list.Delete(-1), toolkit::Failure);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ImageList, ReorderMovesEntriesAndRefusesAnOrderThatDoesNotNameEachOnce)
{
    ImageList list(113, 99);
    for (const char* colour : {"r", "b", "k"})
        list.AddMasked(EntryPicture({colour}), qRgb(255, 255, 255));
    // An order lists old indices by new position: {2, 0, 1} turns r, b, k into k, r, b.
    list.Reorder({2, 0, 1});
    for (const auto& [index, text] : {std::pair {0, "kyyyy"}, {1, "ryyyy"}, {2, "byyyy"}})
        EXPECT_EQ(DrawnOnto(list, index, DrawStyle::Transparent, 0, 0), Lines({text, "yyyyy", "yyyyy"})) << index;
    // In turn: one index short, 1 named twice with 2 left out, an index past the end, and a
    // negative one.
    for (const std::vector<int>& bad : {std::vector<int> {0, 1}, {0, 1, 1}, {0, 1, 3}, {-1, 0, 1}})
        EXPECT_THROW(list.Reorder(bad), toolkit::Failure);
    EXPECT_EQ(DrawnOnto(list, 0, DrawStyle::Transparent, 0, 0), Lines({"kyyyy", "yyyyy", "yyyyy"}))
        << "a refused order changes nothing";
}

TEST(ImageList, AddTakesAnyFormatAndSize)
{
    ImageList list(113, 99);
    // A small picture: the rest of the entry is transparent.
    QImage small = PictureFromText({"rb", "kr"}, kColours).convertToFormat(QImage::Format_RGB888);
    // The picture holds no white, so the transparency around it comes from its small size and not
    // from the mask.
    list.AddMasked(small, qRgb(255, 255, 255));
    EXPECT_EQ(DrawnOnto(list, 0, DrawStyle::Transparent, 0, 0), Lines({"rbyyy", "kryyy", "yyyyy"}));
    // Larger than an entry both ways, with one byte a pixel. Grey 255 equals the white mask and
    // vanishes, while the 254 in column 1 stays opaque and reads as g.
    QImage grey(200, 120, QImage::Format_Grayscale8);
    grey.fill(255);
    grey.scanLine(0)[1] = 254;
    list.AddMasked(grey, qRgb(255, 255, 255));
    EXPECT_EQ(DrawnOnto(list, 1, DrawStyle::Transparent, 0, 0), Lines({"ygyyy", "yyyyy", "yyyyy"}));

    // Targets of other formats become true colour before the draw.
    QImage target(5, 3, QImage::Format_RGB888);
    target.fill(kColours.at('y'));
    list.Draw(target, 0, 0, 0, DrawStyle::Transparent);
    // The caller's own image is converted, so its format and row layout may differ after a draw.
    EXPECT_EQ(target.format(), QImage::Format_RGB32);
    EXPECT_EQ(TextFromPicture(target, kColours, target.rect()), Lines({"rbyyy", "kryyy", "yyyyy"}));
}

// Entries share blocks of memory: each keeps its own pixels whether it was
// added with room reserved, too little, or none, beside empty entries, and
// after the list was emptied and filled again.
TEST(ImageList, EntriesKeepTheirOwnPixelsWhereverTheyAreStored)
{
    // The colours all differ, so an entry that reads another one's memory fails the comparison.
    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 0, 200), qRgb(0, 0, 0), qRgb(10, 20, 30), qRgb(254, 254, 254)};
    const auto whole = [](QRgb colour) {
        QImage picture(113, 99, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    };
    // ASSERT_EQ needs a function that returns void. On a wrong count it leaves just this lambda,
    // before Entry is called with an index that may not exist.
    const auto expectEntries = [&](const ImageList& list) {
        ASSERT_EQ(list.Count(), 6);
        // QImage equality also compares formats, so the expected picture is converted to ARGB32
        // first.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(list.Entry(i), whole(colours[i]).convertToFormat(QImage::Format_ARGB32)) << i;
        EXPECT_EQ(list.Entry(5).pixel(56, 49), 0x00FFFFFFu) << "an entry with no opaque pixel";
    };
    // An entry has 113 * 99 = 11187 pixels. Counted in pixels, 20000 covers one entry and part of
    // a second, and 5 * 11187 = 55935 covers exactly the five coloured ones.
    for (std::size_t reserved : {std::size_t {0}, std::size_t {20000}, std::size_t {5 * 113 * 99}}) {
        SCOPED_TRACE(reserved);
        ImageList list(113, 99);
        // The second round refills the same list, so leftovers from before Clear would show up as
        // wrong pixels or a wrong count.
        for (int round = 0; round < 2; ++round) {
            list.Clear();
            if (reserved)
                list.Reserve(reserved);
            for (QRgb colour : colours)
                list.AddMasked(whole(colour), qRgb(255, 255, 255));
            list.AddMasked(whole(qRgb(255, 255, 255)), qRgb(255, 255, 255));
            expectEntries(list);
        }
    }
}
