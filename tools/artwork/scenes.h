#pragma once

#include <QImage>

// The pictures shipped as data files. Each is a pure function of its size.
namespace artwork {

QImage Felt(int width, int height);
/// The default puzzle: a mountain lake at the end of the afternoon.
QImage MountainLake();  ///< 640 x 480
QImage Balloons();      ///< 223 x 187
QImage Ladybird();      ///< 200 x 150
QImage Harbour();       ///< 360 x 300
QImage Quilt();         ///< 400 x 320
QImage Tulips();        ///< 500 x 400
QImage Lighthouse();    ///< 480 x 640
QImage Reef();          ///< 800 x 600

}  // namespace artwork
