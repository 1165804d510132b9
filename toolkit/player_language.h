#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace toolkit {

/// The languages the game has its own texts in, besides English ("en"),
/// named as their files are: "de", "pt_BR".
QStringList ShippedLanguages();

/// The player's language: the first of the session's languages, in its
/// order of preference ("de-DE", "en", ...), that is English or has a
/// shipped translation; a region the game has no translation for takes the
/// language's own ("de-AT" gives "de") or, failing that, its one shipped
/// region ("pt-PT" gives "pt_BR"). English when none fits.
QString PickLanguage(const QStringList& sessionLanguages, const QStringList& shipped);

/// The language of this session, as the toolkit reads it from LANGUAGE,
/// LC_ALL, LC_MESSAGES and LANG.
QString SessionLanguage();

/// Puts the game's texts and the toolkit's own (the buttons of its boxes)
/// in the language, for good; only that language's files are read. English
/// needs the game's file too, for the words that change with a count. The
/// application object must exist.
void UseLanguage(const QString& language);

/// The language UseLanguage last put in place; English before that.
QString CurrentLanguage();

/// The help page in the language, as the bytes of its path: HELP/<language>/
/// help.htm in the folder, where there is one, and the English HELP/help.htm
/// otherwise.
std::string HelpPageIn(const std::string& folder, const QString& language);

}  // namespace toolkit
