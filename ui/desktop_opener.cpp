#include "ui/desktop_opener.h"

#include "toolkit/file_names.h"

#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ui {

namespace {

constexpr int kPollMs = 200;

/// Starts `program url` as a child that is never killed by us, unlike a
/// QProcess, whose end would take the browser with it.
pid_t StartHandler(const QByteArray& program, const QByteArray& url)
{
    const char* argv[] = {program.constData(), url.constData(), nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
        }
        execv(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    return pid;
}

/// Waits for the handler without blocking: it may run as long as the browser.
void WatchHandler(pid_t pid, QObject* context, std::function<void()> notOpened)
{
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, pid, notOpened] {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == 0)
            return;
        poll->deleteLater();
        poll->stop();
        if (ended != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            notOpened();
    });
    poll->start(kPollMs);
}

}  // namespace

void OpenWithDesktop(const QString& path, QObject* context, std::function<void()> notOpened)
{
    OpenWithDesktop(toolkit::FileUrl(path), context, std::move(notOpened));
}

void OpenWithDesktop(const QUrl& url, QObject* context, std::function<void()> notOpened)
{
    const QString handler = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (handler.isEmpty()) {
        // Qt looks for other launchers and browsers of its own.
        if (!QDesktopServices::openUrl(url))
            QTimer::singleShot(0, context, notOpened);
        return;
    }
    const pid_t pid = StartHandler(QFile::encodeName(handler), url.toEncoded());
    if (pid < 0)
        QTimer::singleShot(0, context, notOpened);
    else
        WatchHandler(pid, context, std::move(notOpened));
}

}  // namespace ui
