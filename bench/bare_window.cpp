// The floor that the game's start-up is measured against: Qt's widgets
// bring up one frameless window of the game's size for a 10 x 10 grid, cut
// into the game's two panels, and nothing else.
#include <QApplication>
#include <QRegion>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    const int width = 895;
    const int height = 600;
    window.resize(width, height);
    const QRegion boardPanel(21, 19, width - 191 - 21, 582 - 19);
    const QRegion sidePanel(width - 170, 0, 125, 500);
    window.setMask(boardPanel.united(sidePanel));
    window.show();
    return app.exec();
}
