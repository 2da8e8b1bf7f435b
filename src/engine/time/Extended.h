// SPDX-License-Identifier: Apache-2.0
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

// The software form computes in 128-bit integers, which GCC and Clang have on every 64-bit
// target (x86-64, aarch64, riscv64, ppc64le...).
#ifndef __SIZEOF_INT128__
#error "the software extended arithmetic needs unsigned __int128: build for a 64-bit target"
#endif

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

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    constexpr SoftExtended operator-() const {
        SoftExtended value = *this;
        value.negative_ = !negative_;
        return value;
    }
    // Rounded to the nearest integer, halves away from zero, as llround; values outside
    // int64 and NaN give INT64_MIN, as glibc's llround does.
    friend std::int64_t LRound(SoftExtended value);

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
    using U128 = unsigned __int128;
    // Half of the last place of a significand, for bits below it held left-aligned in 64 bits.
    static constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    // 1 when kept, followed by the bits below it (rest, left-aligned), rounds up (to nearest,
    // ties to even), else 0. Without branches: which way a stamp rounds is a coin toss.
    static constexpr std::uint64_t RoundsUp(std::uint64_t kept, std::uint64_t rest) {
        return static_cast<std::uint64_t>(rest > kHalf) | (static_cast<std::uint64_t>(rest == kHalf) & kept & 1);
    }
    // kept (leading bit set) * 2^(exponent - 63), rounded by the bits below it.
    static SoftExtended Rounded(bool negative, std::uint64_t kept, std::uint64_t rest, std::int64_t exponent);
    static SoftExtended AddSpecial(SoftExtended a, SoftExtended b);
    static SoftExtended MultiplySpecial(SoftExtended a, SoftExtended b);
    static SoftExtended EitherNaN(SoftExtended a, SoftExtended b);
    static SoftExtended DefaultNaN();
    double ToDoubleSlow() const;

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    bool negative_ = false;
    Kind kind_ = Kind::Zero;
};

inline SoftExtended SoftExtended::Rounded(bool negative, std::uint64_t kept, std::uint64_t rest,
                                          std::int64_t exponent) {
    kept += RoundsUp(kept, rest);
    if (kept == 0) { // 2^64: the carry moves into the exponent
        kept = kLeadingBit;
        ++exponent;
    }
    SoftExtended value;
    value.kind_ = Kind::Finite;
    value.negative_ = negative;
    value.significand_ = kept;
    value.exponent_ = static_cast<std::int32_t>(exponent);
    return value;
}

inline SoftExtended operator+(SoftExtended a, SoftExtended b) {
    using Kind = SoftExtended::Kind;
    using U128 = SoftExtended::U128;
    if (a.kind_ != Kind::Finite || b.kind_ != Kind::Finite)
        return SoftExtended::AddSpecial(a, b);
    const bool aIsLarger =
        a.exponent_ > b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ >= b.significand_);
    const SoftExtended &large = aIsLarger ? a : b;
    const SoftExtended &small = aIsLarger ? b : a;
    const std::int64_t exponent = large.exponent_;
    const std::int64_t distance = exponent - small.exponent_;

    // Both significands aligned 63 places up in 128 bits: bit 126 is worth 2^exponent. The
    // smaller one shifted by up to 63 loses nothing; shifted further, what it loses is kept
    // as a set bit 0, far enough below the rounding point to decide only between "exact"
    // and "a little more", which is all the rounding needs.
    const U128 x = U128{large.significand_} << 63;
    U128 y;
    if (distance < 64) {
        y = (U128{small.significand_} << 63) >> distance;
    } else if (distance < 127) {
        const auto shift = static_cast<int>(distance - 63);
        const std::uint64_t lost = small.significand_ & ((std::uint64_t{1} << shift) - 1);
        y = (small.significand_ >> shift) | (lost != 0 ? 1 : 0);
    } else {
        y = 1;
    }

    const bool negative = large.negative_;
    if (large.negative_ == small.negative_) {
        const U128 sum = x + y; // below 2^128, its leading bit 126 or 127
        const auto carry = static_cast<int>(sum >> 127);
        return SoftExtended::Rounded(negative, static_cast<std::uint64_t>(sum >> (63 + carry)),
                                     static_cast<std::uint64_t>(sum) << (1 - carry), exponent + carry);
    }
    const U128 difference = x - y;
    if ((difference >> 125) != 0) { // its leading bit 126, or 125 when one place cancelled
        const int cancelled = 1 - static_cast<int>(difference >> 126);
        return SoftExtended::Rounded(negative, static_cast<std::uint64_t>(difference >> (63 - cancelled)),
                                     static_cast<std::uint64_t>(difference) << (1 + cancelled), exponent - cancelled);
    }
    // Two places or more cancelled: only operands at most one place apart do that, and their
    // difference is exact (a multiple of 2^62 here).
    if (difference == 0)
        return SoftExtended(); // x - x is +0 when rounding to nearest
    SoftExtended value;
    value.negative_ = negative;
    value.SetFinite(static_cast<std::uint64_t>(difference >> 62), static_cast<std::int32_t>(exponent - 1));
    return value;
}

inline SoftExtended operator-(SoftExtended a, SoftExtended b) {
    // A NaN subtrahend comes back as it was, not negated.
    if (b.IsNaN())
        return SoftExtended::EitherNaN(a, b);
    return a + -b;
}

inline SoftExtended operator*(SoftExtended a, SoftExtended b) {
    using Kind = SoftExtended::Kind;
    using U128 = SoftExtended::U128;
    if (a.kind_ != Kind::Finite || b.kind_ != Kind::Finite)
        return SoftExtended::MultiplySpecial(a, b);
    // Both significands have their leading bit set, so the product's is bit 126 or 127;
    // bit 126 is worth 2^(sum of the exponents).
    const U128 product = U128{a.significand_} * b.significand_;
    const bool negative = a.negative_ != b.negative_;
    const std::int64_t exponent = std::int64_t{a.exponent_} + b.exponent_;
    const auto carry = static_cast<int>(product >> 127);
    return SoftExtended::Rounded(negative, static_cast<std::uint64_t>(product >> (63 + carry)),
                                 static_cast<std::uint64_t>(product) << (1 - carry), exponent + carry);
}

inline SoftExtended::operator double() const {
    if (kind_ != Kind::Finite || exponent_ < -1022)
        return ToDoubleSlow();
    // 53 of the 64 bits are kept.
    std::uint64_t kept = significand_ >> 11;
    std::int64_t exponent = exponent_;
    kept += RoundsUp(kept, significand_ << 53);
    if (kept == std::uint64_t{1} << 53) {
        kept >>= 1;
        ++exponent;
    }
    const std::uint64_t sign = negative_ ? std::uint64_t{1} << 63 : 0;
    if (exponent > 1023)
        return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52) | (kept & kDoubleFraction));
}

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

// Rounded to the nearest integer, halves away from zero, as std::llround. Every stamp's line
// rounds one product so, and the library's call costs three times the integer part and a
// comparison of the rest, which is what this is below 2^62 (the rest is exact there).
inline std::int64_t LRound(long double value) {
    if (!(std::fabs(value) < 0x1p62L))
        return std::llround(value);
    const auto whole = static_cast<std::int64_t>(value); // toward zero
    const long double rest = value - static_cast<long double>(whole);
    return whole + (rest >= 0.5L) - (rest <= -0.5L);
}

// a + b formed in extended precision and stored as a double: rounded to 64 bits, then to 53.
// That is the double sum a + b itself unless the first rounding lands exactly on the midpoint
// between two doubles, and the double sum's error (TwoSum, exact) tells how near that
// midpoint the exact sum lies: only a sum within a few 64-bit steps of it, or one with a tiny,
// huge or infinite result, is formed in Extended. The stamps' sums then need no x87 load and
// store on their way from one stamp to the next. Needs doubles evaluated as doubles.
template <class E>
inline double SumRoundedTwice(double a, double b) {
    static_assert(FLT_EVAL_METHOD == 0, "the double sum's error needs doubles evaluated as doubles");
    const double sum = a + b;
    const auto bits = std::bit_cast<std::uint64_t>(sum);
    const std::uint64_t exponent = bits & 0x7FF0000000000000;
    // Between 2^-969 and 2^1024 a double's half spacing above it is 2^(exponent - 53), a
    // normal double itself. Below a power of two the spacing halves, but a sum that rounds to
    // the power from below lies within a quarter spacing of it, and the midpoint there rounds
    // back to the power (ties to even), so only the spacing above counts.
    constexpr std::uint64_t kLow = std::uint64_t{54} << 52;
    if (exponent > kLow && exponent < 0x7FF0000000000000) {
        const double bAsSummed = sum - a;
        const double error = (a - (sum - bAsSummed)) + (b - bAsSummed);
        const double halfSpacing = std::bit_cast<double>(exponent - (std::uint64_t{53} << 52));
        // 64-bit steps are 2^-11 of a double's spacing; stay four of them clear of the midpoint.
        if (std::fabs(error) < halfSpacing * (1.0 - 0x1p-9))
            return sum;
    }
    return static_cast<double>(E(a) + b);
}

// The same sum in integers, for a run that adds small gaps to a stamp many times over: a
// positive normal double a and a positive normal b below a / 2^12.
//
// Why it is equal. Let a lie in [2^k, 2^(k+1)); there the extended format's step is
// u = 2^(k - 63) and a double's is 2^11 u, so a is q * 2^11 u with q its 53-bit significand,
// an even count of steps. b is m * 2^(e - 52) with m its significand; counted in steps it is
// m / 2^t with t = k - e - 11, and t >= 1 by the bound on b. While the exact sum stays below
// 2^(k+1), rounding it to 64 bits rounds it to whole steps, and as a's count is even, the
// tie goes to the even one of a + floor(m / 2^t) and the next: the count a gets is
// GridSteps(a, b) = m / 2^t rounded to nearest, ties to even, whatever a is. The sum rounded
// is then Y = q * 2^11 + GridSteps steps, and the store to a double rounds Y to a multiple of
// 2^11 steps, again to nearest, ties to even (AddGridSteps). Y below 2^64 steps says the exact
// sum stayed below 2^(k+1): rounding is monotone and 2^64 is a whole count. A sum that reaches
// 2^(k+1), and every other a and b, is formed in Extended.
inline constexpr std::uint64_t kNoGridSteps = ~std::uint64_t{0};
// The sign and exponent bits of a double: its binade, whose steps GridSteps counts in.
inline constexpr std::uint64_t kBinadeBits = 0xFFF0000000000000;

// b as a count of the extended steps of the binade whose exponent field is aExponent (a's bits
// with the fraction cleared), rounded to nearest, ties to even; kNoGridSteps when a or b is
// out of the integer form's range (see above).
inline std::uint64_t GridSteps(std::uint64_t aExponent, double b) {
    const auto bits = std::bit_cast<std::uint64_t>(b);
    const auto ea = static_cast<std::int64_t>(aExponent >> 52); // with the sign: negative a is out
    const auto eb = static_cast<std::int64_t>(bits >> 52);      // with the sign: negative b is out
    const std::int64_t t = ea - eb - 11;
    if (ea < 1 || ea > 0x7FE || eb < 1 || t < 1 || t > 63)
        return kNoGridSteps;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const std::uint64_t whole = m >> t;
    const std::uint64_t rest = m & ((std::uint64_t{1} << t) - 1);
    const std::uint64_t half = std::uint64_t{1} << (t - 1);
    return whole + (static_cast<std::uint64_t>(rest > half) | (static_cast<std::uint64_t>(rest == half) & whole & 1));
}

// a + steps extended steps of a's binade (GridSteps), rounded to a double, to nearest with
// ties to even, into *sum; false when the sum reaches the next power of two (or steps is
// kNoGridSteps), sum then untouched. a must be a positive normal double.
inline bool AddGridSteps(double a, std::uint64_t steps, double &sum) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // q * 2^11 + steps below 2^64, q = 2^52 + fraction: steps below (2^52 - fraction) * 2^11.
    if (steps >= ((std::uint64_t{1} << 52) - fraction) << 11)
        return false;
    // (q * 2^11 + steps) / 2^11 to nearest, ties to even: the parity is the kept count's, q's
    // and the whole doubles' of steps together, which is the low bit of a's bits plus them.
    const std::uint64_t odd = (bits + (steps >> 11)) & 1;
    // A carry out of the fraction lands on the next power of two, which is the right double.
    sum = std::bit_cast<double>(bits + ((steps + 1023 + odd) >> 11));
    return true;
}

// SumRoundedTwice<Extended>(a, b) through GridSteps and AddGridSteps where they hold, else
// formed in Extended.
inline double SumRoundedTwiceInIntegers(double a, double b) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    double sum;
    if (AddGridSteps(a, GridSteps(bits & kBinadeBits, b), sum))
        return sum;
    return SumRoundedTwice<Extended>(a, b);
}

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
