#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <string>

class QWidget;
namespace ui {
class NewsPopup;
}

/// The player's files that could not be written (a full disk, a folder
/// removed under the game): the player hears it once while playing, when the
/// game in progress is among them, and the close names them all.
class UnkeptFiles : public QObject {
    Q_OBJECT
public:
    /// The notice shows in `window`, under `beside` (the clock).
    UnkeptFiles(QWidget* window, QWidget* beside);
    ~UnkeptFiles() override;

    /// The files whose newest text is not in place (by path), and why:
    /// the writer's failures and those of the close's own writes.
    using Failures = std::map<std::string, std::string>;

    /// What the close's box says about `failures`; empty when there are none.
    static QString CloseText(const Failures& failures);
    /// The notice while playing.
    static QString NoticeText(const std::string& failure);

    /// True when the folder the program runs in was removed: no write there
    /// can ever succeed.
    static bool FolderGone();

private:
    void Check();

    QWidget* window_;
    QWidget* beside_;
    ui::NewsPopup* notice_ = nullptr;
    bool told_ = false;  ///< since the game file's last successful write
};
