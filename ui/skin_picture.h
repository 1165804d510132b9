#pragma once

#include <QImage>

namespace ui {

/// The skin picture `name` compiled into the program as
/// ":/skin/<name>.pixels"; a null image when there is none.
QImage SkinPicture(const char* name);

}  // namespace ui
