#pragma once

#include "tools/jpeg_writer.h"

#include <QImage>
#include <QString>
#include <vector>

namespace artwork {

/// A JPEG file shipped beside the program, with its path below the program's folder.
struct DataPicture {
    QString path;
    QImage image;
    tools::JpegOptions options;
};

/// The window background bg.jp_ and the pictures of the puzzle folder.
std::vector<DataPicture> DataPictures();

}  // namespace artwork
