#pragma once

#include <QStringView>

namespace chooser {

/// True for a name or path that ends in the suffix of a picture format the
/// game reads (JPEG, PNG, WebP, BMP, TIFF, GIF), in any letter case:
/// "DSC_0001.JPG" and "shot.Png" are pictures to the chooser.
bool HasPictureSuffix(QStringView name);

/// True for a path that holds a line feed or a carriage return: settings.dat
/// keeps the path as its one line, and such a path would come back cut.
bool HoldsLineBreak(QStringView path);

/// What the chooser says when it refuses such a path.
extern const char* const kLineBreakRefusal;

}  // namespace chooser
