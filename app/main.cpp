#include "app/display_platform.h"
#include "app/main_window.h"
#include "ui/application.h"

#include <QIcon>

int main(int argc, char** argv)
{
    if (!display::Prepare())
        return 1;
    ui::Application app(argc, argv);
    display::Opened();
    app.setWindowIcon(QIcon(QStringLiteral(":/skin/icon.png")));
    TForm1 Form1;
    Form1.show();  // runs start-up
    if (Form1.StartupFailed())
        return 1;
    return app.exec();
}
