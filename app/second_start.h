#pragma once

#include <QByteArray>
#include <functional>

class QWidget;
namespace toolkit {
class FolderLock;
}

/// How long a later start tries to reach the running game: to knock, hand
/// over its message and hear the answer.
inline constexpr int kReachRunningGameMs = 1000;

/// The game already runs in this player folder: hands it what the launcher
/// or the desktop gave this start to bring a window forward with (an
/// activation token, a start-up notification) and `picture`, a path kept
/// byte for byte (empty: none), so that the running window comes to the
/// front. The program's exit status: 0 when the game took them; 1 when it
/// could not be reached in time, after saying so on standard error and in
/// the error box.
int HandOverToRunningGame(const toolkit::FolderLock& lock, const QByteArray& picture = {});

/// From now on a later start in the folder brings `window` to the front and
/// hands `onPicture` the picture it names, if any. The window's close lets
/// later starts know the game is ending: they wait for it to end instead.
void RaiseOnLaterStarts(toolkit::FolderLock& lock, QWidget& window,
                        std::function<void(const QByteArray& picture)> onPicture = {});
