#pragma once

#include <QStringView>

namespace chooser {

/// True for a name or path that ends in ".jpg" or ".jpeg", compared with
/// case: "photo.JPG" is no picture to the chooser.
bool HasPictureSuffix(QStringView name);

}  // namespace chooser
