#include "toolkit/player_language.h"

#include "support/temp_folder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// The language taken for the session's variables, as the real start-up
// reads them: the toolkit's own reading of LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
TEST(PlayerLanguage, FollowsTheSessionsVariablesAndFallsBackToEnglish)
{
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"", "", "de_DE.UTF-8", "de"},
        {"de", "", "en_US.UTF-8", "de"},
        {"en:de", "", "de_DE.UTF-8", "en"},         // English first stays English
        {"xx:fr", "", "xx_XX.UTF-8", "fr"},         // an unknown language is passed over
        {"", "", "xx_XX.UTF-8", "en"},              // nothing known: English, never empty
        {"", "", "pt_BR.UTF-8", "pt_BR"},
        {"", "", "pt_PT.UTF-8", "pt_BR"},           // the language's one shipped region
        {"", "", "ja_JP.UTF-8", "ja"},
        {"", "ru_RU.UTF-8", "de_DE.UTF-8", "ru"},  // LC_ALL over LANG
        {"", "", "C", "en"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        const std::pair<const char*, const char*> set[] = {{"LANGUAGE", c.language}, {"LC_ALL", c.lcAll}, {"LANG", c.lang}};
        for (const auto& [name, value] : set)
            if (*value)
                environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(QUILTARA_LANGUAGE_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(), c.expected)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll << " LANG=" << c.lang;
    }
}

TEST(PlayerLanguage, HelpPageInTheLanguageWhereOneIsThere)
{
    const testing_support::TempFolder folder;
    const std::string root = folder.Path();
    folder.Write("HELP/help.htm", "<html></html>");
    folder.Write("HELP/de/help.htm", "<html></html>");
    folder.Write("HELP/fr/help.htm/page", "");  // a folder is no page
    EXPECT_EQ(toolkit::HelpPageIn(root, "de"), root + "/HELP/de/help.htm");
    EXPECT_EQ(toolkit::HelpPageIn(root, "fr"), root + "/HELP/help.htm");
    EXPECT_EQ(toolkit::HelpPageIn(root, "ja"), root + "/HELP/help.htm");
    EXPECT_EQ(toolkit::HelpPageIn(root, "en"), root + "/HELP/help.htm");
}

}  // namespace
