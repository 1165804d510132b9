// Opens the image chooser as the game does, at the picture folder beside the
// program, and prints the exact bytes of what it shows, one line each:
// "error: ", "folder: " and "listed: ". Tests copy it into folders of any
// name; it expects bg.jp_ in the current directory.
#include "chooser/image_chooser.h"
#include "chooser/shell_views.h"
#include "toolkit/file_names.h"
#include "ui/error_box.h"

#include <QApplication>
#include <cstdio>

namespace {

void PrintLine(const char* label, const QString& name)
{
    std::printf("%s: %s\n", label, toolkit::NameToBytes(name).c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::SetErrorReporter([](const QString& text) { PrintLine("error", text); });
    TForm2 form(nullptr);
    form.show();
    PrintLine("folder", form.ShellTreeView1->SelectedFolder());
    for (const QString& path : form.ShellListView1->ListedPaths())
        PrintLine("listed", path);
    return 0;
}
