#pragma once

// A PNG read by libpng a row at a time, each row handed on as 32-bit RGB,
// so that a decode holds what it makes and one row, never the picture.
// Only the decoders include this.

#include "toolkit/open_file.h"
#include "toolkit/row_picture.h"

#include <QSize>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

struct PngReader;

/// One PNG file, its header read and checked.
class PngRows final : public RowSource {
public:
    /// Opens the file as OpenJpegFile does and reads the chunks before the
    /// pixels. Throws Failure UnreadablePictureText for a damaged header and
    /// TooManyPixelsText for a picture past the bounds of every other
    /// picture, before any pixel is allocated.
    explicit PngRows(const std::string& path);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    QSize Stored() const override;

    /// Always 1: PNGs have always been shown as they are stored, whatever
    /// their eXIf chunk says, and a picture must not turn between versions.
    int Orientation() const override { return 1; }

    /// An interlaced (Adam7) picture sends its rows in seven passes, so no
    /// row is final until the last pass: it cannot be handed on by rows.
    bool Interlaced() const;

    /// Hands `sink` each of `rows` (ascending, each once), see-through parts
    /// laid over white and 16-bit channels rounded to 8. Every row and the
    /// chunks after them are read, so that a damaged or cut file is refused
    /// (UnreadablePictureText) whatever rows are wanted. Not for an
    /// interlaced picture; call once.
    void Read(const std::vector<int>& rows, RowSink& sink) override;

private:
    std::string path_;
    FileHandle file_;
    std::unique_ptr<PngReader> reader_;
};

}  // namespace toolkit
