// SPDX-License-Identifier: Apache-2.0
#pragma once
// The two digits of every number below 100, for the writers that make numbers two digits at a
// time (the lines' fields, the records' numbers) without a division per digit.
#include <array>
#include <cstddef>

namespace horalog {

// "00" to "99": the digits of n at 2 * n.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

} // namespace horalog
