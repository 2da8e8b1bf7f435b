// SPDX-License-Identifier: Apache-2.0
// The program's pseudo-random generator and its start-up seeding.
#include "engine/run/Random.h"

#include <chrono>

namespace horalog {

RandomSource &ProgramRandom() {
    static RandomSource random;
    return random;
}

std::uint32_t RandSeed() { return ProgramRandom().Seed(); }
void SetRandSeed(std::uint32_t value) { ProgramRandom().SetSeed(value); }

std::uint32_t MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now); // the system clock counts UTC
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}

void Randomize() { SetRandSeed(MillisecondsSinceMidnightUtc()); }

std::int32_t Random(std::int32_t range) { return ProgramRandom().Next(range); }

} // namespace horalog
