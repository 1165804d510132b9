#pragma once

#include <cstdint>
#include <functional>

namespace puzzle {

/// Low 32 bits of the monotonic high-resolution clock, in nanoseconds.
std::uint32_t ClockSeed();

/// The game's generator: one 32-bit linear congruential state, reseeded from a
/// clock before draws. The seed source is injectable so that tests can replay
/// an exact sequence.
class RandomGenerator {
public:
    using SeedSource = std::function<std::uint32_t()>;

    explicit RandomGenerator(SeedSource seedSource = ClockSeed);

    void ReseedRandom();
    /// For n > 0 a number in 0..n-1; advances the state first.
    std::int32_t RandomBelow(std::int32_t n);
    /// The last seed, advanced once by each draw since.
    std::uint32_t State() const { return state_; }

private:
    SeedSource seedSource_;
    std::uint32_t state_ = 0;
};

}  // namespace puzzle
