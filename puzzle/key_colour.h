#pragma once

#include <QImage>
#include <QRgb>

namespace puzzle {

/// Pure white is the see-through colour of pieces, outlines and artwork.
inline constexpr QRgb kSeeThroughColour = 0xffffffu;
/// What a player's picture shows in its place: the nearest colour that is
/// not see-through, one step less blue.
inline constexpr QRgb kNearestSolidWhite = 0xfffffeu;

/// Gives every pure white pixel of a picture to be played kNearestSolidWhite,
/// so that no part of it turns see-through; the preview, the cut and the
/// hint then agree. A grey picture's white becomes grey 254 in place; any
/// other format is Format_RGB32 afterwards. The shipped artwork, which relies on the key, is never passed here.
void MakeKeyColourSolid(QImage& picture);

}  // namespace puzzle
