/*
 * Does slow start-up work on a second thread: reads the start files, decodes the background and,
 * when asked, cuts the first puzzle. Run() publishes the files first and the build afterwards,
 * each with a done flag under one mutex; TakeFiles() and TakeBuild() wait for those flags. A
 * failure is handed over as an empty result, leaving the work to the taker. Fits() tells whether a
 * finished build matches the one now asked for.
 */
#include "app/early_start.h"

#include "app/window_layout.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/text_file.h"
#include "play/kept_game.h"
#include "play/kept_games_file.h"
#include "puzzle/cutter.h"
#include "puzzle/grid_choice.h"
#include "puzzle/outline_templates.h"
#include "puzzle/picture_grids.h"
#include "puzzle/picture_use.h"
#include "puzzle/random.h"

#include <sys/stat.h>
#include <system_error>

namespace {

bool LoadsAsJpeg(const std::string& path)
{
    try {
        toolkit::ReadJpegHeader(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

EarlyFiles ReadFiles()
{
    EarlyFiles files;
    files.imagePath = StartPicture();
    files.choices = puzzle::ReadPictureChoices();
    files.chosenGrid = puzzle::RememberedGrid(puzzle::ReadPictureGrids(), files.imagePath).value_or(puzzle::GridSize {});
    return files;
}

// Only a guess at what the window will resume: the window finds its kept
// game itself, and takes the build only when the game's cells match.
std::optional<play::KeptGame> KeptGameGuess(const std::string& picture, puzzle::GridSize grid, bool scaled)
{
    const std::optional<std::string> text = toolkit::ReadSmallFile(play::kKeptGamesFile, play::kLongestKeptGamesFile);
    if (!text)
        return std::nullopt;
    for (play::KeptGame& game : play::ParseKeptGames(*text))
        if (game.picture == picture && game.grid.columns == grid.columns && game.grid.rows == grid.rows &&
            game.scaled == scaled)
            return std::move(game);
    return std::nullopt;
}

std::unique_ptr<EarlyBuild> BuildFor(const EarlyFiles& files, QImage decodedBackground)
{
    // Taken before the picture is first read and compared after the cut, so a file swapped or
    // removed in between yields no build.
    const std::optional<FileIdentity> before = IdentityOf(files.imagePath);
    if (!before)
        return nullptr;
    const puzzle::PictureUse use = puzzle::UsePicture(toolkit::ReadJpegHeader(files.imagePath),
                                                      files.choices.wholePicture, files.chosenGrid);
    auto build = std::make_unique<EarlyBuild>();
    build->picturePath = files.imagePath;
    build->backgroundPath = start_files::kBackground;
    build->grid = use.grid;
    build->windowWidth = LayOutMainWindow(use.grid).window.width();
    build->wholePicture = files.choices.wholePicture;
    // The only copy of the background's pixels: they become the board picture.
    QImage background = TopLeftArea(decodedBackground, puzzle::BackgroundArea(use.grid));
    // QImage copies share pixels. Dropping this handle leaves `background` the sole owner when
    // nothing was cropped, so drawing into it needs no deep copy.
    decodedBackground = QImage();
    if (const std::optional<play::KeptGame> kept = KeptGameGuess(files.imagePath, use.grid, use.scaled)) {
        play::PutOnBoard(*kept, build->board);
        // Kept apart because the build writes to `board`; Fits() compares the window's board with
        // this state from before the cut.
        build->boardBefore = build->board;
        build->keepEdgeCodes = true;
        build->earlierScaling = kept->earlierScaling;
    }
    const toolkit::ImageList masks = puzzle::MakeOutlineTemplates();
    puzzle::PieceCutter cutter(masks);
    puzzle::RandomGenerator random;  // reseeded from the clock before each draw, as the window's is
    puzzle::BuildOutput output {build->board, {build->pieces, build->backgrounds}, {}};
    // The bare `true` is backgroundJustDecoded, which Fits() demands of the window's request too.
    puzzle::BuildPuzzleOverBackground(background,
                                      {build->picturePath, build->backgroundPath, background, build->grid,
                                       build->windowWidth, true, build->wholePicture, build->keepEdgeCodes,
                                       build->earlierScaling},
                                      cutter, random, output);
    build->boardPicture = std::move(output.boardPicture);
    // Replaced while it was read: the header and the pixels may be of two files.
    if (IdentityOf(files.imagePath) != before)
        return nullptr;
    build->picture = *before;
    return build;
}

bool SameCells(const puzzle::Board& a, const puzzle::Board& b, puzzle::GridSize grid)
{
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            const puzzle::BoardCell& x = a.Cell(c, r);
            const puzzle::BoardCell& y = b.Cell(c, r);
            if (x.LeftEdge != y.LeftEdge || x.RightEdge != y.RightEdge || x.TopEdge != y.TopEdge ||
                x.BottomEdge != y.BottomEdge || x.Occupant != y.Occupant)
                return false;
        }
    }
    return true;
}

}  // namespace

std::string StartPicture()
{
    const std::optional<std::string> stored = toolkit::ReadFirstLine(start_files::kSettings);
    return stored && LoadsAsJpeg(*stored) ? *stored : start_files::kDefaultPicture;
}

QImage DecodeStartBackground(const std::string& path)
{
    // Room for the largest grid, because the decoding comes before the picture's real grid is
    // settled; TopLeftArea() crops it later.
    const QSize largestArea = puzzle::BackgroundArea({puzzle::MaxGridSize, puzzle::MaxGridSize});
    return toolkit::DecodeJpegTopLeft(path, largestArea.width(), largestArea.height())
        .convertToFormat(QImage::Format_RGB32);
}

QImage TopLeftArea(const QImage& picture, QSize area)
{
    // The intersection never enlarges: a 300x200 picture with a 400x150 area gives 300x150. A
    // picture wholly inside the area comes back uncropped, sharing its pixels.
    const QRect kept = picture.rect() & QRect(QPoint(0, 0), area);
    return kept == picture.rect() ? picture : picture.copy(kept);
}

EarlyBuild::EarlyBuild()
    : pieces(puzzle::PieceBoxWidth, puzzle::PieceBoxHeight), backgrounds(puzzle::PieceBoxWidth, puzzle::PieceBoxHeight)
{
}

std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    // The modification time is counted in nanoseconds: 5 s and 20 ns become 5000000020.
    return FileIdentity {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
                         static_cast<long long>(info.st_size),
                         static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

bool EarlyBuild::Fits(const puzzle::BuildInput& input, const puzzle::Board& boardNow) const
{
    // A picture gone by now has no identity and so never fits. The cells are compared only when
    // the build kept the edge codes it found on the board.
    return input.picturePath == picturePath && IdentityOf(input.picturePath) == picture && input.backgroundPath == backgroundPath &&
           input.grid.columns == grid.columns && input.grid.rows == grid.rows && input.windowWidth == windowWidth &&
           input.backgroundJustDecoded && input.wholePicture == wholePicture &&
           input.keepEdgeCodes == keepEdgeCodes && input.earlierScaling == earlierScaling &&
           input.boardBackground.isNull() &&
           (!keepEdgeCodes || SameCells(boardNow, boardBefore, grid));
}

EarlyStart::EarlyStart(FirstBuild firstBuild) : firstBuild_(firstBuild)
{
    // Should no thread start, both flags must be set, or the takers would wait forever.
    try {
        thread_ = std::thread(&EarlyStart::Run, this);
    } catch (const std::system_error&) {
        // No thread to spare: the window does all of it, as it can.
        filesDone_ = buildDone_ = true;
    }
}

EarlyStart::~EarlyStart()
{
    // Waits out a build still being made, even one nobody took: Run() uses these members, and
    // destroying a joinable thread ends the program.
    if (thread_.joinable())
        thread_.join();
}

void EarlyStart::Run()
{
    // Both read or neither: the window reads them again and reports what failed.
    std::optional<EarlyFiles> files;
    QImage background;
    // An exception leaving a thread's function ends the program, so both stages catch everything.
    try {
        files = ReadFiles();
        background = DecodeStartBackground(start_files::kBackground);
    } catch (...) {
        files.reset();
    }
    // The background stays here for the build: the window decodes its own
    // when it needs one.
    std::optional<EarlyFiles> handed = files;
    // Publish() moves from its argument, so it gets a copy while `files` stays for BuildFor().
    // Coming before the build, it spares TakeFiles() the wait for the cut.
    Publish(&handed, nullptr);
    std::unique_ptr<EarlyBuild> build;
    if (files && firstBuild_ == FirstBuild::Made) {
        try {
            build = BuildFor(*files, std::move(background));
        } catch (...) {
            // The window builds again and shows what failed.
        }
    }
    // Published even when null, since TakeBuild() waits for the flag, not for a build.
    Publish(nullptr, &build);
}

// A null argument leaves that half untouched. Value and flag change under the same lock, so a
// woken taker that sees the flag also sees the value.
void EarlyStart::Publish(std::optional<EarlyFiles>* files, std::unique_ptr<EarlyBuild>* build)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (files) {
            files_ = std::move(*files);
            filesDone_ = true;
        }
        if (build) {
            build_ = std::move(*build);
            buildDone_ = true;
        }
    }
    ready_.notify_all();
}

std::optional<EarlyFiles> EarlyStart::TakeFiles()
{
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.wait(lock, [this] { return filesDone_; });
    // A plain move would leave the optional engaged; the exchange empties it, so a second call
    // returns nothing at once.
    return std::exchange(files_, std::nullopt);
}

std::unique_ptr<EarlyBuild> EarlyStart::TakeBuild()
{
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.wait(lock, [this] { return buildDone_; });
    // Leaves build_ null, so only the first call can get the build.
    return std::move(build_);
}
