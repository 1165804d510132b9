#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

namespace ui {

/// Shows a local HTML page in a plain window of our own, for when no program
/// on the desktop opens it. One viewer per owner: asking again raises it.
/// It scrolls from the keyboard and Escape closes it.
/// `section` names an anchor of the page to scroll to. False when the page
/// could not be read.
bool ShowPageInViewer(const QString& path, QWidget* owner, const QString& section = QString());

/// Puts the loaded page on light paper with every run of text at least
/// 5 : 1 against what is behind it, a margin over the 4.5 : 1 that WCAG AA
/// asks of body text.
void ShowOnPaper(QTextBrowser& viewer);

}  // namespace ui
