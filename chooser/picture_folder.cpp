/*
 * Holds one folder setting for the whole process. An empty string means none is set, and both the
 * choice of folder and the pinned test rest on that.
 */
#include "chooser/picture_folder.h"

#include "toolkit/file_names.h"
#include "toolkit/program_folder.h"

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
    return toolkit::NameFromBytes(toolkit::ProgramFolder() + "/puzzle/");
}

void SetPictureFolder(const QString& folder)
{
    FolderInUse() = folder;
}

bool PictureFolderPinned()
{
    return !FolderInUse().isEmpty();
}

}  // namespace chooser
