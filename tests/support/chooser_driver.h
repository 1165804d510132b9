#pragma once

#include "chooser/image_chooser.h"
#include "chooser/shell_views.h"
#include "tests/support/mouse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <functional>

namespace testing_support {

/// Runs events until `condition` holds; false after `milliseconds` without.
inline bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

/// Runs events for a while, for whatever timers are due in it.
inline void RunEventsFor(int milliseconds)
{
    WaitUntil([] { return false; }, milliseconds);
}

/// The names the chooser's file list shows, in its order.
inline QStringList ListedNames(const TForm2& chooser)
{
    QStringList names;
    for (const QString& path : chooser.ShellListView1->ListedPaths())
        names.append(path.section(QLatin1Char('/'), -1));
    return names;
}

/// Waits until the list shows exactly these names.
inline bool WaitForListing(const TForm2& chooser, const QStringList& names)
{
    return WaitUntil([&] { return ListedNames(chooser) == names; });
}

/// Clicks the listed item with this name, as the player would; false when
/// the list does not show it.
inline bool ClickListed(TForm2& chooser, const QString& name)
{
    chooser::ShellListView* list = chooser.ShellListView1;
    const QStringList names = ListedNames(chooser);
    const int row = static_cast<int>(names.indexOf(name));
    if (row < 0)
        return false;
    const QRect item = list->visualRect(list->model()->index(row, 0, list->rootIndex()));
    Press(list->viewport(), item.center());
    Release(list->viewport(), item.center());
    // A picture that decodes whole is previewed beside the window: wait for it.
    return WaitUntil([&] { return !chooser.PreviewPending(); });
}

/// A left click in the middle of a control.
inline void Click(QWidget* control)
{
    const QPoint middle = control->rect().center();
    Press(control, middle);
    Release(control, middle);
}

/// Runs `drive` on the chooser as soon as it is shown modally. Whatever
/// `drive` leaves open is cancelled, so that a failing test cannot hang.
inline void WhenChooserOpens(std::function<void(TForm2&)> drive)
{
    QTimer::singleShot(0, [drive = std::move(drive)] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* chooser = qobject_cast<TForm2*>(window);
            if (!chooser || !chooser->isVisible())
                continue;
            drive(*chooser);
            if (chooser->isVisible())
                chooser->done(TForm2::Cancelled);
        }
    });
}

}  // namespace testing_support
