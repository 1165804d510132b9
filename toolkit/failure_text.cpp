#include "toolkit/failure_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace toolkit {
namespace {

// Messages with parts of their own: the English pattern, as the code that
// fails builds the message, with %1, %2 where a path or a number stands.
const char* const kPatterns[] = {
    QT_TRANSLATE_NOOP("Failure", "Cannot open file \"%1\". %2"),
    QT_TRANSLATE_NOOP("Failure", "Error setting path: \"%1\""),
    QT_TRANSLATE_NOOP("Failure", "I/O error %1"),
    QT_TRANSLATE_NOOP("Failure", "Image list index %1 out of range"),
    QT_TRANSLATE_NOOP("Failure", "JPEG error #%1"),
    QT_TRANSLATE_NOOP("Failure", "This picture of %1 x %2 pixels is too large: the game plays pictures of up to 100 megapixels"),
    QT_TRANSLATE_NOOP("Failure", "The picture \"%1\" is damaged or cannot be read"),
};

// Whole messages, looked up by their text; listed here so that the
// translators see them all in one place.
[[maybe_unused]] const char* const kWholeMessages[] = {
    QT_TRANSLATE_NOOP("Failure", "Out of memory"),
    QT_TRANSLATE_NOOP("Failure", "File not found"),
    QT_TRANSLATE_NOOP("Failure", "Path not found"),
    QT_TRANSLATE_NOOP("Failure", "File access denied"),
    QT_TRANSLATE_NOOP("Failure", "Too many open files"),
    QT_TRANSLATE_NOOP("Failure", "Disk full"),
    QT_TRANSLATE_NOOP("Failure", "Invalid filename"),
    QT_TRANSLATE_NOOP("Failure", "Image list order does not name each entry once"),
    QT_TRANSLATE_NOOP("Failure",
                      "The path of this picture holds a line break, which the settings file cannot keep. "
                      "Rename the picture or its folder to choose it"),
    // A later start that cannot reach the game running in its folder.
    QT_TRANSLATE_NOOP("Failure", "The game is starting or closing in this folder. Try again in a moment"),
    QT_TRANSLATE_NOOP("Failure", "The game already runs in this folder but does not answer"),
};

// The pattern as an anchored expression: each %N takes any text, the
// greedy first one included, since a quoted path may hold a quote mark.
QRegularExpression Matcher(const QString& pattern)
{
    QString expression = QRegularExpression::escape(pattern);
    static const QRegularExpression kPlace(QStringLiteral("\\\\?%\\d"));  // escaped or not
    expression.replace(kPlace, QStringLiteral("(.*)"));
    return QRegularExpression(QLatin1Char('^') + expression + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

QString TranslatedFailure(const QString& message)
{
    const QByteArray bytes = message.toUtf8();
    const QString whole = QCoreApplication::translate("Failure", bytes.constData());
    if (whole != message)
        return whole;
    for (const char* pattern : kPatterns) {
        const QRegularExpressionMatch match = Matcher(QString::fromUtf8(pattern)).match(message);
        if (!match.hasMatch())
            continue;
        // In one pass, so that a %2 within a quoted path stays as it is.
        const QString text = QCoreApplication::translate("Failure", pattern);
        return match.lastCapturedIndex() == 2 ? text.arg(match.captured(1), match.captured(2))
                                              : text.arg(match.captured(1));
    }
    return message;
}

}  // namespace toolkit
