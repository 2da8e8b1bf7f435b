// SPDX-License-Identifier: Apache-2.0
#pragma once
// The program's pseudo-random generator: a 32-bit linear congruential recurrence
// whose exact sequence is part of the program's behaviour (tests pin it).
#include <cstdint>

namespace horalog {

// The recurrence and its state. The program has one, ProgramRandom(), seeded once at
// start-up; another (with a seed of its own) makes the same sequence from the same seed.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) : seed_(seed) {}

    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t seed) { seed_ = seed; }

    // seed := seed * 134775813 + 1 (mod 2^32); returns the high 32 bits of range * seed.
    // Uniform in 0..range-1 for range > 0; 0 for range 0 (the seed still advances).
    std::int32_t Next(std::int32_t range) {
        seed_ = seed_ * 134775813u + 1u;
        const std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(range)} * seed_;
        return static_cast<std::int32_t>(product >> 32);
    }

private:
    std::uint32_t seed_;
};

// The program's generator: seed 0 until Randomize() runs.
RandomSource &ProgramRandom();

std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

// Milliseconds since midnight of the UTC clock: ((h * 60 + m) * 60 + s) * 1000 + ms.
std::uint32_t MillisecondsSinceMidnightUtc();
// Seeds the program's generator once at start-up from MillisecondsSinceMidnightUtc().
void Randomize();

// The next draw of the program's generator (RandomSource::Next).
std::int32_t Random(std::int32_t range);

} // namespace horalog
