/*
 * Decodes chosen rows of a JPEG at a scale of eighths and hands each one to a sink as 32-bit RGB.
 * The constructor reads the header, Prepare fixes colours and scale, and Read sizes its buffers
 * from the output width that Prepare computed, so Prepare comes first. Read leaves the
 * decompressor aborted, so one object serves one Read. A libjpeg error makes the setjmp functions
 * return false, and their callers throw.
 */
#include "toolkit/jpeg_rows.h"

#include "toolkit/jpeg_colour.h"

#include <algorithm>
#include <csetjmp>
#include <numeric>

namespace toolkit {
namespace {

/// What the decoding function reads; plain pointers, so that it holds
/// nothing with a destructor.
struct RowReading {
    const int* rows = nullptr;  ///< output rows wanted, ascending, each once
    int count = 0;
    unsigned char* decoded = nullptr;  ///< one output row as libjpeg gives it
    QRgb* converted = nullptr;         ///< the same row as RGB
    RowSink* sink = nullptr;
};

// The setjmp functions: every local is trivially destructible, and libjpeg's
// error_exit jumps back here, never across a C++ frame.
bool PrepareOutput(Decompressor* d, int scaleNum)
{
    if (setjmp(d->guard.jump))
        return false;
    j_decompress_ptr cinfo = &d->cinfo;
    ChooseOutputColours(cinfo);
    cinfo->scale_num = static_cast<unsigned>(scaleNum);
    // libjpeg rounds the scaled size up: 1001 columns at scaleNum 4 come out as 501.
    cinfo->scale_denom = 8;
    jpeg_calc_output_dimensions(cinfo);
    return true;
}

void ConvertRow(const jpeg_decompress_struct& cinfo, const RowReading& r)
{
    const int width = static_cast<int>(cinfo.output_width);
    switch (cinfo.out_color_space) {
    case JCS_GRAYSCALE:
        for (int x = 0; x < width; ++x)
            r.converted[x] = qRgb(r.decoded[x], r.decoded[x], r.decoded[x]);
        break;
    case JCS_CMYK: InksToRgb(r.decoded, r.converted, width, cinfo.saw_Adobe_marker); break;
    default:  // blue, green, red, 0xFF: already QImage's 32-bit RGB
        std::copy_n(reinterpret_cast<const QRgb*>(r.decoded), width, r.converted);
        break;
    }
}

bool ReadWantedRows(Decompressor* d, const RowReading* r)
{
    if (setjmp(d->guard.jump))
        return false;
    j_decompress_ptr cinfo = &d->cinfo;
    // This goes by the stored size, so a small scale gets no large progressive picture past the
    // limit.
    RefuseOversizedBuffers(cinfo);
    jpeg_start_decompress(cinfo);
    for (int i = 0; i < r->count; ++i) {
        const auto wanted = static_cast<JDIMENSION>(r->rows[i]);
        // After row 3 the scanline stands at 4, so a wanted row 7 skips three. A repeated or
        // descending row would skip nothing and deliver a later row under its number.
        while (cinfo->output_scanline < wanted) {
            if (jpeg_skip_scanlines(cinfo, wanted - cinfo->output_scanline) == 0)
                break;
        }
        JSAMPROW row = r->decoded;
        jpeg_read_scanlines(cinfo, &row, 1);
        ConvertRow(*cinfo, *r);
        // The next row overwrites this buffer, so a sink must copy what it keeps.
        r->sink->Row(r->rows[i], r->converted);
    }
    // jpeg_finish_decompress would raise an error while rows remain unread.
    jpeg_abort_decompress(cinfo);
    return true;
}

}  // namespace

ScaledDecode::ScaledDecode(const std::string& path) : file_(OpenJpegFile(path))
{
    if (!ReadHeader(&d_, file_.get()))
        ThrowDecodeFailure(d_);
}

QSize ScaledDecode::Stored() const
{
    return {static_cast<int>(d_.cinfo.image_width), static_cast<int>(d_.cinfo.image_height)};
}

int ScaledDecode::Orientation() const
{
    return OrientationOf(d_);
}

QSize ScaledDecode::Prepare(int scaleNum)
{
    if (!PrepareOutput(&d_, scaleNum))
        ThrowDecodeFailure(d_);
    return {static_cast<int>(d_.cinfo.output_width), static_cast<int>(d_.cinfo.output_height)};
}

void ScaledDecode::Read(const std::vector<int>& rows, RowSink& sink)
{
    const auto width = static_cast<std::size_t>(d_.cinfo.output_width);
    std::vector<unsigned char> decoded(width * static_cast<std::size_t>(std::max(d_.cinfo.output_components, 4)));
    std::vector<QRgb> converted(width);
    const RowReading reading {rows.data(), static_cast<int>(rows.size()), decoded.data(), converted.data(), &sink};
    if (!ReadWantedRows(&d_, &reading))
        ThrowDecodeFailure(d_);
}

std::vector<int> RowsFrom(int first, int end)
{
    // RowsFrom(5, 8) gives 5, 6, 7; without the clamp, an end before first would become a huge
    // size.
    std::vector<int> rows(static_cast<std::size_t>(std::max(end - first, 0)));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

}  // namespace toolkit
