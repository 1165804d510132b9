#pragma once

// Still WebP pictures, decoded by libwebp so that only what is asked for is
// output: an area through its cropping, a shrunk picture through its scaling,
// both as the picture decodes. An animated WebP stays with Qt's reader
// (picture_reader.h), which gives its first frame.
//
// As Qt's reader does, these ignore an Exif chunk's orientation: a WebP
// shows as it is stored. Each throws Failure with the texts of
// picture_reader.h.

#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_preview.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <string>

namespace toolkit {

/// Whether the WebP file at `path` is an animation, as its extended header
/// says; false for a still picture and for anything that cannot be read.
bool IsAnimatedWebp(const std::string& path);

/// A still WebP's header, checked against the bounds of every picture.
JpegHeader ReadWebpHeader(const std::string& path);

/// The `area` of the picture (clipped to it) as Format_RGB32, see-through
/// parts laid over white. Only the area is output, and a lossy picture is
/// decoded no further down than the area's last row.
QImage DecodeWebpArea(const std::string& path, QRect area);

/// The whole picture shrunk to `size` (clamped to the picture) by averaging
/// over areas.
QImage DecodeWebpScaled(const std::string& path, QSize size);

/// The chooser's preview at `sizeFor`'s size.
JpegPreview DecodeWebpPreview(const std::string& path, PreviewSizeRule sizeFor);

}  // namespace toolkit
