// The real program read by a screen reader's means: the program joins a
// private desktop bus with its accessibility bridge on, and a small AT-SPI
// client walks the tree the bridge offers.
#include "tests/x11/program_test.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <fstream>
#include <sstream>
#include <thread>

using namespace x11_harness;

namespace {

struct Node {
    int depth = 0;
    QString role, name, description;
    bool showing = false;
};

std::vector<Node> ReadTree(const std::string& path)
{
    std::ifstream in(path);
    std::vector<Node> nodes;
    for (std::string line; std::getline(in, line);) {
        const QString text = QString::fromStdString(line);
        const int indent = static_cast<int>(text.size() - QString(text).remove(QRegularExpression("^ +")).size());
        const QStringList fields = text.trimmed().split('\t');
        if (fields.size() != 4)
            continue;
        nodes.push_back({indent / 2, fields[0], fields[1], fields[2], fields[3] == "showing"});
    }
    return nodes;
}

const Node* Named(const std::vector<Node>& nodes, const char* name)
{
    for (const Node& node : nodes)
        if (node.name == QLatin1String(name))
            return &node;
    return nullptr;
}

}  // namespace

TEST_F(ProgramTest, TheAccessibilityTreeNamesEveryControlAndFollowsTheGame)
{
    WriteFlatBackground(qRgb(120, 170, 140));
    folder.WritePicture("pictures/puzzle.jpg", 223, 187);  // 3 x 3
    folder.Write("settings.dat", "pictures/puzzle.jpg\r\n");
    StartServer({1280, 1024});
    const std::string tree = folder.File("tree.txt");
    // The walker waits for the clock to tell a running game's time.
    const std::string script =
        "export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; unset NO_AT_BRIDGE; \"$0\" & game=$!; "
        "\"$1\" Quiltara 40 Clock '00:0[1-9]' > \"$2\"; status=$?; kill $game; exit $status";
    StartProgram({"/usr/bin/dbus-run-session", "--", "/bin/sh", "-c", script, QUILTARA_PROGRAM,
                  QUILTARA_ACCESSIBILITY_TREE, tree},
                 folder.Path(), folder.File("home"));
    const auto window = WaitForWindow();
    ASSERT_TRUE(window);
    const QRect place = X().Geometry(*window);
    X().MoveTo(place.topLeft() + QPoint(68 * 3 + 51 + 56, 95 + 48));  // rests on the tray
    // A game, so that the clock runs: the lamp lights once Space is taken.
    const QRect lamp = QRect(68 * 3 + 80, 265, 55, 40).translated(place.topLeft());
    ASSERT_TRUE(WaitUntil([&] { return (X().PixelAt(lamp.center()) & 0xFFFFFF) != (kBackdrop & 0xFFFFFF); }))
        << "the window is not painted";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the rest of the first paint
    const QImage darkLamp = X().Grab(lamp);
    X().TapKey("space");
    ASSERT_TRUE(WaitUntil([&] { return X().Grab(lamp) != darkLamp; })) << "Space does not light the lamp";

    const auto ending = Program().WaitForExit(std::chrono::seconds(60));
    const std::vector<Node> nodes = ReadTree(tree);
    std::ostringstream dump;
    for (const Node& node : nodes)
        dump << std::string(node.depth * 2, ' ') << node.role.toStdString() << " | " << node.name.toStdString()
             << " | " << node.description.toStdString() << (node.showing ? "" : " (hidden)") << "\n";
    ASSERT_TRUE(ending && ending->exited && ending->code == 0)
        << Describe(ending) << ": the walker found no running clock\n" << dump.str() << ProgramLog();

    // Every control on show under the main window has a name.
    for (const Node& node : nodes) {
        if (node.depth >= 2 && node.showing) {
            EXPECT_FALSE(node.name.isEmpty()) << "a " << node.role.toStdString() << " without a name\n" << dump.str();
        }
    }
    for (const char* button : {"Close", "Minimize", "Help", "Set Image", "About Quiltara", "Lamp", "Hint"}) {
        const Node* node = Named(nodes, button);
        ASSERT_TRUE(node) << button << "\n" << dump.str();
        EXPECT_EQ(node->role, "push button") << button;
        EXPECT_FALSE(node->description.isEmpty()) << button;
    }
    const Node* tray = Named(nodes, "Tray");
    ASSERT_TRUE(tray) << dump.str();
    EXPECT_EQ(tray->description, "9 pieces left");
    const Node* board = Named(nodes, "Board");
    ASSERT_TRUE(board) << dump.str();
    EXPECT_EQ(board->description, "3 by 3, 0 of 9 pieces placed");
}
