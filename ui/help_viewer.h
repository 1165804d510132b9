#pragma once

#include <QString>

class QWidget;

namespace ui {

/// Shows a local HTML page in a plain window of our own, for when no program
/// on the desktop opens it. One viewer per owner: asking again raises it.
void ShowPageInViewer(const QString& path, QWidget* owner);

}  // namespace ui
