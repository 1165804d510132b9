#include "app/main_window.h"
#include "app/ui/application.h"

int main(int argc, char** argv)
{
    ui::Application app(argc, argv);
    TForm1 Form1;
    Form1.show();  // runs start-up
    if (Form1.StartupFailed())
        return 1;
    return app.exec();
}
