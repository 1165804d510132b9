// A player's own photo on the real program: a phone photo stored sideways
// with its orientation tag is cut upright, and the whole-picture choice kept
// in choices.dat decides whether only its top-left corner or all of it
// becomes the puzzle. Read back from the hint on the screen.
#include "tests/x11/program_test.h"

#include "tests/support/hostile_inputs.h"
#include "tools/jpeg_writer.h"

#include <QTransform>

using namespace x11_harness;

namespace {

const QRgb kRed = qRgb(220, 30, 30), kGreen = qRgb(30, 200, 40), kBlue = qRgb(30, 40, 210),
           kYellow = qRgb(240, 230, 40);

bool Near(QRgb got, QRgb wanted)
{
    return std::abs(qRed(got) - qRed(wanted)) <= 20 && std::abs(qGreen(got) - qGreen(wanted)) <= 20 &&
           std::abs(qBlue(got) - qBlue(wanted)) <= 20;
}

struct PhotoCase {
    const char* name;
    const char* choices;  ///< choices.dat, or null for none
    int columns, rows;
    QRgb lastCell;  ///< the hint's colour in the middle of the bottom-right cell
};

void PrintTo(const PhotoCase& c, std::ostream* out)
{
    *out << c.name;
}

class PhotoOnX : public ProgramTest, public testing::WithParamInterface<PhotoCase> {
protected:
    // Upright 1500 x 2000 in four coloured quarters, stored turned a quarter
    // the other way, as a phone held upright stores it (orientation 6).
    void WritePhoto()
    {
        QImage upright(1500, 2000, QImage::Format_RGB32);
        for (int y = 0; y < upright.height(); ++y)
            for (int x = 0; x < upright.width(); ++x)
                upright.setPixel(x, y, y < 1000 ? (x < 750 ? kRed : kGreen) : (x < 750 ? kBlue : kYellow));
        const QImage stored = upright.transformed(QTransform().rotate(-90));
        ASSERT_TRUE(tools::WriteJpeg(folder.File("stored.jpg"), stored, {.quality = 95}));
        folder.Write("pictures/phone.jpg",
                     testing_support::WithApp1(folder.Read("stored.jpg"), testing_support::ExifBlock(6)));
    }
};

}  // namespace

TEST_P(PhotoOnX, ASidewaysPhoneIsCutUprightOfTheChosenPart)
{
    const PhotoCase& c = GetParam();
    WriteFlatBackground(qRgb(120, 170, 140));
    WritePhoto();
    folder.Write("settings.dat", "pictures/phone.jpg\r\n");
    if (c.choices)
        folder.Write("choices.dat", c.choices);
    StartServer({1280, 1024});
    StartProgram();
    const auto window = WaitForWindow();
    ASSERT_TRUE(window) << ProgramLog();
    const int boardWidth = 68 * c.columns;
    ASSERT_TRUE(WaitUntil([&] { return WindowGeometry().width() == boardWidth + 215; }))
        << "laid out for " << c.columns << " columns: " << WindowGeometry().width();
    const QPoint at = WindowGeometry().topLeft();

    // Hold the binoculars: the hint shows every piece at its home cell.
    const QPoint firstCell = at + QPoint(56, 48);
    const QPoint lastCell = at + QPoint(68 * (c.columns - 1) + 56, 56 * (c.rows - 1) + 48);
    X().MoveTo(at + QPoint(boardWidth + 80 + 27, 220 + 20));
    X().Press();
    const bool shown = WaitUntil([&] { return Near(X().PixelAt(firstCell), kRed); });
    const QRgb last = X().PixelAt(lastCell);
    Screenshot("hint");
    X().Release();
    EXPECT_TRUE(shown) << "the first piece is not the upright photo's top-left red";
    EXPECT_TRUE(Near(last, c.lastCell)) << "the last cell shows " << std::hex << last;
}

INSTANTIATE_TEST_SUITE_P(
    WholePictureOffAndOn, PhotoOnX,
    testing::Values(PhotoCase {"off", nullptr, 10, 10, kRed},
                    PhotoCase {"on", "quiltara-choices 1\r\nwhole-picture yes\r\n", 6, 10, kYellow}),
    [](const testing::TestParamInfo<PhotoCase>& info) { return std::string(info.param.name); });
