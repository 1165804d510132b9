#pragma once

#include <QImage>
#include <QSize>

namespace toolkit {

/// Pixel memory whose pages are backed when it is allocated, in one call,
/// rather than a page at a time as it is first written. A fresh page costs a
/// fault of its own when it is first touched; for the several megabytes of
/// pictures a start-up decodes and draws, those faults were a large part of
/// its time. Memory the allocator hands out again (a later build's) is
/// backed already. Memory of more than 32 MB is not backed ahead: a decode
/// of a huge picture that stops early holds only what it wrote. Returns
/// nullptr when no memory is left. Free with FreeBackedBytes.
unsigned char* AllocateBackedBytes(std::size_t size);
void FreeBackedBytes(unsigned char* bytes);

/// An image of `size` in `format` over such memory, its pixels undefined;
/// a null image when no memory is left. It behaves as any other image:
/// copies share it, and it is given back when the last copy goes.
QImage BackedImage(QSize size, QImage::Format format);

}  // namespace toolkit
