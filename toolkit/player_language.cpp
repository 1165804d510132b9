/*
 * Chooses the language of the game's texts and help page, and installs the translations for it.
 * The session's languages are tidied and matched one by one against the shipped list, with English
 * as the fallback. UseLanguage then swaps the contents of two translators that live as long as the
 * program, and records the name that CurrentLanguage gives back.
 */
#include "toolkit/player_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <sys/stat.h>

#ifndef QUILTARA_LANGUAGES
#define QUILTARA_LANGUAGES ""
#endif

namespace toolkit {
namespace {

const QString kEnglish = QStringLiteral("en");

QString& Current()
{
    static QString language = kEnglish;
    return language;
}

// "de-DE", "de_DE.UTF-8" and "de_DE@euro" all come to "de_DE".
QString Normalised(QString name)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const QChar end : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype cut = name.indexOf(end);
        if (cut >= 0)
            name.truncate(cut);
    }
    return name;
}

QString LanguagePart(const QString& name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

// The translation for one of the session's languages, or an empty string.
QString Match(const QString& wanted, const QStringList& shipped)
{
    const QString language = LanguagePart(wanted);
    // English is settled before the shipped list is searched, so "en_GB" gives "en" whatever is
    // shipped.
    if (language.compare(kEnglish, Qt::CaseInsensitive) == 0)
        return kEnglish;
    for (const QString& candidate : shipped)
        if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
            return candidate;
    for (const QString& candidate : shipped)
        if (candidate.compare(language, Qt::CaseInsensitive) == 0)
            return candidate;
    // With several regions of the language shipped, the first in the list wins: "zh_HK" against
    // "zh_CN,zh_TW" gives "zh_CN".
    for (const QString& candidate : shipped)
        if (LanguagePart(candidate).compare(language, Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

// Kept for the whole run: the application reads through them to the end.
QTranslator& GameTexts()
{
    static QTranslator translator;
    return translator;
}

QTranslator& ToolkitTexts()
{
    static QTranslator translator;
    return translator;
}

}  // namespace

QStringList ShippedLanguages()
{
    return QString::fromLatin1(QUILTARA_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString PickLanguage(const QStringList& sessionLanguages, const QStringList& shipped)
{
    // The session's order outranks the closeness of a match: "pt_PT" then "de", with "de" and
    // "pt_BR" shipped, gives "pt_BR", because a language goes through all its matches before the
    // next is tried.
    for (const QString& wanted : sessionLanguages) {
        const QString found = Match(Normalised(wanted), shipped);
        if (!found.isEmpty())
            return found;
    }
    return kEnglish;
}

QString SessionLanguage()
{
    return PickLanguage(QLocale::system().uiLanguages(), ShippedLanguages());
}

void UseLanguage(const QString& language)
{
    // Both come out first, so that a load that fails below cannot leave the previous language
    // showing. Removing one that was never installed does no harm.
    QCoreApplication::removeTranslator(&GameTexts());
    QCoreApplication::removeTranslator(&ToolkitTexts());
    // A file that will not load leaves the English source texts, never empty ones.
    if (GameTexts().load(QStringLiteral(":/i18n/quiltara_") + language))
        QCoreApplication::installTranslator(&GameTexts());
    // Qt's own source texts are English already, so only other languages need its file.
    if (language != kEnglish
        && ToolkitTexts().load(QStringLiteral("qtbase_") + language,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&ToolkitTexts());
    // Recorded even when no file loaded: this is the language asked for.
    Current() = language;
}

QString CurrentLanguage()
{
    return Current();
}

std::string HelpPageIn(const std::string& folder, const QString& language)
{
    if (language != kEnglish) {
        // The name goes into the path as it stands, so on a case-sensitive file system its
        // spelling must match the folder's.
        const std::string translated = folder + "/HELP/" + language.toStdString() + "/help.htm";
        struct stat info {};
        if (stat(translated.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            return translated;
    }
    return folder + "/HELP/help.htm";
}

}  // namespace toolkit
