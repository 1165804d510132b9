// The games file reader: whatever the bytes, only sound games come back,
// no more than are kept, and what comes back is written and read again
// unchanged.
#include "play/kept_games_file.h"
#include "tests/fuzz/input_file.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<play::KeptGame> games = play::ParseKeptGames(text);
    fuzzing::Require(games.size() <= play::kMostKeptGames);
    for (const play::KeptGame& game : games)
        fuzzing::Require(play::IsSound(game));
    const std::string again = play::FormatKeptGames(games);
    fuzzing::Require(play::FormatKeptGames(play::ParseKeptGames(again)) == again);
    return 0;
}
