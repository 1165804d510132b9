#include "chooser/picture_names.h"

namespace chooser {

bool HasPictureSuffix(QStringView name)
{
    // Cameras write "DSC_0001.JPG"; the reader goes by the file's content,
    // so the suffix only decides what the list offers.
    static const char16_t* const kSuffixes[] = {u".jpg", u".jpeg", u".jpe", u".png", u".webp", u".bmp",
                                                u".tif", u".tiff", u".gif"};
    for (const char16_t* suffix : kSuffixes)
        if (name.endsWith(QStringView(suffix), Qt::CaseInsensitive))
            return true;
    return false;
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
