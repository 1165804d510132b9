#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace ui {

/// Hands a local file to the desktop's default handler (xdg-open), in the
/// background. `notOpened` runs later, on the user-interface thread, when no
/// handler took the file: xdg-open is missing or reports failure, as it does
/// when no browser is installed. The handler outlives the game: closing the
/// game leaves a browser it started open. Nothing runs once `context` is gone.
void OpenWithDesktop(const QString& path, QObject* context, std::function<void()> notOpened);
/// The same for any address: a web page, or a local file with a section.
void OpenWithDesktop(const QUrl& url, QObject* context, std::function<void()> notOpened);

}  // namespace ui
