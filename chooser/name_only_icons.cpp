/*
 * Labels a file or folder entry with a stock icon and a readable type, without opening it.
 */
#include "chooser/name_only_icons.h"

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace chooser {

QIcon IconForKind(bool isFolder)
{
    static const QFileIconProvider icons;
    return icons.icon(isFolder ? QFileIconProvider::Folder : QFileIconProvider::File);
}

QString TypeByName(const QString& name, bool isFolder)
{
    if (isFolder)
        return QStringLiteral("Folder");
    static const QMimeDatabase mimeTypes;
    // MatchExtension keeps the lookup to the name; the default mode may read the file.
    const QMimeType byName = mimeTypes.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    return byName.comment().isEmpty() ? byName.name() : byName.comment();
}

}  // namespace chooser
