/*
 * Turns a seed source, the monotonic clock unless another is given, into bounded draws from one
 * 32-bit state.
 */
#include "puzzle/random.h"

#include <ctime>

namespace puzzle {

std::uint32_t ClockSeed()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t nanoseconds =
        static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec);
    return static_cast<std::uint32_t>(nanoseconds);
}

RandomGenerator::RandomGenerator(SeedSource seedSource) : seedSource_(std::move(seedSource)) {}

void RandomGenerator::ReseedRandom()
{
    state_ = seedSource_();
}

std::int32_t RandomGenerator::RandomBelow(std::int32_t n)
{
    state_ = state_ * 134775813u + 1u;  // wraps mod 2^32
    if (n <= 0)
        return 0;
    // The high half of the 64-bit product scales the state to 0..n-1: state 0x80000000 with n = 10
    // gives 5.
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(state_) * static_cast<std::uint64_t>(n)) >> 32);
}

}  // namespace puzzle
