#pragma once

// What every libjpeg decode of ours runs under: errors that jump back to one
// setjmp, warnings that are ignored until they flood, bounded memory and
// bounded work, and files that never block the thread when opened.
// Only the decoders include this; it brings in libjpeg's own header.

#include "toolkit/exif_orientation.h"
#include "toolkit/open_file.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace toolkit {

/// A multi-scan picture makes libjpeg go over its whole coefficient buffer
/// once per scan, so a small file of many scans over a large declared picture
/// can keep the thread busy for many seconds. A picture may have at most this
/// many scans...
constexpr int kMaxScans = 500;
/// ...and its scans times its pixels may not pass this: twenty scans over the
/// largest picture that a full decode takes, twice what libjpeg's own
/// progressive encoder writes.
constexpr std::int64_t kMaxScanWork = 2'000'000'000;

/// The state libjpeg's callbacks reach through cinfo->err. Plain data, so
/// that a longjmp over it skips no destructor.
struct JpegGuard {
    jpeg_error_mgr manager;  // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;       ///< where every error and every refusal lands
    int warnings;            ///< corrupt-data warnings so far
    jpeg_progress_mgr progress;
    std::int64_t fileBytes;  ///< the file's size; -1 when it is no plain file
    /// The start of the first Exif block, for the picture's orientation;
    /// every other APP1 block is skipped unread.
    unsigned char exif[kExifBytesKept];
    std::size_t exifBytes;
};

/// Sets up the error manager; call before jpeg_create_decompress. Fatal
/// errors longjmp to guard->jump with manager.msg_code set; warnings are
/// silenced and counted, and the one past kMaxCorruptDataWarnings ends the
/// decode as its error.
void GuardDecompressor(jpeg_decompress_struct* cinfo, JpegGuard* guard);

/// Caps libjpeg's own memory and watches the scans; call right after
/// jpeg_create_decompress.
void LimitDecoder(jpeg_decompress_struct* cinfo);

/// Call after jpeg_read_header when pixels are wanted. A picture of several
/// scans is held whole in libjpeg's coefficient buffers, whatever area of it
/// is decoded: one larger than kMaxDecodedPixels is refused, as a full decode
/// refuses it, before those buffers exist.
/// So is a picture of several scans or coded arithmetically whose blocks far
/// outnumber the bytes of its file: such a code can claim a hundred
/// megapixels in a few hundred bytes and keep the thread busy for seconds,
/// while a real picture of that size takes thousands of bytes.
void RefuseOversizedBuffers(jpeg_decompress_struct* cinfo);

/// Ends the decode as if libjpeg had raised `code`.
[[noreturn]] void FailDecode(jpeg_decompress_struct* cinfo, int code);

/// One decompressor with its guard. It lives in a frame that calls no
/// setjmp; the functions that call setjmp get a pointer to it, so that a
/// longjmp never skips this destructor.
struct Decompressor {
    Decompressor() { GuardDecompressor(&cinfo, &guard); }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }  // safe at any stage: mem starts null
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct cinfo {};
    JpegGuard guard {};
};

/// Creates the decompressor, bounds it and reads the header from `file`.
/// False when libjpeg failed: its code is in guard.manager.msg_code.
bool ReadHeader(Decompressor* d, std::FILE* file);

/// The orientation (1 to 8) of a picture whose header `d` has read.
int OrientationOf(const Decompressor& d);

/// Throws Failure "JPEG error #%d" with the code of d's failure.
[[noreturn]] void ThrowDecodeFailure(const Decompressor& d);

/// Opens a picture for reading. Throws Failure "Cannot open file "%s". %s"
/// (expanded path, system text) when it cannot be opened or is a folder.
/// Never waits: a pipe without a writer reads as an empty file.
FileHandle OpenJpegFile(const std::string& path);

}  // namespace toolkit
