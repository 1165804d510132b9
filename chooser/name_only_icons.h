#pragma once

#include <QIcon>
#include <QString>

namespace chooser {

/// Icons and type names found from an entry's name and kind alone. Sniffing
/// the content of a file whose name says nothing would hold the
/// user-interface thread in read() for ever on a link to /proc/kmsg or a
/// device.
QIcon IconForKind(bool isFolder);
QString TypeByName(const QString& name, bool isFolder);

}  // namespace chooser
