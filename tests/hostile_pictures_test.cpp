// Every way the program reads a picture (header, full decode, the top-left
// area that the cut reads, the chooser's preview), over files that claim to
// be pictures and are not quite, over bombs, and over real files from other
// projects' test suites.
#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_guard.h"
#include "toolkit/jpeg_upright.h"
#include "toolkit/nearest_stretch.h"
#include "chooser/preview_fit.h"
#include "puzzle/key_colour.h"
#include "tests/support/hostile_inputs.h"
#include "tests/support/resource_probe.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <jerror.h>

using namespace testing_support;

namespace {

std::string Size(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string Size(const QImage& picture)
{
    return Size(picture.width(), picture.height());
}

/// The size a step gives, or the message of its failure.
std::string Outcome(const std::function<std::string()>& step)
{
    try {
        return step();
    } catch (const toolkit::Failure& failure) {
        return failure.what();
    }
}

std::string JpegError(int code)
{
    return toolkit::JpegErrorText(code);
}

/// What the four readers make of one file, and the most that any one of
/// them took: the rise of peak memory and the processor time.
struct Outcomes {
    std::string header, full, area, preview;
    long peakMegabytes = 0;
    double cpuSeconds = 0;
};

Outcomes ReadEveryWay(const std::string& path)
{
    Outcomes got;
    // Measured one at a time: freed memory is not always reused at once (it
    // is not under AddressSanitizer), so the readers' peaks would add up.
    auto measured = [&](std::string* outcome, const std::function<std::string()>& step) {
        ResourceProbe probe;
        if (!probe.Valid())
            throw std::runtime_error("cannot measure memory");
        *outcome = Outcome(step);
        got.peakMegabytes = std::max(got.peakMegabytes, probe.PeakGrowthMegabytes());
        got.cpuSeconds = std::max(got.cpuSeconds, probe.CpuSeconds());
    };
    measured(&got.header, [&] {
        const toolkit::JpegHeader h = toolkit::ReadJpegHeader(path);
        return Size(h.width, h.height);
    });
    measured(&got.full, [&] { return Size(toolkit::DecodeJpeg(path)); });
    measured(&got.area, [&] { return Size(toolkit::DecodeJpegTopLeft(path, 752, 621)); });
    measured(&got.preview, [&] { return Size(chooser::DecodePreview(path).preview); });
    return got;
}

}  // namespace

TEST(HostilePictures, EveryReaderGivesItsOutcomeWithoutAllocatingForAClaimedSize)
{
    TempFolder folder;
    WriteHostileFolder(folder.Path());
    const std::string empty = JpegError(JERR_INPUT_EMPTY);
    const std::string noJpeg = JpegError(JERR_NO_SOI);
    const std::string tooBig = JpegError(JERR_IMAGE_TOO_BIG);
    auto cannotOpen = [&](const std::string& name, const std::string& reason) {
        return "Cannot open file \"" + folder.File(name) + "\". " + reason;
    };
    auto all = [](const std::string& outcome) { return Outcomes {outcome, outcome, outcome, outcome}; };
    auto decodes = [](const std::string& size, const std::string& preview) {
        return Outcomes {size, size, size, preview};
    };
    struct Case {
        std::string name;
        Outcomes expected;
    };
    const Case cases[] = {
        {"zero-bytes.jpg", all(empty)},
        {"text.jpg", all(noJpeg)},
        // A PNG is read as a PNG whatever its name; the full and area
        // decodes, which the shipped background goes through, read JPEG only.
        {"png.jpg", {"40x30", noJpeg, noJpeg, "40x30"}},
        // Cut files keep their header: libjpeg pads the missing rows and only warns.
        {"first-10-percent.jpg", decodes("640x480", "224x168")},
        {"first-50-percent.jpg", decodes("640x480", "224x168")},
        {"first-99-percent.jpg", decodes("640x480", "224x168")},
        {"bad-huffman-table.jpg", all(JpegError(JERR_BAD_HUFF_TABLE))},
        {"bad-scan-data.jpg", decodes("640x480", "224x168")},
        // Nothing after the last row is read: the stray marker is never seen.
        {"second-frame-after-data.jpg", decodes("640x480", "224x168")},
        // Streamed row by row, the claimed size costs only the rows read.
        {"claims-65500x65500.jpg", {"65500x65500", tooBig, "752x621", "655x655"}},
        // Held whole by libjpeg: refused before its buffers exist.
        {"claims-65500x65500-progressive.jpg", {"65500x65500", tooBig, tooBig, tooBig}},
        // Within the pixel limit, but far more blocks than its bytes could code.
        {"claims-10000x10000-progressive.jpg", {"10000x10000", tooBig, tooBig, tooBig}},
        {"claims-10000x10000-progressive-cmyk.jpg", {"10000x10000", tooBig, tooBig, tooBig}},
        {"cmyk.jpg", decodes("300x250", "225x188")},
        {"progressive.jpg", decodes("300x250", "225x188")},
        {"arithmetic.jpg", decodes("300x250", "225x188")},
        {"greyscale.jpg", decodes("300x250", "225x188")},
        {"restart-markers.jpg", decodes("300x250", "225x188")},
        {"1x1.jpg", decodes("1x1", "1x1")},
        {"80x68.jpg", decodes("80x68", "80x68")},
        {"81x69.jpg", decodes("81x69", "81x69")},
        {"152x128.jpg", decodes("152x128", "152x128")},
        {"223x187.jpg", decodes("223x187", "223x187")},
        {"Bilder f\xC3\xBCr Oma/\xC3\xA9t\xC3\xA9 \xC3\xA0 la mer.jpg", decodes("300x250", "225x188")},
        {kFolderNamedJpg, all(cannotOpen(kFolderNamedJpg, "Is a directory"))},
        {kDanglingLink, all(cannotOpen(kDanglingLink, "No such file or directory"))},
        {kPipe, all(empty)},  // no writer: read at once as empty, never waited for
        {kDeviceLink, all(noJpeg)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcomes got = ReadEveryWay(folder.File(c.name));
        EXPECT_EQ(got.header, c.expected.header);
        EXPECT_EQ(got.full, c.expected.full);
        EXPECT_EQ(got.area, c.expected.area);
        EXPECT_EQ(got.preview, c.expected.preview);
        // The largest of these is a full decode of 640 x 480: about 1 MB.
        EXPECT_LT(got.peakMegabytes, 32);
    }
}

TEST(HostilePictures, CutOrDamagedDataKeepsTheRowsBeforeTheDamage)
{
    TempFolder folder;
    WriteHostileFolder(folder.Path());
    folder.Write("whole.jpg", JpegBytes(640, 480));
    const QImage whole = toolkit::DecodeJpeg(folder.File("whole.jpg"));
    struct Case { const char* name; int intactRows; };
    // Cut at 50 % of the bytes, the first rows are whole; the damage in the
    // scan lies at nine tenths of its data.
    const Case cases[] = {{"first-50-percent.jpg", 160}, {"first-99-percent.jpg", 400}, {"bad-scan-data.jpg", 320}};
    for (const Case& c : cases) {
        const QImage decoded = toolkit::DecodeJpeg(folder.File(c.name));
        EXPECT_EQ(decoded.copy(0, 0, 640, c.intactRows), whole.copy(0, 0, 640, c.intactRows)) << c.name;
        EXPECT_NE(decoded, whole) << c.name;
    }
}

// Each bomb is a small file that an unbounded decoder would spend seconds and
// gigabytes on: thousands of scans over a large picture, or a warning for
// every one of millions of blocks. The time bound is a guard against a
// runaway decode, far above what a bounded one takes and far below what an
// unbounded one does.
TEST(DecodeBombs, EveryReaderStopsWithinItsBoundsOfMemoryAndTime)
{
    const std::string tooBig = JpegError(JERR_IMAGE_TOO_BIG);
    const std::string noRestart = JpegError(JWRN_MUST_RESYNC);
    struct Case {
        const char* name;
        std::string bytes;
        Outcomes expected;
        long megabytes;  ///< peak growth allowed for any one read
    };
    const Case cases[] = {
        // 883 scans: stopped after the 500th.
        {"883 scans over 1000 x 1000", ProgressiveScanBomb(1000, 1000, 883),
         {"1000x1000", tooBig, tooBig, tooBig}, 32},
        // As many scans as a picture may have: decoded.
        {"400 scans over 1000 x 1000", ProgressiveScanBomb(1000, 1000, 400),
         {"1000x1000", "1000x1000", "752x621", "220x220"}, 32},
        // 883 scans over 64 megapixels (some 30 s unbounded): stopped after
        // 31, within the scan work budget; libjpeg holds 128 MB meanwhile.
        {"883 scans over 8000 x 8000", ProgressiveScanBomb(8000, 8000, 883),
         {"8000x8000", tooBig, tooBig, tooBig}, 192},
        // A warning for each of 390 000 blocks: stopped at the thousandth.
        // The full decode has reserved the picture's 400 MB by then, but
        // touched only its first rows (AddressSanitizer marks all of it: 50 MB).
        {"damaged data over 10000 x 10000", DamagedDataBomb(10000, 10000, 4096),
         {"10000x10000", noRestart, noRestart, noRestart}, 64},
        // 16 million blocks; the full decode refuses the size before any.
        {"damaged data over 65500 x 65500", DamagedDataBomb(65500, 65500, 4096),
         {"65500x65500", tooBig, noRestart, noRestart}, 32},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.bytes.size(), 250'000u) << "a bomb is a small file";
        folder.Write("bomb.jpg", c.bytes);
        const Outcomes got = ReadEveryWay(folder.File("bomb.jpg"));
        EXPECT_EQ(got.header, c.expected.header);
        EXPECT_EQ(got.full, c.expected.full);
        EXPECT_EQ(got.area, c.expected.area);
        EXPECT_EQ(got.preview, c.expected.preview);
        EXPECT_LT(got.peakMegabytes, c.megabytes);
        EXPECT_LT(got.cpuSeconds, 10.0);
    }
}

TEST(DecodeBombs, ScanBudgetLeavesEveryCommonProgressionAlone)
{
    // libjpeg's own progressions have 6 (grey) and 10 (colour) scans; the
    // largest picture a full decode takes may have twice as many.
    EXPECT_LE(20 * toolkit::kMaxDecodedPixels, toolkit::kMaxScanWork);
    TempFolder folder;
    folder.Write("many.jpg", ProgressiveScanBomb(3000, 2000, 300));  // 6 megapixels, 300 scans
    EXPECT_EQ(Outcome([&] { return Size(toolkit::DecodeJpeg(folder.File("many.jpg"))); }), "3000x2000");
}

// Files that nobody here wrote: baseline, arithmetic, progressive, greyscale,
// restart markers, YCCK and CMYK, 12-bit, lossless, cut and fuzzed ones. A
// fresh clone has none, so the test skips there. Whatever each file gives,
// the readers must agree with one another and stay within bounds.
TEST(JpegCorpus, ReadersAgreeAndStayWithinBoundsOnEveryFile)
{
    const std::filesystem::path corpus = QUILTARA_JPEG_CORPUS;
    if (!std::filesystem::is_directory(corpus))
        GTEST_SKIP() << "no corpus at " << corpus;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".jpg")
            continue;
        ++files;
        const std::string path = entry.path().string();
        SCOPED_TRACE(entry.path().filename().string());
        const Outcomes got = ReadEveryWay(path);
        // The largest legal file of the corpus decodes to 277 MB of pixels.
        EXPECT_LT(got.peakMegabytes, 400);
        EXPECT_LT(got.cpuSeconds, 10.0);
        const bool hasHeader = !got.header.empty() && std::isdigit(static_cast<unsigned char>(got.header[0]));
        if (!hasHeader) {
            // No header, nothing else either, and each reader says why alike.
            EXPECT_EQ(got.full, got.header);
            EXPECT_EQ(got.area, got.header);
            EXPECT_EQ(got.preview, got.header);
        }
        if (hasHeader && got.full == got.header) {
            // What the full decode gives, the others give in part, pixel for pixel.
            const QImage full = toolkit::DecodeJpeg(path);
            EXPECT_EQ(toolkit::DecodeJpegTopLeft(path, 752, 621),
                      full.copy(0, 0, std::min(752, full.width()), std::min(621, full.height())));
            // The preview and the cut's area are of the picture turned upright.
            const int orientation = toolkit::ReadJpegHeader(path).orientation;
            const QImage upright = orientation == 1 ? full : toolkit::UprightCopy(full, orientation);
            const QImage preview = chooser::DecodePreview(path).preview;
            // Pure white, see-through on the board, is lifted to the nearest solid colour.
            QImage expected = toolkit::StretchNearest(upright, preview.size()).convertToFormat(QImage::Format_RGB32);
            puzzle::MakeKeyColourSolid(expected);
            EXPECT_EQ(preview, expected) << got.preview;
            EXPECT_EQ(toolkit::DecodeUprightTopLeft(path, 752, 621).convertToFormat(upright.format()),
                      upright.copy(0, 0, std::min(752, upright.width()), std::min(621, upright.height())));
        }
    }
    EXPECT_GT(files, 0);
}
