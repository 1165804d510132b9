#pragma once

// A TIFF read by libtiff a row at a time, each row handed on as 32-bit RGB,
// so that a decode holds what it makes and one row, never the picture. Only
// the common kinds are read so; every other kind is left to Qt's reader,
// decoded whole. Only the decoders include this.

#include "toolkit/open_file.h"
#include "toolkit/row_picture.h"

#include <QSize>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

struct TiffReader;

/// One TIFF file, its first directory read.
class TiffRows final : public RowSource {
public:
    /// Opens the file as OpenJpegFile does and reads the first directory.
    /// Throws Failure TooManyPixelsText for a common picture past the bounds
    /// of every other picture, before any pixel is allocated, and
    /// UnreadablePictureText for any other whose strips or tiles claim more
    /// bytes than a decoded picture may take.
    explicit TiffRows(const std::string& path);
    ~TiffRows();
    TiffRows(const TiffRows&) = delete;
    TiffRows& operator=(const TiffRows&) = delete;

    /// Whether the picture can be read by rows here: its first directory in
    /// strips, samples side by side, 8 or 16 bits each, RGB (an alpha beside
    /// it or not) or grey (an alpha beside it or not), neither JPEG inside
    /// nor YCbCr. False as well for a file libtiff cannot open, or that it
    /// complained of while opening: Qt's reader then has its own say.
    bool Common() const;

    QSize Stored() const override;

    /// The Orientation tag as Qt's reader turns the picture by it.
    int Orientation() const override;

    /// Hands `sink` each of `rows` (ascending, each once) as Qt's reader
    /// decoded them: see-through parts laid over white and 16-bit channels
    /// brought down to 8 bits. Every row is read, so that a damaged or cut
    /// file is refused (UnreadablePictureText) whatever rows are wanted.
    /// Only for a common picture; call once.
    void Read(const std::vector<int>& rows, RowSink& sink) override;

private:
    void RefuseHugeBuffers() const;

    std::string path_;
    FileHandle file_;
    std::unique_ptr<TiffReader> reader_;
};

}  // namespace toolkit
