#include "toolkit/jpeg_guard.h"

#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <jerror.h>

namespace toolkit {
namespace {

/// Blocks that any picture may have, whatever its file's size (64 MB of
/// coefficients), and the blocks that each byte of the file allows beyond.
constexpr std::int64_t kFreeBlocks = 1 << 20;
constexpr std::int64_t kBlocksPerByte = 64;

JpegGuard* GuardOf(j_common_ptr cinfo)
{
    return reinterpret_cast<JpegGuard*>(cinfo->err);
}

[[noreturn]] void JumpOnError(j_common_ptr cinfo)
{
    std::longjmp(GuardOf(cinfo)->jump, 1);
}

// A stream this damaged is garbage: the last warning ends it as its error.
void CountWarning(j_common_ptr cinfo, int level)
{
    JpegGuard* guard = GuardOf(cinfo);
    if (level < 0 && ++guard->warnings > kMaxCorruptDataWarnings)
        std::longjmp(guard->jump, 1);
}

void PrintNothing(j_common_ptr) {}

// libjpeg calls this at least once per row of blocks that it takes in, so a
// scan past the budget stops before much of its work is done. A picture of
// one scan is streamed row by row, and its work is bounded by the rows read.
void WatchScans(j_common_ptr common)
{
    if (!common->is_decompressor)
        return;
    auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
    const int scans = cinfo->input_scan_number;
    const std::int64_t pixels = static_cast<std::int64_t>(cinfo->image_width) * cinfo->image_height;
    if (scans > 1 && (scans > kMaxScans || scans * pixels > kMaxScanWork))
        FailDecode(cinfo, JERR_IMAGE_TOO_BIG);
}

// One byte of the marker being read; -1 when the source has none. Our
// sources read files and never suspend, so -1 is only ever the end.
int NextByte(j_decompress_ptr cinfo)
{
    jpeg_source_mgr* source = cinfo->src;
    if (source->bytes_in_buffer == 0 && !source->fill_input_buffer(cinfo))
        return -1;
    --source->bytes_in_buffer;
    return *source->next_input_byte++;
}

// Keeps the start of the first APP1 block that is Exif, however many APP1
// blocks a file holds: its memory is the guard's, never more.
boolean KeepExifBlock(j_decompress_ptr cinfo)
{
    JpegGuard* guard = GuardOf(reinterpret_cast<j_common_ptr>(cinfo));
    const int high = NextByte(cinfo);
    const int low = NextByte(cinfo);
    if (high < 0 || low < 0)
        return TRUE;
    long left = std::max((high << 8 | low) - 2, 0);
    if (guard->exifBytes == 0) {
        std::size_t kept = 0;
        for (int byte; kept < kExifBytesKept && left > 0 && (byte = NextByte(cinfo)) >= 0; --left)
            guard->exif[kept++] = static_cast<unsigned char>(byte);
        if (kept >= 6 && std::memcmp(guard->exif, "Exif\0\0", 6) == 0)
            guard->exifBytes = kept;
    }
    if (left > 0)
        cinfo->src->skip_input_data(cinfo, left);
    return TRUE;
}

[[noreturn]] void ThrowCannotOpen(const std::string& path, int error)
{
    throw Failure("Cannot open file \"" + ExpandFileName(path) + "\". " + std::strerror(error));
}

}  // namespace

void GuardDecompressor(jpeg_decompress_struct* cinfo, JpegGuard* guard)
{
    cinfo->err = jpeg_std_error(&guard->manager);
    guard->manager.error_exit = JumpOnError;
    guard->manager.emit_message = CountWarning;
    guard->manager.output_message = PrintNothing;
    guard->warnings = 0;
    guard->fileBytes = -1;
    guard->exifBytes = 0;
    guard->progress = {};
    guard->progress.progress_monitor = WatchScans;
}

void LimitDecoder(jpeg_decompress_struct* cinfo)
{
    // A progressive picture keeps all its coefficients in libjpeg's buffers.
    cinfo->mem->max_memory_to_use = kMaxDecoderMemory;
    // jpeg_create_decompress clears this, so it is set afterwards.
    cinfo->progress = &GuardOf(reinterpret_cast<j_common_ptr>(cinfo))->progress;
}

void RefuseOversizedBuffers(jpeg_decompress_struct* cinfo)
{
    const std::int64_t pixels = static_cast<std::int64_t>(cinfo->image_width) * cinfo->image_height;
    if (jpeg_has_multiple_scans(cinfo) && pixels > kMaxDecodedPixels)
        FailDecode(cinfo, JERR_IMAGE_TOO_BIG);
    // Huffman codes give every block of a first scan at least one bit, so a
    // real picture has at least one byte per eight blocks; one per
    // kBlocksPerByte leaves room for arithmetic coding of flat areas.
    const std::int64_t fileBytes = GuardOf(reinterpret_cast<j_common_ptr>(cinfo))->fileBytes;
    if (fileBytes >= 0 && (jpeg_has_multiple_scans(cinfo) || cinfo->arith_code)) {
        std::int64_t blocks = 0;
        for (int i = 0; i < cinfo->num_components; ++i)
            blocks += static_cast<std::int64_t>(cinfo->comp_info[i].width_in_blocks) *
                      cinfo->comp_info[i].height_in_blocks;
        if (blocks > kFreeBlocks + kBlocksPerByte * fileBytes)
            FailDecode(cinfo, JERR_IMAGE_TOO_BIG);
    }
}

void FailDecode(jpeg_decompress_struct* cinfo, int code)
{
    cinfo->err->msg_code = code;
    std::longjmp(GuardOf(reinterpret_cast<j_common_ptr>(cinfo))->jump, 1);
}

// The only setjmp here; every local is trivially destructible.
bool ReadHeader(Decompressor* d, std::FILE* file)
{
    if (setjmp(d->guard.jump))
        return false;
    jpeg_create_decompress(&d->cinfo);
    LimitDecoder(&d->cinfo);
    jpeg_set_marker_processor(&d->cinfo, JPEG_APP0 + 1, KeepExifBlock);
    jpeg_stdio_src(&d->cinfo, file);
    struct stat info {};
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode))
        d->guard.fileBytes = info.st_size;
    jpeg_read_header(&d->cinfo, TRUE);
    return true;
}

int OrientationOf(const Decompressor& d)
{
    return ExifOrientation(d.guard.exif, d.guard.exifBytes);
}

void ThrowDecodeFailure(const Decompressor& d)
{
    throw Failure(JpegErrorText(d.guard.manager.msg_code));
}

FileHandle OpenJpegFile(const std::string& path)
{
    int error = 0;
    FileHandle file = OpenForReading(path, FileKind::AnyButFolder, error);
    if (!file)
        ThrowCannotOpen(path.substr(0, path.find('\0')), error);
    return file;
}

}  // namespace toolkit
