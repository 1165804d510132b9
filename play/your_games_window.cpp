/*
 * Shows the games in progress and the records in a dialog, and hands a chosen game to the
 * ResumeGame or ForgetGame callback. Show takes a snapshot of entries, fills the lists with
 * placeholders, and only then asks a new loader for the small pictures, which arrive through
 * ShowPicture. Game items carry their index into entries_.games, and that index links selection,
 * pictures and callbacks. Forgetting a game deletes its row but leaves entries_.games as it is, so
 * the other indices hold until the next Show.
 */
#include "play/your_games_window.h"

#include "play/small_pictures.h"
#include "ui/question_box.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace play {
namespace {

// The side panel's colours: its green face, the buttons' pale yellow.
const QColor kSkinGreen(1, 120, 66);
const QColor kButtonYellow(255, 249, 208);
const QColor kInk(30, 40, 20);

QString GridText(puzzle::GridSize grid)
{
    return YourGamesWindow::tr("%1 x %2").arg(grid.columns).arg(grid.rows);
}

QString TimeText(std::int32_t seconds)
{
    return QString::fromStdString(DurationText(seconds));
}

QString NameText(const std::string& name)
{
    return QString::fromStdString(name);
}

/// Shown until the picture is decoded, and for a picture that cannot be.
QPixmap Placeholder(QSize box)
{
    QPixmap placeholder(box);
    placeholder.fill(kSkinGreen.darker(130));
    QPainter painter(&placeholder);
    painter.setPen(QPen(kButtonYellow, 1, Qt::DashLine));
    // With a one pixel pen drawRect reaches one pixel past the rectangle's width and height, so -3
    // on the far sides leaves the same two pixel margin as 2 on the near ones.
    painter.drawRect(placeholder.rect().adjusted(2, 2, -3, -3));
    return placeholder;
}

/// The picture centred on a box of its own, so every entry's text starts at one place.
QPixmap Boxed(const QImage& picture, QSize box)
{
    QPixmap boxed(box);
    boxed.fill(kSkinGreen.darker(130));
    QPainter painter(&boxed);
    // Only a picture larger than the box is scaled, so small ones are not blown up. Centring
    // halves the spare space: a picture 60 pixels wide in a box of 100 starts at x = 20.
    const QImage fitted = picture.width() > box.width() || picture.height() > box.height()
                              ? picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : picture;
    painter.drawImage((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2, fitted);
    return boxed;
}

QString RecordName(const RecordEntry& record)
{
    if (record.name.empty())
        return YourGamesWindow::tr("Picture not known");
    return record.gone ? YourGamesWindow::tr("%1 (gone)").arg(NameText(record.name)) : NameText(record.name);
}

QString DayText(const std::optional<std::int64_t>& when)
{
    if (!when)
        return QStringLiteral("-");
    // The date is taken in local time, so the same win can show a different day in another time
    // zone.
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(*when).date(), QLocale::ShortFormat);
}

QTreeWidget* NewRecordList(QWidget* parent, const QStringList& headers, const QString& name)
{
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(headers);
    list->setAccessibleName(name);
    // The first column takes whatever width is left. The last section must not stretch as well, or
    // it would not keep to the width of its contents.
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setStretchLastSection(false);
    for (int column = 1; column < headers.size(); ++column)
        list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    return list;
}

}  // namespace

YourGamesWindow::YourGamesWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("YourGames"));
    setWindowTitle(tr("Your games"));
    // Closing only hides the dialog, so Show can fill it and bring it up again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    CreateControls();
}

YourGamesWindow::~YourGamesWindow() = default;

void YourGamesWindow::CreateControls()
{
    // The labels, lists and buttons made below inherit these colours from the dialog.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kSkinGreen);
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Base, kButtonYellow);
    colours.setColor(QPalette::AlternateBase, kButtonYellow.darker(106));
    colours.setColor(QPalette::Text, kInk);
    colours.setColor(QPalette::Button, kButtonYellow);
    colours.setColor(QPalette::ButtonText, kInk);
    setPalette(colours);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    QFont heading = font();
    heading.setBold(true);
    heading.setPixelSize(16);

    auto* gamesTitle = new QLabel(tr("Games in progress"), this);
    gamesTitle->setFont(heading);
    layout->addWidget(gamesTitle);
    GameList = new QListWidget(this);
    GameList->setIconSize(SmallPictureBox());
    GameList->setAccessibleName(tr("Games in progress"));
    GameList->setUniformItemSizes(true);
    GameList->setSpacing(2);
    // Keys typed in the list reach eventFilter before the list handles them.
    GameList->installEventFilter(this);
    gamesTitle->setBuddy(GameList);
    layout->addWidget(GameList, 3);
    Status = new QLabel(this);
    Status->setWordWrap(true);
    Status->hide();
    layout->addWidget(Status);

    auto* buttons = new QHBoxLayout;
    ResumeButton = new QPushButton(tr("&Resume"), this);
    ForgetButton = new QPushButton(tr("&Forget"), this);
    ForgetButton->setToolTip(tr("Forget the game (Delete)"));
    buttons->addWidget(ResumeButton);
    buttons->addWidget(ForgetButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* recordsTitle = new QLabel(tr("Records"), this);
    recordsTitle->setFont(heading);
    layout->addWidget(recordsTitle);
    auto* records = new QHBoxLayout;
    BestList = NewRecordList(this, {tr("Picture"), tr("Grid"), tr("Best time")}, tr("Best times"));
    RecentList = NewRecordList(this, {tr("Picture"), tr("Date"), tr("Grid"), tr("Time")}, tr("Recent wins"));
    records->addWidget(BestList);
    records->addWidget(RecentList);
    layout->addLayout(records, 2);

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    CloseButton = new QPushButton(tr("Close"), this);
    closing->addWidget(CloseButton);
    layout->addLayout(closing);

    // Return on a list resumes, not the first push button.
    for (QPushButton* button : {ResumeButton, ForgetButton, CloseButton})
        button->setAutoDefault(false);
    connect(ResumeButton, &QPushButton::clicked, this, &YourGamesWindow::ResumeSelected);
    connect(ForgetButton, &QPushButton::clicked, this, &YourGamesWindow::ForgetSelected);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // Return and Enter are taken by eventFilter before the list sees them, so this serves
    // activation by the mouse.
    connect(GameList, &QListWidget::itemActivated, this, [this] { ResumeSelected(); });
    // A refusal to resume speaks of one game, so it goes when another row becomes current.
    connect(GameList, &QListWidget::currentRowChanged, this, [this] { Status->hide(); });
    // Each call puts its second widget right after its first, so the pairs have to follow the
    // chain from start to end.
    setTabOrder(GameList, ResumeButton);
    setTabOrder(ResumeButton, ForgetButton);
    setTabOrder(ForgetButton, BestList);
    setTabOrder(BestList, RecentList);
    setTabOrder(RecentList, CloseButton);
    resize(640, 560);
}

// A picture that is gone or changed shows its state in place of the grid, count and time;
// SpokenEntry gives both.
QString YourGamesWindow::EntryText(const GameEntry& entry)
{
    QString state;
    if (entry.state == PictureState::Gone)
        state = tr("Picture gone");
    else if (entry.state == PictureState::Changed)
        state = tr("Picture changed");
    // tr fills %n from entry.pieces and picks the plural form by it, which leaves only %1 for arg:
    // 12 placed of 100 gives "12 of 100 piece(s) placed" when untranslated.
    const QString placed = tr("%1 of %n piece(s) placed", nullptr, entry.pieces).arg(entry.placed);
    const QString details = tr("%1, %2, time %3").arg(GridText(entry.game.grid), placed, TimeText(entry.game.elapsedSeconds));
    return NameText(entry.name) + QLatin1Char('\n') + (state.isEmpty() ? details : state);
}

QString YourGamesWindow::SpokenEntry(const GameEntry& entry)
{
    QString text = tr("%1, grid %2, %3 of %n piece(s) placed, time %4", nullptr, entry.pieces)
                       .arg(NameText(entry.name), GridText(entry.game.grid))
                       .arg(entry.placed)
                       .arg(TimeText(entry.game.elapsedSeconds));
    if (entry.state == PictureState::Gone)
        text = tr("%1: picture gone").arg(text);
    else if (entry.state == PictureState::Changed)
        text = tr("%1: picture changed").arg(text);
    return text;
}

void YourGamesWindow::Show(YourGames entries)
{
    entries_ = std::move(entries);
    picturesShown_ = 0;
    // A new loader for each listing keeps its numbering in step with the new entries.
    delete loader_;
    loader_ = new SmallPictureLoader(SmallPictureBox(), this);
    connect(loader_, &SmallPictureLoader::Ready, this, &YourGamesWindow::ShowPicture);
    ListGames();
    ListRecords();
    Status->hide();
    show();
    raise();
    activateWindow();
    GameList->setFocus();
    // The window is listed before a single picture is decoded.
    std::vector<SmallPictureLoader::Request> requests;
    // An empty request stands in for a picture that is gone or changed, so positions in requests
    // match those in entries_.games and the index given to ShowPicture finds the right row.
    for (const GameEntry& entry : entries_.games)
        requests.push_back(entry.state == PictureState::Present
                               ? SmallPictureLoader::Request {entry.game.picture, entry.game.grid, entry.game.scaled}
                               : SmallPictureLoader::Request {});
    loader_->Load(requests);
}

void YourGamesWindow::ListGames()
{
    GameList->clear();
    const QPixmap placeholder = Placeholder(SmallPictureBox());
    const auto& games = entries_.games;
    for (std::size_t i = 0; i < games.size(); ++i) {
        // The kind of cut is named only where the same picture and grid are kept both ways.
        const bool bothCuts = std::any_of(games.begin(), games.end(), [&](const GameEntry& other) {
            return other.game.picture == games[i].game.picture && other.game.scaled != games[i].game.scaled
                && other.game.grid.columns == games[i].game.grid.columns && other.game.grid.rows == games[i].game.grid.rows;
        });
        QString text = EntryText(games[i]);
        QString spoken = SpokenEntry(games[i]);
        // Both texts get the addition: two games of one picture at 10 x 10, one scaled and one
        // not, could otherwise read alike.
        if (bothCuts) {
            const QString cut = games[i].game.scaled ? tr("whole picture") : tr("top-left corner");
            text = tr("%1 (%2)").arg(text, cut);
            spoken = tr("%1 (%2)").arg(spoken, cut);
        }
        auto* item = new QListWidgetItem(QIcon(placeholder), text, GameList);
        // The index is stored rather than taken from the row number, because rows move up when a
        // game is forgotten.
        item->setData(Qt::UserRole, static_cast<int>(i));
        item->setData(Qt::AccessibleTextRole, spoken);
        item->setToolTip(spoken);
    }
    if (games.empty()) {
        // This row is only a message. Without flags it cannot be selected, and SelectedGame and
        // ShowPicture recognise it by that.
        auto* none = new QListWidgetItem(tr("No game in progress"), GameList);
        none->setFlags(Qt::NoItemFlags);
    } else {
        GameList->setCurrentRow(0);
    }
    ResumeButton->setEnabled(!games.empty());
    ForgetButton->setEnabled(!games.empty());
}

void YourGamesWindow::ListRecords()
{
    BestList->clear();
    RecentList->clear();
    for (const RecordEntry& record : entries_.best) {
        auto* item = new QTreeWidgetItem(BestList, {RecordName(record), GridText(record.grid), TimeText(record.seconds)});
        // The first column carries the whole row as one phrase for screen readers, so it makes
        // sense without the column headings.
        item->setData(0, Qt::AccessibleTextRole,
                      tr("%1, grid %2, best time %3").arg(RecordName(record), GridText(record.grid), TimeText(record.seconds)));
    }
    for (const RecordEntry& record : entries_.recent) {
        auto* item = new QTreeWidgetItem(
            RecentList, {RecordName(record), DayText(record.when), GridText(record.grid), TimeText(record.seconds)});
        item->setData(0, Qt::AccessibleTextRole,
                      tr("%1, won on %2, grid %3, time %4")
                          .arg(RecordName(record), DayText(record.when), GridText(record.grid), TimeText(record.seconds)));
    }
    if (BestList->topLevelItemCount() > 0)
        BestList->setCurrentItem(BestList->topLevelItem(0));
    if (RecentList->topLevelItemCount() > 0)
        RecentList->setCurrentItem(RecentList->topLevelItem(0));
}

void YourGamesWindow::ShowPicture(int index, const QImage& picture)
{
    // Counted before the null test, so the counter also advances for a null picture, whose row
    // keeps its placeholder.
    ++picturesShown_;
    if (picture.isNull())
        return;
    for (int row = 0; row < GameList->count(); ++row) {
        QListWidgetItem* item = GameList->item(row);
        // An item without UserRole data reads as 0 through toInt, so the flags test keeps the
        // picture of game 0 off the message row.
        if (item->data(Qt::UserRole).toInt() == index && item->flags() != Qt::NoItemFlags)
            item->setIcon(QIcon(Boxed(picture, SmallPictureBox())));
    }
}

void YourGamesWindow::WaitForPictures()
{
    // The loader is created in Show, so there is nothing to wait for before that.
    if (loader_)
        loader_->WaitForDecodes();
}

// Gives -1 both for no current item and for the message row, whose missing data would otherwise
// read as index 0.
int YourGamesWindow::SelectedGame() const
{
    const QListWidgetItem* item = GameList->currentItem();
    if (!item || item->flags() == Qt::NoItemFlags)
        return -1;
    return item->data(Qt::UserRole).toInt();
}

void YourGamesWindow::ResumeSelected()
{
    const int index = SelectedGame();
    if (index < 0)
        return;
    const GameEntry& entry = entries_.games[static_cast<std::size_t>(index)];
    if (entry.state != PictureState::Present) {
        Status->setText(entry.state == PictureState::Gone
                            ? tr("The picture of this game is gone: the game cannot go on.")
                            : tr("The picture of this game has changed since: the game cannot go on."));
        Status->show();
        return;
    }
    // The game is copied because a callback that refills entries_ would leave a reference
    // dangling. accept comes first: it runs done, which cancels the decoding before the callback
    // starts.
    const KeptGame game = entry.game;
    accept();
    if (ResumeGame)
        ResumeGame(game);
}

void YourGamesWindow::ForgetSelected()
{
    const int index = SelectedGame();
    if (index < 0)
        return;
    const GameEntry& entry = entries_.games[static_cast<std::size_t>(index)];
    // A game with no piece placed has nothing on its board to lose and goes without a question.
    if (entry.placed > 0
        && !ui::AskYesNo(tr("Forget the game of %1 at %2? The pieces placed on its board will be lost.")
                             .arg(NameText(entry.name), GridText(entry.game.grid)),
                         this))
        return;
    if (ForgetGame)
        ForgetGame(entry.game);
    // Deleting the item also takes it out of the list. The element in entries_.games stays, so the
    // indices held by the remaining items are still right.
    delete GameList->currentItem();
    if (GameList->count() == 0) {
        auto* none = new QListWidgetItem(tr("No game in progress"), GameList);
        none->setFlags(Qt::NoItemFlags);
        ResumeButton->setEnabled(false);
        ForgetButton->setEnabled(false);
    }
    GameList->setFocus();
}

// A closed window decodes nothing more: the puzzle a resumed game builds
// next has the processor to itself.
void YourGamesWindow::done(int result)
{
    // accept and reject both pass through here, so resuming and closing alike stop the decoding.
    if (loader_)
        loader_->Cancel();
    QDialog::done(result);
}

bool YourGamesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GameList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            ForgetSelected();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ResumeSelected();
            // Returning true ends the event here; passed on, the key could also activate the item
            // and resume a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace play
