#pragma once

#include <QString>
#include <QUrl>
#include <QStringView>
#include <string>
#include <string_view>

namespace toolkit {

/// File names on Linux are bytes, not text. A name as the user interface
/// holds it: valid UTF-8 decoded as usual, and every byte that is no part of
/// a valid sequence kept as one code point of U+DC80..U+DCFF (a lone
/// surrogate, which no valid text decodes to), so that NameToBytes gives
/// back exactly the bytes it came from.
QString NameFromBytes(std::string_view bytes);

/// The bytes a name stands for; the inverse of NameFromBytes. Anything that
/// function cannot give (a lone surrogate outside the kept bytes) becomes the
/// UTF-8 of U+FFFD.
std::string NameToBytes(QStringView name);

/// The name for the eye: every kept byte shown as U+FFFD.
QString NameForDisplay(QStringView name);

/// A file: address for the name's exact bytes. QUrl::fromLocalFile takes
/// text and would name another file.
QUrl FileUrl(QStringView name);

}  // namespace toolkit
