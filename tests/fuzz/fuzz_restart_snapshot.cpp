// The snapshot a change of size leaves for the program that starts afresh:
// whatever the bytes, a snapshot comes back only whole and sound, and what
// comes back is written and read again unchanged.
#include "play/restart_snapshot.h"
#include "tests/fuzz/input_file.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  const std::optional<play::RestartSnapshot> snapshot =
      play::ParseRestartSnapshot(text);
  if (!snapshot)
    return 0;
  fuzzing::Require(text.size() <= play::kLongestRestartSnapshot);
  fuzzing::Require(snapshot->clockTip.size() <= play::kLongestClockTip);
  fuzzing::Require(snapshot->game.has_value() ==
                   (snapshot->state != play::RestartSnapshot::State::Running));
  if (snapshot->game)
    fuzzing::Require(play::IsSound(*snapshot->game));
  const std::string again = play::FormatRestartSnapshot(*snapshot);
  const std::optional<play::RestartSnapshot> reread =
      play::ParseRestartSnapshot(again);
  fuzzing::Require(reread && play::FormatRestartSnapshot(*reread) == again);
  return 0;
}
