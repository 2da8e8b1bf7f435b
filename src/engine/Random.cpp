// The pseudo-random generator and its start-up seeding.
#include "engine/Random.h"

#include <chrono>

namespace horalog {

namespace {
std::uint32_t seed = 0; // 0 until Randomize() runs
}

std::uint32_t RandSeed() { return seed; }
void SetRandSeed(std::uint32_t value) { seed = value; }

std::uint32_t MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now); // the system clock counts UTC
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}

void Randomize() { seed = MillisecondsSinceMidnightUtc(); }

std::int32_t Random(std::int32_t range) {
    seed = seed * 134775813u + 1u;
    const std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(range)} * seed;
    return static_cast<std::int32_t>(product >> 32);
}

} // namespace horalog
