#include "ui/help_viewer.h"

#include <QTextBrowser>
#include <QUrl>

namespace ui {

namespace {

const char* const kViewerName = "PageViewer";

}  // namespace

void ShowPageInViewer(const QString& path, QWidget* owner)
{
    auto* viewer = owner->findChild<QTextBrowser*>(QLatin1String(kViewerName), Qt::FindDirectChildrenOnly);
    if (!viewer) {
        // A window of its own that closes with its owner.
        viewer = new QTextBrowser(owner);
        viewer->setObjectName(QLatin1String(kViewerName));
        viewer->setWindowFlags(Qt::Window);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setOpenExternalLinks(true);
        viewer->resize(640, 560);
        viewer->setSource(QUrl::fromLocalFile(path));
        const QString title = viewer->documentTitle();
        viewer->setWindowTitle(title.isEmpty() ? QStringLiteral("Quiltara Help") : title);
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

}  // namespace ui
