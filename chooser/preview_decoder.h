#pragma once

#include <QImage>
#include <string>

namespace chooser {

struct PreviewPicture {
    int width = 0;   ///< the picture's full size, from its header
    int height = 0;
    QImage preview;  ///< Format_RGB32 at FitPreview's size; null when that size is empty
};

/// Decodes the JPEG file at `path` (bytes) straight into its preview: the
/// whole picture stretched nearest-neighbour onto FitPreview's size, pixel for
/// pixel what StretchNearest makes of a full decode. Only one row of the
/// picture is held at a time, and the rows that the stretch drops are skipped
/// without being converted, so a forged header cannot make it allocate for the
/// whole picture. Throws toolkit::Failure with the messages of
/// toolkit::DecodeJpeg.
PreviewPicture DecodePreview(const std::string& path);

}  // namespace chooser
