#include "chooser/picture_names.h"

namespace chooser {

bool HasPictureSuffix(QStringView name)
{
    return name.endsWith(u".jpg", Qt::CaseSensitive) || name.endsWith(u".jpeg", Qt::CaseSensitive);
}

}  // namespace chooser
