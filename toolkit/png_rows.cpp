#include "toolkit/png_rows.h"

#include "toolkit/failure.h"
#include "toolkit/over_white.h"
#include "toolkit/picture_reader.h"

#include <csetjmp>
#include <cstdint>
#include <cstring>

#include <png.h>

namespace toolkit {

/// libpng's state and where its errors land. It lives in a frame that calls
/// no setjmp; the functions that call setjmp get a pointer to it, so that a
/// longjmp never skips this destructor.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::jmp_buf jump;
    std::FILE* file = nullptr;
    bool readingEnd = false;  ///< every row is in: what is read now are the chunks after them

    PngReader() = default;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }  // safe at any stage
};

namespace {

[[noreturn]] void JumpOnError(png_structp png, png_const_charp)
{
    std::longjmp(static_cast<PngReader*>(png_get_error_ptr(png))->jump, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* r = static_cast<PngReader*>(png_get_io_ptr(png));
    if (std::fread(data, 1, length, r->file) == length)
        return;
    // Some writers leave off the end chunk's checksum, and such files have
    // always been read: a checksum that the file ends in the middle of, once
    // every row is in, is taken as the one the end chunk always has.
    if (r->readingEnd && length == 4) {
        const unsigned char endChecksum[4] = {0xAE, 0x42, 0x60, 0x82};
        std::memcpy(data, endChecksum, 4);
        return;
    }
    png_error(png, "Read Error");
}

/// What the row loop reads; plain pointers, so that it holds nothing with a
/// destructor.
struct RowReading {
    const int* rows = nullptr;  ///< stored rows wanted, ascending, each once
    int count = 0;
    int height = 0;
    int width = 0;
    bool deep = false;                 ///< 16 bits a channel
    unsigned char* decoded = nullptr;  ///< one row as libpng gives it: RGBA, 8 or 16 bits big-endian
    QRgb* converted = nullptr;
    RowSink* sink = nullptr;
};

// 16 bits to 8, rounded to the nearest as QImage rounds when it converts
// (value / 257, halves never arise).
int To8(const unsigned char* big)
{
    const int value = big[0] << 8 | big[1];
    return (value * 255 + 32895) >> 16;
}

void ConvertRow(const RowReading& r)
{
    const unsigned char* p = r.decoded;
    if (r.deep) {
        for (int x = 0; x < r.width; ++x, p += 8)
            r.converted[x] = OverWhite(To8(p), To8(p + 2), To8(p + 4), To8(p + 6));
    } else {
        for (int x = 0; x < r.width; ++x, p += 4)
            r.converted[x] = OverWhite(p[0], p[1], p[2], p[3]);
    }
}

// The setjmp functions: every local is trivially destructible, and libpng's
// errors jump back here, never across a C++ frame with a destructor.
bool ReadInfo(PngReader* r, std::FILE* file)
{
    if (setjmp(r->jump))
        return false;
    r->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, r, JumpOnError, IgnoreWarning);
    if (r->png == nullptr)
        return false;
    r->info = png_create_info_struct(r->png);
    if (r->info == nullptr)
        return false;
    r->file = file;
    png_set_read_fn(r->png, r, ReadBytes);
    png_read_info(r->png, r->info);
    return true;
}

// Every kind of PNG comes out as RGBA of 8 or 16 bits a channel.
bool ExpandToRgba(PngReader* r)
{
    if (setjmp(r->jump))
        return false;
    const int colour = png_get_color_type(r->png, r->info);
    if (colour == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(r->png);
    if (colour == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(r->png, r->info) < 8)
        png_set_expand_gray_1_2_4_to_8(r->png);
    if (png_get_valid(r->png, r->info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(r->png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(r->png);
    png_set_add_alpha(r->png, png_get_bit_depth(r->png, r->info) == 16 ? 0xFFFF : 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(r->png, r->info);
    return true;
}

bool ReadRows(PngReader* r, const RowReading* reading)
{
    if (setjmp(r->jump))
        return false;
    int next = 0;
    for (int y = 0; y < reading->height; ++y) {
        png_read_row(r->png, reading->decoded, nullptr);
        if (next < reading->count && reading->rows[next] == y) {
            ConvertRow(*reading);
            reading->sink->Row(y, reading->converted);
            ++next;
        }
    }
    r->readingEnd = true;
    png_read_end(r->png, nullptr);
    return true;
}

// The bits a pixel of this PNG takes in the format QImage would hold it in:
// colour or see-through at 16 bits a channel takes 64, the rest at most 32.
int BitsPerPixel(png_structp png, png_infop info)
{
    const bool deep = png_get_bit_depth(png, info) == 16;
    const bool plainGrey =
        png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY && !png_get_valid(png, info, PNG_INFO_tRNS);
    return deep && !plainGrey ? 64 : 32;
}

}  // namespace

PngRows::PngRows(const std::string& path)
    : path_(path), file_(OpenJpegFile(path)), reader_(std::make_unique<PngReader>())
{
    if (!ReadInfo(reader_.get(), file_.get()))
        throw Failure(UnreadablePictureText(path_));
    CheckDecodedSize(Stored(), BitsPerPixel(reader_->png, reader_->info));
}

PngRows::~PngRows() = default;

QSize PngRows::Stored() const
{
    return {static_cast<int>(png_get_image_width(reader_->png, reader_->info)),
            static_cast<int>(png_get_image_height(reader_->png, reader_->info))};
}

bool PngRows::Interlaced() const
{
    return png_get_interlace_type(reader_->png, reader_->info) != PNG_INTERLACE_NONE;
}

void PngRows::Read(const std::vector<int>& rows, RowSink& sink)
{
    if (!ExpandToRgba(reader_.get()))
        throw Failure(UnreadablePictureText(path_));
    const QSize stored = Stored();
    const bool deep = png_get_bit_depth(reader_->png, reader_->info) == 16;
    const std::size_t rowBytes = png_get_rowbytes(reader_->png, reader_->info);
    if (rowBytes != static_cast<std::size_t>(stored.width()) * (deep ? 8 : 4))
        throw Failure(UnreadablePictureText(path_));
    std::vector<unsigned char> decoded(rowBytes);
    std::vector<QRgb> converted(static_cast<std::size_t>(stored.width()));
    const RowReading reading {rows.data(), static_cast<int>(rows.size()), stored.height(), stored.width(), deep,
                              decoded.data(), converted.data(), &sink};
    if (!ReadRows(reader_.get(), &reading))
        throw Failure(UnreadablePictureText(path_));
}

}  // namespace toolkit
