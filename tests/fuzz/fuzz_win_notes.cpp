// The reader of the names and days of wins: whatever the bytes, the notes
// stay within their bounds, one name per picture, and read back unchanged.
#include "play/win_notes.h"
#include "tests/fuzz/input_file.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const play::WinNotes notes = play::ParseWinNotes(text);
    fuzzing::Require(notes.names.size() <= play::kMostBestTimes);
    fuzzing::Require(notes.wins.size() <= play::kMostRecentWins);
    for (const play::WinNotes::Name& name : notes.names)
        fuzzing::Require(play::NoteName(notes, name.key) == name.path);
    const std::string again = play::FormatWinNotes(notes);
    fuzzing::Require(play::FormatWinNotes(play::ParseWinNotes(again)) == again);
    return 0;
}
