#pragma once

class QFileSystemModel;

namespace chooser {

/// Gives the model icons and type names found from each entry's name and
/// kind alone. The stock provider sniffs the content of a file whose name
/// says nothing, and a link to /proc/kmsg or a device would then hold the
/// user-interface thread in read() for ever.
void UseNameOnlyIcons(QFileSystemModel* model);

}  // namespace chooser
