#include "chooser/picture_folder.h"

#include <QCoreApplication>

namespace chooser {
namespace {

QString& FolderInUse()
{
    static QString folder;
    return folder;
}

}  // namespace

QString PictureFolder()
{
    if (!FolderInUse().isEmpty())
        return FolderInUse();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/puzzle/");
}

void SetPictureFolder(const QString& folder)
{
    FolderInUse() = folder;
}

}  // namespace chooser
