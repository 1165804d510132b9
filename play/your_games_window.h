#pragma once

#include "play/your_games.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace play {

class SmallPictureLoader;

/// "Your games": the games in progress, each with a small picture of its
/// puzzle, and the records. Lists what it is given; resuming and forgetting
/// are its owner's, which keeps the games.
class YourGamesWindow : public QDialog {
    Q_OBJECT
public:
    /// The size of an entry's small picture.
    static QSize SmallPictureBox() { return {96, 72}; }

    explicit YourGamesWindow(QWidget* owner);
    ~YourGamesWindow() override;

    /// Lists the entries, the first game selected and in focus; their small
    /// pictures follow as they are decoded.
    void Show(YourGames entries);

    /// Asked to go on with a game whose picture is as it was.
    std::function<void(const KeptGame& game)> ResumeGame;
    /// Asked to forget a game, once the player has agreed where pieces lie on its board.
    std::function<void(const KeptGame& game)> ForgetGame;

    /// The entry in focus is resumed, or says why it cannot be.
    void ResumeSelected();
    /// The entry in focus is forgotten, asking first when pieces lie on its board.
    void ForgetSelected();

    const std::vector<GameEntry>& Games() const { return entries_.games; }
    /// How many small pictures have come so far.
    int PicturesShown() const { return picturesShown_; }
    /// Returns once every small picture asked for is decoded; they are shown
    /// as the events that carry them are handled.
    void WaitForPictures();

    QListWidget* GameList = nullptr;
    QLabel* Status = nullptr;  ///< why the entry in focus cannot be resumed
    QTreeWidget* BestList = nullptr;
    QTreeWidget* RecentList = nullptr;
    QPushButton* ResumeButton = nullptr;
    QPushButton* ForgetButton = nullptr;
    QPushButton* CloseButton = nullptr;

    /// An entry as the list shows it and a screen reader reads it.
    static QString EntryText(const GameEntry& entry);
    static QString SpokenEntry(const GameEntry& entry);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ListGames();
    void ListRecords();
    void ShowPicture(int index, const QImage& picture);
    int SelectedGame() const;

    YourGames entries_;
    SmallPictureLoader* loader_ = nullptr;
    int picturesShown_ = 0;
};

}  // namespace play
