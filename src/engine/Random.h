#pragma once
// The program's pseudo-random generator: a 32-bit linear congruential recurrence
// whose exact sequence is part of the program's behaviour (tests pin it).
#include <cstdint>

namespace horalog {

std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

// Milliseconds since midnight of the UTC clock: ((h * 60 + m) * 60 + s) * 1000 + ms.
std::uint32_t MillisecondsSinceMidnightUtc();
// Seeds the generator once at start-up from MillisecondsSinceMidnightUtc().
void Randomize();

// seed := seed * 134775813 + 1 (mod 2^32); returns the high 32 bits of range * seed.
// Uniform in 0..range-1 for range > 0; 0 for range 0 (the seed still advances).
std::int32_t Random(std::int32_t range);

} // namespace horalog
