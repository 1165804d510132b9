#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace artwork {

/// One picture of the window skin, named as its resource file (without ".png").
struct SkinPicture {
    QString name;
    QImage image;
};

/// Every skin picture, drawn afresh: the buttons, the lamps, the logo, the
/// chooser's accept and cancel tiles and the application icon.
std::vector<SkinPicture> SkinPictures();

}  // namespace artwork
