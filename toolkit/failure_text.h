#pragma once

#include <QString>

namespace toolkit {

/// A failure's message in the player's language. Messages are made in
/// English, since some also go to standard error or into files; the one
/// shown in a box is translated here, by its whole text or, where it quotes
/// a path or a number, by its pattern with the quoted parts kept. A message
/// that none of them knows is shown as it is.
QString TranslatedFailure(const QString& message);

}  // namespace toolkit
