// The help page goes to the desktop's handler; where none opens it, our own
// viewer shows it.
#include "tests/support/chooser_driver.h"
#include "tests/support/temp_folder.h"
#include "ui/desktop_opener.h"
#include "ui/help_viewer.h"

#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testing_support::TempFolder;

/// PATH holds only a folder with a stand-in for xdg-open, for the test's length.
class FakeHandler {
public:
    explicit FakeHandler(const std::string& script) : saved_(qgetenv("PATH"))
    {
        folder.Write("bin/xdg-open", "#!/bin/sh\necho \"$1\" > " + folder.File("asked") + "\n" + script + "\n");
        chmod(folder.File("bin/xdg-open").c_str(), 0755);
        qputenv("PATH", QByteArray::fromStdString(folder.File("bin") + ":/usr/bin:/bin"));
    }
    ~FakeHandler() { qputenv("PATH", saved_); }
    TempFolder folder;

private:
    QByteArray saved_;
};

struct HandlerCase {
    const char* script;
    bool opened;
};

TEST(OpenWithDesktop, FallsBackOnlyWhenTheHandlerReportsFailure)
{
    // "exit 3" is what xdg-open says when it finds no browser.
    for (const HandlerCase& c : {HandlerCase{"exit 0", true}, HandlerCase{"exit 3", false},
                                 HandlerCase{"kill -9 $$", false}}) {
        SCOPED_TRACE(c.script);
        FakeHandler handler(c.script);
        QObject context;
        bool fellBack = false;
        ui::OpenWithDesktop(QStringLiteral("/some where/help.htm"), &context, [&] { fellBack = true; });
        // The handler ran and was asked for the page, by its URL.
        ASSERT_TRUE(testing_support::WaitUntil([&] { return !handler.folder.Read("asked").empty(); }));
        EXPECT_EQ(handler.folder.Read("asked"), "file:///some%20where/help.htm\n");
        if (c.opened) {
            testing_support::RunEventsFor(600);  // several polls after the handler has ended
            EXPECT_FALSE(fellBack);
        } else {
            EXPECT_TRUE(testing_support::WaitUntil([&] { return fellBack; }));
        }
    }
}

TEST(ShowPageInViewer, ShowsThePageUnderItsTitleInOneWindowPerOwner)
{
    TempFolder folder;
    folder.Write("help.htm", "<html><head><title>Quiltara help</title></head><body><p>Drag the piece.</p></body></html>");
    QWidget owner;
    ui::ShowPageInViewer(QString::fromStdString(folder.File("help.htm")), &owner);
    ui::ShowPageInViewer(QString::fromStdString(folder.File("help.htm")), &owner);
    const auto viewers = owner.findChildren<QTextBrowser*>();
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_TRUE(viewers[0]->isVisible());
    EXPECT_TRUE(viewers[0]->isWindow());
    EXPECT_EQ(viewers[0]->windowTitle(), "Quiltara help");
    EXPECT_TRUE(viewers[0]->toPlainText().contains("Drag the piece."));
}

}  // namespace
