#pragma once
// The extended precision of the stamp sums, in one home. Every sum and product is rounded to
// a 64-bit significand, to nearest with ties to even, as the x87 unit does at its 64-bit
// precision, and rounded once more when stored as a double. Where the compiler's long double
// is that format (x86), `Extended` is long double; elsewhere, or everywhere when built with
// HORALOG_PORTABLE_ARITHMETIC, it is SoftExtended, the same format in integer arithmetic.
// Either way a stamp comes out the same bit for bit.
#include <bit>
#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace horalog {

// A value of the 80-bit extended format: sign, 64-bit significand with an explicit leading
// bit, and an exponent; also signed zeros, infinities and NaNs. Conversions from double
// and from integers of up to 64 bits are exact. The exponent is kept wider than the format's
// 15 bits: the stamp arithmetic works on doubles and at most three products of them, far
// inside the format's range, so its overflow and its subnormals never arise and are not
// modelled here (a double's own subnormals and overflow are).
class SoftExtended {
public:
    constexpr SoftExtended() = default; // +0

    constexpr SoftExtended(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        negative_ = (bits >> 63) != 0;
        const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & kDoubleFraction;
        if (biased == 0x7FF) {
            kind_ = fraction == 0 ? Kind::Infinite : Kind::NaN;
            significand_ = kLeadingBit | (fraction << 11);
        } else if (biased == 0) {
            if (fraction != 0) // subnormal: normalised here, the extended format has room
                SetFinite(fraction, -1074 + 63);
        } else {
            kind_ = Kind::Finite;
            significand_ = kLeadingBit | (fraction << 11);
            exponent_ = biased - 1023;
        }
    }

    template <std::integral T>
    constexpr SoftExtended(T value) {
        auto magnitude = static_cast<std::uint64_t>(value);
        if constexpr (std::is_signed_v<T>) {
            negative_ = value < 0;
            if (negative_)
                magnitude = 0 - magnitude;
        }
        if (magnitude != 0)
            SetFinite(magnitude, 63);
    }

    // significand * 2^(exponent - 63), negated when negative: the exponent is that of the
    // leading bit, the format's biased exponent less 16383. The leading bit must be set.
    static constexpr SoftExtended FromParts(bool negative, std::uint64_t significand, int exponent) {
        SoftExtended value;
        value.negative_ = negative;
        value.SetFinite(significand, exponent);
        return value;
    }

    // Rounded to nearest, ties to even.
    explicit operator double() const;

    friend SoftExtended operator+(const SoftExtended &a, const SoftExtended &b);
    friend SoftExtended operator-(const SoftExtended &a, const SoftExtended &b);
    friend SoftExtended operator*(const SoftExtended &a, const SoftExtended &b);
    constexpr SoftExtended operator-() const {
        SoftExtended value = *this;
        value.negative_ = !negative_;
        return value;
    }
    // Rounded to the nearest integer, halves away from zero, as llround; values outside
    // int64 and NaN give INT64_MIN, as glibc's llround does.
    friend std::int64_t LRound(const SoftExtended &value);

    bool IsNegative() const { return negative_; }
    bool IsZero() const { return kind_ == Kind::Zero; }
    bool IsFinite() const { return kind_ == Kind::Finite || kind_ == Kind::Zero; }
    bool IsNaN() const { return kind_ == Kind::NaN; }
    // 0 for a zero; the leading bit is set for every other value.
    std::uint64_t Significand() const { return significand_; }
    // The exponent of the leading bit, for finite non-zero values.
    std::int32_t Exponent() const { return exponent_; }

private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };
    static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kDoubleFraction = (std::uint64_t{1} << 52) - 1;

    // magnitude * 2^(exponentOfBit63 - 63), magnitude non-zero.
    constexpr void SetFinite(std::uint64_t magnitude, std::int32_t exponentOfBit63) {
        const int shift = std::countl_zero(magnitude);
        kind_ = Kind::Finite;
        significand_ = magnitude << shift;
        exponent_ = exponentOfBit63 - shift;
    }
    static SoftExtended Round(bool negative, unsigned __int128 magnitude, std::int64_t exponentOfBit0);
    static SoftExtended EitherNaN(const SoftExtended &a, const SoftExtended &b);
    static SoftExtended DefaultNaN();

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    bool negative_ = false;
    Kind kind_ = Kind::Zero;
};

// Whether the compiler's long double is the x87 extended format.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
inline constexpr bool kLongDoubleIsExtended = true;
#else
inline constexpr bool kLongDoubleIsExtended = false;
#endif
#ifdef HORALOG_PORTABLE_ARITHMETIC
inline constexpr bool kPortableArithmetic = true;
#else
inline constexpr bool kPortableArithmetic = false;
#endif

using Extended = std::conditional_t<kLongDoubleIsExtended && !kPortableArithmetic, long double, SoftExtended>;

inline std::int64_t LRound(long double value) { return std::llround(value); }

// significand * 2^(exponent - 63), negated when negative, in either form (exact in both).
// The constants are written this way so that none depends on how a compiler reads a long
// double literal.
template <class E>
constexpr E ExtendedFromParts(bool negative, std::uint64_t significand, int exponent) {
    if constexpr (std::is_same_v<E, SoftExtended>) {
        return SoftExtended::FromParts(negative, significand, exponent);
    } else {
        static_assert(std::is_same_v<E, long double>);
        auto value = static_cast<long double>(significand);
        for (int e = exponent - 63; e < 0; ++e)
            value *= 0.5L;
        for (int e = exponent - 63; e > 0; --e)
            value *= 2.0L;
        return negative ? -value : value;
    }
}

} // namespace horalog
