/*
 * Turns the file writer's failures into words for the player. The writer signals a change on its
 * own thread, and the signal is queued to the window's thread, where Check reads the current
 * failures and shows a notice if the games file is among them. One flag keeps that notice from
 * repeating until the file is written again. The texts for the notice and for the close are built
 * by static functions that need no object.
 */
#include "app/unkept_files.h"

#include "play/kept_games_file.h"
#include "toolkit/failure_text.h"
#include "toolkit/file_writer.h"
#include "ui/news_popup.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace {

/// Long enough to be read mid-move; a click puts it away sooner.
constexpr int kNoticeMs = 30000;

std::string NameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

bool IsGamesFile(const std::string& path)
{
    return NameOf(path) == play::kKeptGamesFile;
}

}  // namespace

UnkeptFiles::UnkeptFiles(QWidget* window, QWidget* beside) : QObject(window), window_(window), beside_(beside)
{
    // A window of its own counts only what fails while it is there.
    toolkit::PlayerFileWriter().ForgetFailures();
    // Told on the writer's thread; looked at here, on the window's.
    toolkit::PlayerFileWriter().OnFailuresChanged(
        [this] { QMetaObject::invokeMethod(this, [this] { Check(); }, Qt::QueuedConnection); });
}

UnkeptFiles::~UnkeptFiles()
{
    // The callback holds this object's address, so the writer has to drop it before the object is
    // gone.
    toolkit::PlayerFileWriter().OnFailuresChanged({});
}

QString UnkeptFiles::NoticeText(const std::string& failure)
{
    return QCoreApplication::translate("UnkeptFiles", "The game in progress cannot be kept (%1).")
        .arg(toolkit::TranslatedFailure(QString::fromStdString(failure)));
}

QString UnkeptFiles::CloseText(const Failures& failures)
{
    if (failures.empty())
        return {};
    QStringList names;
    for (const auto& [path, failure] : failures)
        names << QString::fromStdString(NameOf(path));
    // One reason stands for all the names: that of the first path in the map's sorted order.
    return QCoreApplication::translate("UnkeptFiles", "These files could not be written, so what they keep is lost: %1 (%2)")
        .arg(names.join(QStringLiteral(", ")), toolkit::TranslatedFailure(QString::fromStdString(failures.begin()->second)));
}

bool UnkeptFiles::FolderGone()
{
    struct stat info {};
    // A removed folder can remain a process's current directory, and stat then still succeeds; a
    // link count of 0 gives it away.
    return stat(".", &info) != 0 || info.st_nlink == 0;
}

void UnkeptFiles::Check()
{
    const Failures failures = toolkit::PlayerFileWriter().Failures();
    const auto games = std::find_if(failures.begin(), failures.end(), [](const auto& f) { return IsGamesFile(f.first); });
    if (games == failures.end()) {
        told_ = false;  // kept again: a later failure is news again
        return;
    }
    // Other files may fail or recover while the games file stays unwritten; each such change calls
    // Check again, and the player is not told twice.
    if (told_)
        return;
    told_ = true;
    if (!notice_)
        notice_ = new ui::NewsPopup(window_);
    // The notice's place is taken from the clock at each showing, 4 pixels below its lower left
    // corner, so it follows a moved window.
    notice_->Show(NoticeText(games->second), beside_->mapToGlobal(QPoint(0, beside_->height() + 4)), kNoticeMs);
}
