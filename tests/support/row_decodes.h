#pragma once

// Checks shared by the tests of pictures read by rows: every decode the game
// makes of a 256 x 256 picture gives what Qt's whole decode gave.

#include "toolkit/jpeg_preview.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <string>

namespace testing_support {

/// Equal pictures (size, format and every pixel), or where they first differ.
testing::AssertionResult Same(const QImage& actual, const QImage& expected);

/// `picture` averaged down to `size` as the scaled decodes average.
QImage Averaged(const QImage& picture, QSize size);

/// Every decode of the 256 x 256 picture at `path`, of Qt format name
/// `format`, agrees with `expected`: its size, areas at and off the top
/// left, a band, the preview by `sizeFor` and a shrunk copy.
void ExpectEveryDecodeGives(const std::string& path, const std::string& format, const QImage& expected,
                            toolkit::PreviewSizeRule sizeFor);

/// Every decode of the file at `path` (the top left, a shrunk copy, the
/// preview by `sizeFor`) refuses it with `text`, none growing the process by
/// 20 MB or more on the way.
void ExpectEveryDecodeRefuses(const std::string& path, const std::string& text, toolkit::PreviewSizeRule sizeFor);

/// A damaged file at `path`: when Qt's whole decode of it, `qtDecode`, is
/// null every decode refuses it as unreadable, else its top left decodes as
/// Qt decoded it. True when it was refused.
bool ExpectRefusedExactlyWhenQtRefused(const std::string& path, const QImage& qtDecode,
                                       toolkit::PreviewSizeRule sizeFor);

}  // namespace testing_support
