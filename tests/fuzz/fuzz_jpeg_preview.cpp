// The chooser's row-by-row preview decode.
#include "toolkit/failure.h"
#include "chooser/preview_fit.h"
#include "tests/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so one memory file serves the whole run and each input overwrites the last.
    static fuzzing::InputFile file;
    const std::string& path = file.Hold(data, size);
    try {
        const toolkit::JpegPreview picture = chooser::DecodePreview(path);
        const chooser::PreviewFit fit = chooser::FitPreview(picture.width, picture.height);
        // The preview must agree with the fit worked out from the reported size: exactly that size
        // when both sides are positive, otherwise a null image.
        if (fit.width > 0 && fit.height > 0)
            fuzzing::Require(picture.preview.size() == QSize(fit.width, fit.height));
        else
            fuzzing::Require(picture.preview.isNull());
    } catch (const toolkit::Failure& failure) {
        fuzzing::Require(fuzzing::IsPictureRefusal(failure.what()));
    }
    return 0;
}
