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

/// The application icon at the sizes desktops look for, each named by its
/// place in an icon theme: "48x48/apps/quiltara".
std::vector<SkinPicture> DesktopIcons();

}  // namespace artwork
