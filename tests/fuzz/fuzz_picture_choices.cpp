// The player's choices file: any text gives a choice, and a choice written
// is read back unchanged.
#include "puzzle/picture_choices.h"
#include "tests/fuzz/input_file.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::InputFile file;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const puzzle::PictureChoices parsed = puzzle::ParsePictureChoices(text);
    const puzzle::PictureChoices read = puzzle::ReadPictureChoices(file.Hold(data, size));
    fuzzing::Require(read.wholePicture == parsed.wholePicture);
    fuzzing::Require(read.edgesFirst == parsed.edgesFirst);
    // The edges-first choice survives its own writing.
    fuzzing::Require(puzzle::ParsePictureChoices(puzzle::FormatPictureChoices(parsed)).edgesFirst == parsed.edgesFirst);
    // Only our own first line can turn the choice on, after an editor's
    // byte-order mark at most.
    if (parsed.wholePicture) {
        const std::string_view line = text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
        fuzzing::Require(line.substr(0, 18) == "quiltara-choices 1");
    }
    return 0;
}
