#include "chooser/picture_names.h"

namespace chooser {

bool HasPictureSuffix(QStringView name)
{
    return name.endsWith(u".jpg", Qt::CaseSensitive) || name.endsWith(u".jpeg", Qt::CaseSensitive);
}

bool HoldsLineBreak(QStringView path)
{
    return path.contains(u'\n') || path.contains(u'\r');
}

// Shown in the error box, which translates it.
const char* const kLineBreakRefusal = QT_TRANSLATE_NOOP(
    "Failure",
    "The path of this picture holds a line break, which the settings file cannot keep. "
    "Rename the picture or its folder to choose it");

}  // namespace chooser
