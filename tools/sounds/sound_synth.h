#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game's sounds, synthesised from sine partials under decaying
// envelopes: nothing is sampled, so every run gives the same bytes.
namespace sounds {

inline constexpr int kSampleRate = 48000;

/// A mono 16-bit sound and the file it ships as, relative to the data folder.
struct GameSound {
    std::string path;  ///< "sounds/fit.wav"
    std::vector<std::int16_t> samples;
};

/// Every sound the game plays: the fit, the refusal, the win and the win
/// with a new best time.
std::vector<GameSound> GameSounds();

/// A canonical WAV file (RIFF, PCM, one channel, 16 bits at kSampleRate).
std::string WavBytes(const std::vector<std::int16_t>& samples);

}  // namespace sounds
