// The player's games: the window of kept games and records, and a kept game
// taken up from it as the chooser takes a picture.
#include "app/main_window.h"

#include "toolkit/jpeg_file.h"
#include "ui/error_box.h"
#include "ui/question_box.h"
#include "play/your_games.h"
#include "play/your_games_window.h"

void TForm1::ImGamesClick()
{
    // The list shows the game on the board as it stands now.
    KeepGame();
    if (!yourGames_) {
        yourGames_ = new play::YourGamesWindow(this);
        yourGames_->setModal(true);
        // Called from the window's own handlers: a failure is shown there and goes no further.
        yourGames_->ResumeGame = [this](const play::KeptGame& game) { ui::RunHandler([&] { TakeKeptGame(game); }); };
        yourGames_->ForgetGame = [this](const play::KeptGame& game) {
            keeper_.Forget(game.picture, game.grid, game.scaled);
        };
    }
    yourGames_->Show(play::ReadYourGames());
}

void TForm1::TakeKeptGame(const play::KeptGame& game)
{
    // The window found the picture as it was; its header tells which choice
    // of the whole picture makes it the game's puzzle at the game's grid.
    const std::optional<bool> whole = play::WholePictureForGame(toolkit::ReadJpegHeader(game.picture), game, WholePicture);
    if (!whole) {
        ui::TellPlayer(play::YourGamesWindow::tr("The picture of this game has changed since: the game cannot go on."), this);
        return;
    }
    TakeChosenPicture(game.picture, *whole, game.grid);
}
