/*
 * Expands a bare name into a resource path: "abc" loads ":/skin/abc.pixels".
 */
#include "ui/skin_picture.h"

#include "toolkit/pixel_file.h"

namespace ui {

QImage SkinPicture(const char* name)
{
    return toolkit::LoadPixelFile(QStringLiteral(":/skin/%1.pixels").arg(QLatin1String(name)));
}

}  // namespace ui
