#include "app/main_window.h"

#include "toolkit/jpeg_file.h"
#include "toolkit/text_file.h"
#include "ui/picture_button.h"
#include "play/piece_window.h"
#include "puzzle/picture_choices.h"
#include "puzzle/puzzle_build.h"

namespace {

const char* const kSettingsFile = "settings.dat";
const char* const kDefaultPicture = "puzzle/washington.jpg";
const char* const kBackgroundFile = "bg.jp_";

bool LoadsAsJpeg(const std::string& path)
{
    try {
        toolkit::ReadJpegHeader(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void TForm1::FormShow()
{
    // The stored picture may be gone or broken, or the line too long to be a
    // path at all; the default one replaces it silently, and the next close
    // stores the default's path.
    const std::optional<std::string> stored = toolkit::ReadFirstLine(kSettingsFile);
    ImagePath = stored && LoadsAsJpeg(*stored) ? *stored : kDefaultPicture;
    ShowTime = true;
    WholePicture = puzzle::ReadPictureChoices().wholePicture;
    // These paint every pixel they cover, so nothing is erased beneath them.
    ImLook->setAttribute(Qt::WA_OpaquePaintEvent);
    Image1->setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ColCount = 6;
    RowCount = 6;
    ClockRunning = false;
    Dragging = false;
    CreatePieceWindow();
    BackgroundPath = kBackgroundFile;
    // Read once, in the area that the largest grid uses: the face shows it
    // unscaled from its top-left corner until the first layout, which keeps
    // its grid's part as BoardBackground, and the first build draws on that.
    const QSize largestArea = puzzle::BackgroundArea({puzzle::MaxGridSize, puzzle::MaxGridSize});
    const QImage background =
        toolkit::DecodeJpegTopLeft(BackgroundPath, largestArea.width(), largestArea.height())
            .convertToFormat(QImage::Format_RGB32);
    Image1->resize(size());
    Image1->SetPicture(background);

    // From here on the window can be laid out; whatever fails later leaves a
    // window the player can still use, so it may show.
    startupFailed_ = false;

    PieceBuffer = QImage(113, 99, QImage::Format_RGB32);
    PieceBuffer.fill(Qt::white);
    BoardBackground = background;
    GameStopped = true;
    NewImage(Background::JustDecoded);
}

void TForm1::FormClose()
{
    KeepGame();
    toolkit::ReplaceWithLine(kSettingsFile, ImagePath);
    KeepWindowPlace();
    ImageList1.Clear();
    ImageList_bg.Clear();
    delete PieceWindow;
    PieceWindow = nullptr;
    BoardBackground = QImage();
    PieceBuffer = QImage();
}

void TForm1::StorePictureAhead()
{
    try {
        toolkit::ReplaceWithLine(kSettingsFile, ImagePath);
    } catch (const std::exception&) {
    }
}
