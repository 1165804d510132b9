#pragma once

#include <QString>

namespace chooser {

/// The folder the chooser opens at: "puzzle/" in the program's own folder,
/// with its trailing separator.
QString PictureFolder();

/// Opens the chooser at another folder from now on (tests have no pictures
/// beside their program); an empty string goes back to the program's own.
void SetPictureFolder(const QString& folder);
/// A folder set by SetPictureFolder pins the chooser there, whatever picture
/// is current, so that tests find their pictures where they put them.
bool PictureFolderPinned();

}  // namespace chooser
