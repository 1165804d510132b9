#pragma once

// Chosen rows of a picture at one of libjpeg's scales, handed on as 32-bit
// RGB one at a time: the decodes that turn or shrink a picture hold no more
// of it than one row. Only the decoders include this.

#include "toolkit/jpeg_guard.h"

#include <QRgb>
#include <QSize>
#include <string>
#include <vector>

namespace toolkit {

/// Receives the wanted rows of a decode.
struct RowSink {
    virtual void Row(int storedRow, const QRgb* pixels) = 0;

protected:
    ~RowSink() = default;
};

/// A picture whose stored rows can be read one at a time, top down.
class RowSource {
public:
    virtual QSize Stored() const = 0;

    /// How the stored picture turns upright (1 to 8, as Exif counts).
    virtual int Orientation() const = 0;

    /// Hands `sink` each of `rows` (ascending, each once) as 32-bit RGB;
    /// throws Failure for a damaged file. Called once.
    virtual void Read(const std::vector<int>& rows, RowSink& sink) = 0;

    virtual ~RowSource() = default;
};

/// A decode of one file at one of libjpeg's scales, its header read.
class ScaledDecode final : public RowSource {
public:
    /// Throws Failure as DecodeJpeg does.
    explicit ScaledDecode(const std::string& path);

    QSize Stored() const override;
    int Orientation() const override;

    /// The output size at scale `scaleNum` / 8; may be asked again for another
    /// scale until Read.
    QSize Prepare(int scaleNum);

    /// Hands `sink` each of `rows` (ascending, each once) of the prepared
    /// output. Throws Failure as DecodeJpeg does.
    void Read(const std::vector<int>& rows, RowSink& sink) override;

private:
    FileHandle file_;
    Decompressor d_;
};

/// first, first + 1, ..., end - 1.
std::vector<int> RowsFrom(int first, int end);

}  // namespace toolkit
