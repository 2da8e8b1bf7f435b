// SPDX-License-Identifier: Apache-2.0
#pragma once
// The decimal digits of the records' numbers below 10^8, eight at a time in one word: for the
// record writers (Records.cpp), and inline where a record's first number is written around a
// stamp in its place (the stream of each line of many streams).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace horalog {

inline constexpr std::uint64_t kGroup = 100000000; // 10^8: the numbers of eight digits
// The room of a 64-bit number: its 20 digits, and the 4 bytes more that the records' copies of
// whole numbers touch.
inline constexpr std::ptrdiff_t kNumberRoom = 24;

// The eight decimal digits of value, below 10^8, one a byte, the first in the lowest byte (the
// values 0 to 9, not yet characters). The four pairs of digits are worked out side by side in
// the lanes of one 64-bit word, by multiplications that divide exactly in the ranges they meet
// (x * 10486 >> 20 is x / 100 below 10^4, x * 103 >> 10 is x / 10 below 100).
constexpr std::uint64_t EightDigits(std::uint32_t value) {
    const std::uint64_t halves = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007F;
    const std::uint64_t pairs = ((halves - 100 * hundreds) << 16) + hundreds; // 16-bit lanes below 100
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000F;
    return tens + ((pairs - 10 * tens) << 8);
}
inline constexpr std::uint64_t kDigitZeros = 0x3030303030303030; // '0' in every byte

// value, below 10^8, as eight digits.
inline void WriteEightDigits(char *out, std::uint32_t value) {
    static_assert(std::endian::native == std::endian::little); // the first digit is the lowest byte
    const std::uint64_t digits = EightDigits(value) + kDigitZeros;
    std::memcpy(out, &digits, 8);
}

// value, below 10^8, in decimal as std::to_chars writes it, touching 8 bytes at out: the eight
// digits in one word, the zeros in front shifted out (the stream numbers, and most others).
inline char *WriteSmallNumber(char *out, std::uint32_t value) {
    const std::uint64_t digits = EightDigits(value);
    const int zeros = digits == 0 ? 7 : std::countr_zero(digits) / 8; // the digits before the first not 0
    const std::uint64_t word = (digits + kDigitZeros) >> (8 * zeros);
    std::memcpy(out, &word, 8);
    return out + (8 - zeros);
}

} // namespace horalog
