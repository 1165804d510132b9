#include "toolkit/failure.h"
#include "ui/error_box.h"
#include "tests/support/error_recorder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt)
{
    struct Case { std::string message; QString text; };
    const Case cases[] = {
        {"File not found", "File not found."},
        {"JPEG error #56", "JPEG error #56."},
        {"Error setting path: \"/x/puzzle/\"", "Error setting path: \"/x/puzzle/\""},
        {"Ends with a stop.", "Ends with a stop."},
        {"Ends with a comma,", "Ends with a comma,"},
        {"Ends with a slash/", "Ends with a slash/."},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::ErrorBoxText(c.message), c.text) << c.message;
}

namespace {

// A handler that does some work, then fails, run as every handler of ours is.
class FailingWidget : public QWidget {
public:
    int stepsDone = 0;
    bool ranToItsEnd = true;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        ranToItsEnd = ui::RunHandler([this] {
            ++stepsDone;
            throw toolkit::Failure("File access denied");
        });
    }
};

}  // namespace

TEST(EventDispatch, FailureInAHandlerShowsTheBoxAndKeepsEarlierEffects)
{
    testing_support::ErrorRecorder errors;
    FailingWidget widget;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Caught at the handler: nothing of it reaches Qt's delivery (the
    // test's application fails any test where something does).
    QApplication::sendEvent(&widget, &press);
    EXPECT_FALSE(widget.ranToItsEnd);
    EXPECT_EQ(widget.stepsDone, 1);
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_EQ(errors.messages.front(), "File access denied.");
}
