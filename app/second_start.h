#pragma once

class QWidget;
namespace toolkit {
class FolderLock;
}

/// The game already runs in this player folder: hands it what the launcher
/// or the desktop gave this start to bring a window forward with (an
/// activation token, a start-up notification), so that the running window
/// comes to the front. The program's exit status: 0.
int HandOverToRunningGame(const toolkit::FolderLock& lock);

/// From now on a later start in the folder brings `window` to the front.
void RaiseOnLaterStarts(toolkit::FolderLock& lock, QWidget& window);
