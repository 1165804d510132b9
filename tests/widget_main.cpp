// Widget tests share one application object on the offscreen platform.
#include "toolkit/player_language.h"
#include "ui/application.h"
#include "ui/question_box.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    // The game's English texts, whatever the language of the machine that
    // runs the tests: the words that change with a count come from them.
    toolkit::UseLanguage(QStringLiteral("en"));
    // Every failure must be caught where our handler runs, never by unwinding
    // through Qt's event delivery.
    ui::Application::FailurePastHandler = [](const std::string& message) {
        ADD_FAILURE() << "a failure unwound through Qt's event delivery: " << message;
    };
    // No modal question may wait for a hand that never comes: unless a test
    // answers otherwise, the player says Yes, which lets the designed stop
    // of a game go through as before the question was asked.
    ui::SetQuestionAnswerer([](const QString&) { return true; });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
