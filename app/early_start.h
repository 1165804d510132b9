#pragma once

#include "puzzle/board.h"
#include "puzzle/picture_choices.h"
#include "puzzle/puzzle_build.h"
#include "toolkit/image_list.h"

#include <QImage>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

/// The files start-up reads from the player's folder, and beside the program.
namespace start_files {
inline constexpr char kSettings[] = "settings.dat";
inline constexpr char kDefaultPicture[] = "puzzle/washington.jpg";
inline constexpr char kBackground[] = "bg.jp_";
}  // namespace start_files

/// The picture settings.dat names when it can be read as a JPEG, else the
/// default one. Throws toolkit::Failure when settings.dat cannot be read.
std::string StartPicture();
/// The background's area that the largest grid uses, as 32-bit RGB: every
/// smaller grid's area is its top-left part. Throws toolkit::Failure.
QImage DecodeStartBackground(const std::string& path);
/// The picture's top-left area of at most `area`: the picture itself, not a
/// copy, when it is no larger.
QImage TopLeftArea(const QImage& picture, QSize area);

/// Which file a path names, and as it stands: the same identity at two
/// reads means both read the same bytes.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = -1;
    long long modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};
/// Nothing when the file cannot be looked at.
std::optional<FileIdentity> IdentityOf(const std::string& path);

/// What start-up reads before it lays the window out.
struct EarlyFiles {
    std::string imagePath;
    puzzle::PictureChoices choices;
    puzzle::GridSize chosenGrid;  ///< the grid remembered for the picture, or none
};

/// The first build, made for what the files name: the picture's fresh cut,
/// or the kept game of its grid when games.dat holds a sound one.
struct EarlyBuild {
    std::string picturePath;
    std::string backgroundPath;
    puzzle::GridSize grid;
    int windowWidth = 0;
    bool wholePicture = false;
    bool keepEdgeCodes = false;
    bool earlierScaling = false;  ///< the kept game is cut as scaled before (see EarlierScaledUse)
    puzzle::Board boardBefore;  ///< the kept game as it was put on the board, when keepEdgeCodes
    puzzle::Board board;
    toolkit::ImageList pieces;
    toolkit::ImageList backgrounds;
    QImage boardPicture;
    FileIdentity picture;  ///< the picture file, the same before its header was read and after its pixels

    EarlyBuild();
    /// True when a build for `input`, on a board that holds `board`'s edge
    /// codes and pieces beforehand, would have given this. The window has no
    /// background of its own then (input's is null): this build's cut-outs
    /// came from the one decoded beside the toolkit. The picture file must
    /// still be the one this build read: one replaced since gives another
    /// grid, other pixels, another kept game.
    bool Fits(const puzzle::BuildInput& input, const puzzle::Board& boardNow) const;
};

/// Start-up's work that needs no window, begun on a thread of its own before
/// the toolkit starts, in the current folder: the files, the background, the
/// first build. The window takes each result when it comes to need it. Any
/// failure leaves that result (and those after it) out: the window then does
/// the work itself, and reports the failure where and as it always has.
class EarlyStart {
public:
    /// Whether the first build is made here: not when start-up is to lay
    /// out another picture than the files name (one from the command line).
    enum class FirstBuild { Made, Left };
    explicit EarlyStart(FirstBuild firstBuild = FirstBuild::Made);
    ~EarlyStart();  ///< waits for the thread
    EarlyStart(const EarlyStart&) = delete;
    EarlyStart& operator=(const EarlyStart&) = delete;

    /// Waits for the files; nothing when they failed or were taken before.
    std::optional<EarlyFiles> TakeFiles();
    /// Waits for the first build; nothing when it failed, was not made, or
    /// was taken before.
    std::unique_ptr<EarlyBuild> TakeBuild();

private:
    void Run();
    void Publish(std::optional<EarlyFiles>* files, std::unique_ptr<EarlyBuild>* build);

    std::mutex mutex_;
    std::condition_variable ready_;
    bool filesDone_ = false;
    bool buildDone_ = false;
    std::optional<EarlyFiles> files_;
    std::unique_ptr<EarlyBuild> build_;
    FirstBuild firstBuild_;
    std::thread thread_;  ///< last: starts once everything above exists
};
