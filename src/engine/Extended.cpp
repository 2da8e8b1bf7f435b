// The software form of the extended format's sum, difference, product, conversion to double
// and rounding to an integer, in 64- and 128-bit integers.
#include "engine/Extended.h"

#include <limits>
#include <utility>

namespace horalog {

namespace {

using U128 = unsigned __int128;

// A sum keeps its operands' significands this far up in 128 bits: room below for the
// smaller operand's bits down to well under the rounding point, and one bit above for a carry.
constexpr int kSumShift = 62;

int LeadingBitOf(U128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// value >> shift, with any bit shifted out kept as a set bit 0. Below the rounding point a
// non-zero tail only has to stay non-zero: the rounding then decides as for the exact value.
U128 ShiftRightSticky(U128 value, std::int64_t shift) {
    if (shift == 0)
        return value;
    if (shift >= 128)
        return value != 0 ? 1 : 0;
    const U128 lost = value & ((U128{1} << shift) - 1);
    return (value >> shift) | (lost != 0 ? 1 : 0);
}

} // namespace

SoftExtended SoftExtended::Round(bool negative, U128 magnitude, std::int64_t exponentOfBit0) {
    const int leading = LeadingBitOf(magnitude);
    if (leading <= 63)
        return FromParts(negative, static_cast<std::uint64_t>(magnitude) << (63 - leading),
                         static_cast<std::int32_t>(exponentOfBit0 + leading));
    const int shift = leading - 63;
    auto kept = static_cast<std::uint64_t>(magnitude >> shift);
    const U128 rest = magnitude & ((U128{1} << shift) - 1);
    const U128 half = U128{1} << (shift - 1);
    std::int64_t exponent = exponentOfBit0 + leading;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        if (++kept == 0) { // 2^64: the carry moves into the exponent
            kept = kLeadingBit;
            ++exponent;
        }
    }
    return FromParts(negative, kept, static_cast<std::int32_t>(exponent));
}

SoftExtended SoftExtended::DefaultNaN() {
    // The x87's "indefinite": negative, quiet, no payload.
    SoftExtended value;
    value.kind_ = Kind::NaN;
    value.negative_ = true;
    value.significand_ = kLeadingBit | (kLeadingBit >> 1);
    return value;
}

SoftExtended SoftExtended::EitherNaN(const SoftExtended &a, const SoftExtended &b) {
    // As the x87 chooses: the NaN operand, of two the one with the larger significand; made quiet.
    SoftExtended value = !b.IsNaN() || (a.IsNaN() && a.significand_ >= b.significand_) ? a : b;
    value.significand_ |= kLeadingBit >> 1;
    return value;
}

SoftExtended operator+(const SoftExtended &a, const SoftExtended &b) {
    using Kind = SoftExtended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return SoftExtended::EitherNaN(a, b);
    if (a.kind_ == Kind::Infinite) {
        if (b.kind_ == Kind::Infinite && a.negative_ != b.negative_)
            return SoftExtended::DefaultNaN();
        return a;
    }
    if (b.kind_ == Kind::Infinite)
        return b;
    if (a.kind_ == Kind::Zero) {
        if (b.kind_ == Kind::Zero) {
            SoftExtended zero;
            zero.negative_ = a.negative_ && b.negative_;
            return zero;
        }
        return b;
    }
    if (b.kind_ == Kind::Zero)
        return a;

    const bool aIsLarger = a.exponent_ > b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ >= b.significand_);
    const SoftExtended &large = aIsLarger ? a : b;
    const SoftExtended &small = aIsLarger ? b : a;
    const U128 x = U128{large.significand_} << kSumShift;
    const U128 y = ShiftRightSticky(U128{small.significand_} << kSumShift,
                                    std::int64_t{large.exponent_} - small.exponent_);
    const U128 sum = large.negative_ == small.negative_ ? x + y : x - y;
    if (sum == 0)
        return SoftExtended(); // x - x is +0 when rounding to nearest
    return SoftExtended::Round(large.negative_, sum, std::int64_t{large.exponent_} - 63 - kSumShift);
}

SoftExtended operator-(const SoftExtended &a, const SoftExtended &b) {
    // A NaN subtrahend comes back as it was, not negated.
    if (b.IsNaN())
        return SoftExtended::EitherNaN(a, b);
    return a + -b;
}

SoftExtended operator*(const SoftExtended &a, const SoftExtended &b) {
    using Kind = SoftExtended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return SoftExtended::EitherNaN(a, b);
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero)
            return SoftExtended::DefaultNaN();
        SoftExtended infinity = a.kind_ == Kind::Infinite ? a : b;
        infinity.negative_ = negative;
        return infinity;
    }
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) {
        SoftExtended zero;
        zero.negative_ = negative;
        return zero;
    }
    const U128 product = U128{a.significand_} * b.significand_;
    return SoftExtended::Round(negative, product, std::int64_t{a.exponent_} + b.exponent_ - 126);
}

SoftExtended::operator double() const {
    const std::uint64_t sign = negative_ ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
    switch (kind_) {
    case Kind::Zero:
        return std::bit_cast<double>(sign);
    case Kind::Infinite:
        return std::bit_cast<double>(sign | kInfinity);
    case Kind::NaN: // the payload's top bits, quiet
        return std::bit_cast<double>(sign | kInfinity | (std::uint64_t{1} << 51) | ((significand_ >> 11) & kDoubleFraction));
    case Kind::Finite:
        break;
    }
    // 53 bits are kept, fewer for a double's subnormal range.
    std::int64_t exponent = exponent_;
    const std::int64_t shift = 11 + (exponent < -1022 ? -1022 - exponent : 0);
    if (shift > 64) // below half the smallest subnormal
        return std::bit_cast<double>(sign);
    std::uint64_t kept = shift == 64 ? 0 : significand_ >> shift;
    const std::uint64_t rest = shift == 64 ? significand_ : significand_ & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (kept & 1) != 0))
        ++kept;
    if (exponent < -1022) // a subnormal; rounded up to 2^52 it is the least normal, encoded alike
        return std::bit_cast<double>(sign | kept);
    if (kept == std::uint64_t{1} << 53) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent > 1023)
        return std::bit_cast<double>(sign | kInfinity);
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52) | (kept & kDoubleFraction));
}

std::int64_t LRound(const SoftExtended &value) {
    constexpr std::int64_t kOutOfRange = std::numeric_limits<std::int64_t>::min();
    if (value.IsZero())
        return 0;
    if (!value.IsFinite() || value.exponent_ >= 63)
        return kOutOfRange;
    if (value.exponent_ < -1)
        return 0;
    // Adding a half at the first bit below the point and truncating rounds halves away from zero.
    const int shift = 63 - value.exponent_; // 1 to 64
    const U128 magnitude = (U128{value.significand_} + (U128{1} << (shift - 1))) >> shift;
    if (magnitude > static_cast<U128>(std::numeric_limits<std::int64_t>::max()))
        return kOutOfRange;
    const auto whole = static_cast<std::int64_t>(magnitude);
    return value.negative_ ? -whole : whole;
}

} // namespace horalog
