#include "app/toolkit/jpeg_file.h"

#include "app/toolkit/failure.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>

#include <jpeglib.h>
#include <jerror.h>

namespace toolkit {
namespace {

// libjpeg reports a fatal error through error_exit, which must not return.
// We longjmp back to the setjmp in DecodeFile; everything between the two is
// C code or plain structs, so no destructor is ever skipped.
struct ErrorTrap {
    jpeg_error_mgr manager;  // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(cinfo->err)->jump, 1);
}

void IgnoreWarning(j_common_ptr, int) {}
void PrintNothing(j_common_ptr) {}

struct DecodeResult {
    int errorCode = 0;  ///< libjpeg's message code; meaningful when !ok
    bool ok = false;
    JpegHeader header;
    unsigned char* pixels = nullptr;  ///< malloc'd; null for a header-only read
    int stride = 0;
    bool grey = false;  ///< pixels are one grey byte each
};

int RowStride(int width, int components)
{
    return (width * components + 3) & ~3;  // QImage wants 32-bit aligned rows
}

// The only function that calls setjmp. Its locals are trivially destructible
// and the ones written after setjmp are volatile or live in memory.
void DecodeFile(std::FILE* file, bool wantPixels, DecodeResult* result)
{
    jpeg_decompress_struct cinfo;
    ErrorTrap trap;
    unsigned char* volatile pixels = nullptr;

    cinfo.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpOnError;
    trap.manager.emit_message = IgnoreWarning;
    trap.manager.output_message = PrintNothing;
    if (setjmp(trap.jump)) {
        result->errorCode = trap.manager.msg_code;
        jpeg_destroy_decompress(&cinfo);
        std::free(pixels);
        return;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);

    result->header.width = static_cast<int>(cinfo.image_width);
    result->header.height = static_cast<int>(cinfo.image_height);
    result->header.components = cinfo.num_components;
    result->header.progressive = jpeg_has_multiple_scans(&cinfo);

    if (wantPixels) {
        cinfo.out_color_space = cinfo.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_start_decompress(&cinfo);
        const int stride = RowStride(static_cast<int>(cinfo.output_width), cinfo.output_components);
        pixels = static_cast<unsigned char*>(
            std::malloc(static_cast<std::size_t>(stride) * cinfo.output_height));
        if (!pixels) {
            trap.manager.msg_code = JERR_OUT_OF_MEMORY;
            std::longjmp(trap.jump, 1);
        }
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels + static_cast<std::size_t>(stride) * cinfo.output_scanline;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        result->stride = stride;
        result->grey = cinfo.out_color_space == JCS_GRAYSCALE;
    }
    jpeg_destroy_decompress(&cinfo);
    result->pixels = pixels;
    result->ok = true;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void ThrowCannotOpen(const std::string& path, int error)
{
    throw Failure("Cannot open file \"" + ExpandFileName(path) + "\". " + std::strerror(error));
}

FileHandle OpenPicture(const std::string& path)
{
    // A path with a NUL byte would open a different, shorter path.
    if (path.find('\0') != std::string::npos)
        ThrowCannotOpen(path.substr(0, path.find('\0')), EINVAL);
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        ThrowCannotOpen(path, errno);
    struct stat info {};
    if (fstat(fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode))
        ThrowCannotOpen(path, EISDIR);
    return file;
}

DecodeResult Decode(const std::string& path, bool wantPixels)
{
    FileHandle file = OpenPicture(path);
    DecodeResult result;
    DecodeFile(file.get(), wantPixels, &result);
    if (!result.ok)
        throw Failure(JpegErrorText(result.errorCode));
    return result;
}

}  // namespace

std::string JpegErrorText(int messageCode)
{
    return "JPEG error #" + std::to_string(messageCode);
}

JpegHeader ReadJpegHeader(const std::string& path)
{
    return Decode(path, false).header;
}

QImage DecodeJpeg(const std::string& path)
{
    DecodeResult result = Decode(path, true);
    return QImage(result.pixels, result.header.width, result.header.height, result.stride,
                  result.grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888,
                  [](void* pixels) { std::free(pixels); }, result.pixels);
}

}  // namespace toolkit
