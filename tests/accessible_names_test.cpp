// What a screen reader is told of the main window, read through Qt's own
// accessibility interfaces as the AT-SPI bridge reads them.
#include "app/main_window.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "tests/support/error_recorder.h"
#include "tests/support/temp_folder.h"
#include "tests/support/three_by_three_window.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Fixture around a 3 x 3 puzzle window. Timer2 is stopped so that time passes in a test by calls
// to Timer2Timer, not by waiting.
class AccessibleNames : public testing::Test, protected ThreeByThreeWindow {
protected:
    AccessibleNames() { form.Timer2->stop(); }

    static QString Text(QWidget* widget, QAccessible::Text which)
    {
        // The placeholder avoids reading through a null interface and shows up in a failed
        // comparison.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(which) : QString("(no interface)");
    }
    void Tap(int key)
    {
        // A press and its release, sent straight to the form: sendEvent returns once the event is
        // handled, so the next line of a test sees the result.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier);
            QApplication::sendEvent(&form, &event);
        }
    }
};

}  // namespace

TEST_F(AccessibleNames, EveryControlOnShowHasANameAndPictureButtonsArePressable)
{
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls are skipped; the class name in the message tells which control lacks a
        // name.
        if (control->isVisible()) {
            EXPECT_FALSE(Text(control, QAccessible::Name).isEmpty()) << control->metaObject()->className();
        }
    }

    for (ui::PictureButton* button : {form.ImClose, form.ImMinimize, form.ImQuestion, form.ImSettings, form.ImWeb,
                                      form.ImLamp, form.ImLook}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->role(), QAccessible::Button) << face->text(QAccessible::Name).toStdString();
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
    }
    // Pressed by assistive technology, the lamp starts a game as a click does.
    QAccessibleActionInterface* lamp = QAccessible::queryAccessibleInterface(form.ImLamp)->actionInterface();
    ASSERT_TRUE(lamp);
    // The press goes through the accessibility interface, with no mouse event, and GameStopped
    // turning false shows that the game began.
    lamp->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form.GameStopped);
}

// Follows one game from before its start to the first placed piece, checking that the descriptions
// change with the play.
TEST_F(AccessibleNames, TheClockTrayAndBoardDescribeThePlay)
{
    EXPECT_EQ(Text(form.Label1, QAccessible::Name), "Clock");
    EXPECT_EQ(Text(form.Label1, QAccessible::Description), "00:00");
    EXPECT_EQ(Text(form.Image2, QAccessible::Description), "9 pieces left");
    EXPECT_EQ(Text(form.Image1, QAccessible::Description), "3 by 3, 0 of 9 pieces placed");

    form.ImLampClick();
    // Called by hand because Timer2 is stopped; the clock is expected at 00:01 after two calls.
    form.Timer2Timer();
    form.Timer2Timer();
    EXPECT_EQ(Text(form.Label1, QAccessible::Description), "00:01");

    // The tray's piece dropped on its home cell by keys.
    const puzzle::CellIndex home = puzzle::HomeCell(form.PieceWindow->CurrentPiece, 3);
    Tap(Qt::Key_Down);  // shows the cursor
    // The cursor is taken to appear on the first cell, so home.row steps down and home.col steps
    // right reach the home cell; piece 7 would need one down and two right.
    for (int i = 0; i < home.row; ++i)
        Tap(Qt::Key_Down);
    for (int i = 0; i < home.col; ++i)
        Tap(Qt::Key_Right);
    // The description counts from 1 while home counts from 0: cell (2, 1) reads as column 3, row
    // 2.
    EXPECT_EQ(Text(form.Image1, QAccessible::Description).toStdString(),
              "3 by 3, 0 of 9 pieces placed; cursor on column " + std::to_string(home.col + 1) + ", row "
                  + std::to_string(home.row + 1) + ", empty");
    Tap(Qt::Key_Return);
    EXPECT_EQ(Text(form.Image2, QAccessible::Description), "8 pieces left");
    EXPECT_EQ(Text(form.Image1, QAccessible::Description).toStdString(),
              "3 by 3, 1 of 9 pieces placed; cursor on column " + std::to_string(home.col + 1) + ", row "
                  + std::to_string(home.row + 1) + ", a piece");
}
