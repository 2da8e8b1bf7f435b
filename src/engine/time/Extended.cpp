// SPDX-License-Identifier: Apache-2.0
// The software form of the extended format: the paths of zeros, infinities and NaNs, of
// doubles' subnormals, and the rounding to an integer. The short paths, which every stamp
// takes, are inline in the header.
#include "engine/time/Extended.h"

#include <limits>

namespace horalog {

SoftExtended SoftExtended::DefaultNaN() {
    // The x87's "indefinite": negative, quiet, no payload.
    SoftExtended value;
    value.kind_ = Kind::NaN;
    value.negative_ = true;
    value.significand_ = kLeadingBit | (kLeadingBit >> 1);
    return value;
}

SoftExtended SoftExtended::EitherNaN(SoftExtended a, SoftExtended b) {
    // As the x87 chooses: the NaN operand, of two the one with the larger significand; made quiet.
    SoftExtended value = !b.IsNaN() || (a.IsNaN() && a.significand_ >= b.significand_) ? a : b;
    value.significand_ |= kLeadingBit >> 1;
    return value;
}

SoftExtended SoftExtended::AddSpecial(SoftExtended a, SoftExtended b) {
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return EitherNaN(a, b);
    if (a.kind_ == Kind::Infinite) {
        if (b.kind_ == Kind::Infinite && a.negative_ != b.negative_)
            return DefaultNaN();
        return a;
    }
    if (b.kind_ == Kind::Infinite)
        return b;
    if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero) {
        SoftExtended zero;
        zero.negative_ = a.negative_ && b.negative_;
        return zero;
    }
    return a.kind_ == Kind::Zero ? b : a;
}

SoftExtended SoftExtended::MultiplySpecial(SoftExtended a, SoftExtended b) {
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return EitherNaN(a, b);
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero)
            return DefaultNaN();
        SoftExtended infinity = a.kind_ == Kind::Infinite ? a : b;
        infinity.negative_ = negative;
        return infinity;
    }
    SoftExtended zero;
    zero.negative_ = negative;
    return zero;
}

double SoftExtended::ToDoubleSlow() const {
    const std::uint64_t sign = negative_ ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
    switch (kind_) {
    case Kind::Zero: return std::bit_cast<double>(sign);
    case Kind::Infinite: return std::bit_cast<double>(sign | kInfinity);
    case Kind::NaN: // the payload's top bits, quiet
        return std::bit_cast<double>(sign | kInfinity | (std::uint64_t{1} << 51) |
                                     ((significand_ >> 11) & kDoubleFraction));
    case Kind::Finite: break;
    }
    // Below 2^-1022 a double is subnormal and keeps fewer bits, the fewer the smaller it is.
    const std::int64_t shift = 11 + (-1022 - std::int64_t{exponent_});
    if (shift > 64) // below half the smallest subnormal
        return std::bit_cast<double>(sign);
    std::uint64_t kept = shift == 64 ? 0 : significand_ >> shift;
    const std::uint64_t rest = significand_ << (64 - shift);
    kept += RoundsUp(kept, rest); // rounded up to 2^52 it is the least normal value, encoded alike
    return std::bit_cast<double>(sign | kept);
}

std::int64_t LRound(SoftExtended value) {
    constexpr std::int64_t kOutOfRange = std::numeric_limits<std::int64_t>::min();
    if (value.IsZero())
        return 0;
    if (!value.IsFinite() || value.exponent_ >= 63)
        return kOutOfRange;
    if (value.exponent_ < -1)
        return 0;
    // Adding a half at the first bit below the point and truncating rounds halves away from zero.
    const int shift = 63 - value.exponent_; // 1 to 64
    using U128 = SoftExtended::U128;
    const U128 magnitude = (U128{value.significand_} + (U128{1} << (shift - 1))) >> shift;
    if (magnitude > static_cast<U128>(std::numeric_limits<std::int64_t>::max()))
        return kOutOfRange;
    const auto whole = static_cast<std::int64_t>(magnitude);
    return value.negative_ ? -whole : whole;
}

} // namespace horalog
