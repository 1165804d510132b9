#pragma once

#include "app/main_window.h"
#include "tests/support/error_recorder.h"
#include "tests/support/temp_folder.h"

#include <string>

namespace testing_support {

/// The main window shown in a player's folder of its own, whose current
/// picture gives a 3 x 3 puzzle: bg.jp_, puzzle/washington.jpg and the
/// settings.dat that names it. The folder is the current directory while
/// the window lives.
struct ThreeByThreeWindow {
    ThreeByThreeWindow() : inside(Prepared(folder)) { form.show(); }

    static std::string Prepared(const TempFolder& folder)
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 223, 187);
        folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        return folder.Path();
    }

    TempFolder folder;
    ErrorRecorder errors;
    ScopedCurrentDir inside;
    TForm1 form;
};

}  // namespace testing_support
