// SPDX-License-Identifier: Apache-2.0
// The software form of the extended arithmetic against the x87 unit, bit for bit: every whole
// second of four days through SecondsToDays and the sums made of it, ten million random
// stamp-plus-gap sums over the years 1900 to 9999, and roundings worked out by hand.
#include "engine/time/DateTime.h"
#include "engine/time/Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace horalog;

namespace {

// The random comparison's size: ten million, or a tenth of it under AddressSanitizer, which
// makes each step several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomSums = 1'000'000;
#else
constexpr int kRandomSums = 10'000'000;
#endif

// A value as the x87 stores it: the 64-bit significand, then sign and biased exponent.
struct Bits {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    friend bool operator==(const Bits &, const Bits &) = default;
    friend std::ostream &operator<<(std::ostream &os, const Bits &b) {
        return os << std::hex << std::setfill('0') << std::setw(4) << b.signAndExponent << ':' << std::setw(16)
                  << b.significand << std::dec;
    }
};

Bits BitsOf(long double value) {
    Bits bits;
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char *>(&value) + 8, 2);
    return bits;
}

Bits BitsOf(const SoftExtended &value) {
    const std::uint16_t sign = value.IsNegative() ? 0x8000 : 0;
    if (value.IsZero())
        return {0, sign};
    if (!value.IsFinite()) // NaNs keep their significand; an infinity's is the leading bit alone
        return {value.Significand(), static_cast<std::uint16_t>(sign | 0x7FFF)};
    return {value.Significand(), static_cast<std::uint16_t>(sign | (value.Exponent() + 16383))};
}

Bits BitsOf(double value) { return {std::bit_cast<std::uint64_t>(value), 0}; }

std::string Hex(double value) {
    std::ostringstream os;
    os << std::hexfloat << value;
    return os.str();
}

// The operands of one comparison, shown when it fails.
struct Operands {
    double base;
    std::int32_t seconds;
    int hour;
    friend std::ostream &operator<<(std::ostream &os, const Operands &o) {
        return os << Hex(o.base) << " + " << o.seconds << " s, hour " << o.hour;
    }
};

// Both forms take every step below; a difference is counted and the first one kept for
// the report, so that millions of steps cost no more than the arithmetic.
class Comparison {
public:
    template <class Value, class Soft>
    void Check(const char *step, const Value &native, const Soft &soft, const Operands &operands) {
        ++steps_;
        if (Same(native, soft) || differences_++ > 0)
            return;
        std::ostringstream os;
        os << step << " of " << operands << ": native " << Shown(native) << ", software " << Shown(soft);
        first_ = os.str();
    }
    long long Steps() const { return steps_; }
    long long Differences() const { return differences_; }
    const std::string &First() const { return first_; }

private:
    static bool Same(long double native, const SoftExtended &soft) { return BitsOf(native) == BitsOf(soft); }
    static bool Same(double native, double soft) { return BitsOf(native) == BitsOf(soft); }
    static bool Same(std::int64_t native, std::int64_t soft) { return native == soft; }
    static Bits Shown(long double value) { return BitsOf(value); }
    static Bits Shown(const SoftExtended &value) { return BitsOf(value); }
    static std::string Shown(double value) { return Hex(value); }
    static std::int64_t Shown(std::int64_t value) { return value; }

    long long steps_ = 0;
    long long differences_ = 0;
    std::string first_;
};

// The seconds-to-days product in one form.
template <class E>
struct GapSteps {
    E minutes, hours, days;
};

template <class E>
GapSteps<E> GapStepsIn(std::int32_t seconds) {
    GapSteps<E> s;
    s.minutes = E(seconds) * kC60In<E>;
    s.hours = s.minutes * kC60In<E>;
    s.days = s.hours * kC24In<E>;
    return s;
}

template <class E>
E TimeOfDayIn(double value) {
    return E(value) - DatePart(value);
}

// The hour bound of a window, and its time of day.
template <class E>
struct BoundSteps {
    E bound, timeOfDay;
};

template <class E>
BoundSteps<E> BoundStepsIn(int hour) {
    const E bound = hour * kC24In<E>;
    return {bound, TimeOfDayIn<E>(static_cast<double>(bound))};
}

// The sums made of a gap in one form: a stamp advanced by it, its time of day, a stamp
// moved to the next day's start plus a fresh gap, the carry-over of a window past midnight
// from end to start, and the millisecond count the stamp is shown by.
template <class E>
struct SumSteps {
    E sum, timeOfDay, moved, carried, scaled;
    std::int64_t milliseconds;
};

template <class E>
SumSteps<E> SumStepsIn(double base, double gap, double start, double end) {
    SumSteps<E> s;
    s.sum = E(base) + gap;
    const auto stamp = static_cast<double>(s.sum);
    const double day = DatePart(stamp);
    s.timeOfDay = TimeOfDayIn<E>(stamp);
    s.moved = ((E(day) + 1.0) + start) + E(gap);
    s.carried = (E(day) + start) + (E(static_cast<double>(s.timeOfDay)) - end);
    s.scaled = E(stamp) * std::int64_t{86400000};
    s.milliseconds = LRound(s.scaled);
    return s;
}

// How many steps each comparison below checks.
constexpr long long kGapChecks = 4;
constexpr long long kBoundChecks = 3;
constexpr long long kSumChecks = 8;

void CompareGap(Comparison &comparison, std::int32_t seconds) {
    const Operands o{0.0, seconds, 0};
    const GapSteps<long double> n = GapStepsIn<long double>(seconds);
    const GapSteps<SoftExtended> s = GapStepsIn<SoftExtended>(seconds);
    comparison.Check("minutes", n.minutes, s.minutes, o);
    comparison.Check("hours", n.hours, s.hours, o);
    comparison.Check("days", n.days, s.days, o);
    // The engine's own function, whichever form it was built with.
    comparison.Check("SecondsToDays", SecondsToDays(seconds), static_cast<double>(s.days), o);
}

void CompareBound(Comparison &comparison, int hour) {
    const Operands o{0.0, 0, hour};
    const BoundSteps<long double> n = BoundStepsIn<long double>(hour);
    const BoundSteps<SoftExtended> s = BoundStepsIn<SoftExtended>(hour);
    comparison.Check("hour bound", n.bound, s.bound, o);
    comparison.Check("its time of day", n.timeOfDay, s.timeOfDay, o);
    comparison.Check("the generator's bound", TimeOfDay(static_cast<double>(hour * C24)),
                     static_cast<double>(s.timeOfDay), o);
}

// The window's bounds as the generator forms them: the start at the given hour, the end
// seven hours on.
double StartOf(int hour) { return TimeOfDay(static_cast<double>(hour * C24)); }
double EndOf(int hour) { return TimeOfDay(static_cast<double>((hour + 7) % 24 * C24)); }

void CompareSum(Comparison &comparison, const Operands &o) {
    const double gap = SecondsToDays(o.seconds);
    const double start = StartOf(o.hour);
    const double end = EndOf(o.hour);
    const SumSteps<long double> n = SumStepsIn<long double>(o.base, gap, start, end);
    const SumSteps<SoftExtended> s = SumStepsIn<SoftExtended>(o.base, gap, start, end);
    comparison.Check("sum", n.sum, s.sum, o);
    comparison.Check("time of day", n.timeOfDay, s.timeOfDay, o);
    comparison.Check("moved to the next day's start", n.moved, s.moved, o);
    comparison.Check("carried over", n.carried, s.carried, o);
    comparison.Check("milliseconds", n.scaled, s.scaled, o);
    comparison.Check("rounded milliseconds", n.milliseconds, s.milliseconds, o);
    // The engine's own functions, whichever form it was built with.
    const auto stamp = static_cast<double>(s.sum);
    comparison.Check("AddDays", AddDays(o.base, gap), stamp, o);
    comparison.Check("TimeOfDay", TimeOfDay(stamp), static_cast<double>(s.timeOfDay), o);
}

void RequireNative() {
    if (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double is not the x87 format here: nothing native to compare with";
}

} // namespace

TEST(Extended, TheConstantsAreTheLongDoubleLiterals) {
    RequireNative();
    EXPECT_EQ(BitsOf(kC60In<long double>), BitsOf(0x8.888888888888889p-9L));
    EXPECT_EQ(BitsOf(kC24In<long double>), BitsOf(0xA.AAAAAAAAAAAAAABp-8L));
    EXPECT_EQ(BitsOf(kC60In<SoftExtended>), BitsOf(0x8.888888888888889p-9L));
    EXPECT_EQ(BitsOf(kC24In<SoftExtended>), BitsOf(0xA.AAAAAAAAAAAAAABp-8L));
}

TEST(Extended, EveryWholeSecondOfFourDaysAsNative) {
    RequireNative();
    Comparison comparison;
    for (int hour = 0; hour < 24; ++hour)
        CompareBound(comparison, hour);
    // Midnight and noon of the epoch day, a day before it, and a stamp late in 9999.
    const double bases[] = {0.0, 0.5, -1.0, *EncodeDate(9999, 12, 27) + 0.75};
    for (std::int32_t seconds = -2 * 86400; seconds <= 2 * 86400; ++seconds) {
        CompareGap(comparison, seconds);
        for (const double base : bases)
            CompareSum(comparison, {base, seconds, (seconds % 24 + 24) % 24});
    }
    EXPECT_EQ(comparison.Differences(), 0) << comparison.First();
    EXPECT_EQ(comparison.Steps(), 24 * kBoundChecks + 345601 * (kGapChecks + 4 * kSumChecks));
}

TEST(Extended, RandomStampPlusGapSumsAsNative) {
    RequireNative();
    std::mt19937_64 random(20240229);
    const std::int64_t firstDay = *EncodeDate(1900, 1, 1);
    const std::int64_t days = *EncodeDate(9999, 12, 31) - firstDay + 1;
    Comparison comparison;
    for (int i = 0; i < kRandomSums; ++i) {
        const std::uint64_t draw = random();
        const double day = static_cast<double>(firstDay + static_cast<std::int64_t>(draw % days));
        // Half the stamps are made as the generator makes them, half carry any fraction at all.
        const double base = (draw >> 32) & 1
                                ? AddDays(day, SecondsToDays(static_cast<std::int32_t>((draw >> 33) % 86400)))
                                : day + std::ldexp(static_cast<double>(random() >> 11), -53);
        // A gap, or a fresh draw, of up to 1440 minutes less one second (every product of
        // these is compared above).
        const auto seconds = static_cast<std::int32_t>(random() % (1440 * 60));
        CompareSum(comparison, {base, seconds, static_cast<int>((draw >> 40) % 24)});
    }
    EXPECT_EQ(comparison.Differences(), 0) << comparison.First();
    EXPECT_EQ(comparison.Steps(), kSumChecks * kRandomSums);
}

namespace {

SoftExtended Parts(std::uint64_t significand, int exponent) {
    return SoftExtended::FromParts(false, significand, exponent);
}

constexpr std::uint64_t kHigh = std::uint64_t{1} << 63;

struct RoundingCase {
    const char *why;
    SoftExtended a;
    char op;
    SoftExtended b;
    SoftExtended result; // worked by hand
    double stored;       // the result stored as a double, worked by hand
};

template <class E>
E Apply(const E &a, char op, const E &b) {
    return op == '+' ? a + b : op == '-' ? a - b : a * b;
}

long double Native(const SoftExtended &value) {
    if (value.IsZero())
        return value.IsNegative() ? -0.0L : 0.0L;
    return ExtendedFromParts<long double>(value.IsNegative(), value.Significand(), value.Exponent());
}

} // namespace

TEST(Extended, RoundingsWorkedByHand) {
    const double two63 = 0x1p63;
    const RoundingCase cases[] = {
        {"a tie rounds to the even significand, here down", two63, '+', 0.5, two63, two63},
        {"a tie rounds to the even significand, here up", Parts(kHigh | 1, 63), '+', 0.5, Parts(kHigh | 2, 63), two63},
        {"the last bit of an operand 64 places down lifts a tie up", two63, '+', Parts(kHigh | 1, -1),
         Parts(kHigh | 1, 63), two63},
        {"all ones below the tie stays down", two63, '+', Parts(0xFFFFFFFFFFFFFFE0, -2), two63, two63},
        {"the carry of a rounding moves into the exponent", Parts(~std::uint64_t{0}, 63), '+', 0.5, 0x1p64, 0x1p64},
        {"the carry of a sum above the tie moves into the exponent", Parts(~std::uint64_t{0}, 63), '+', 0.75, 0x1p64,
         0x1p64},
        {"operands one apart in the last place cancel exactly", Parts(kHigh | 1, 63), '-', two63, 1.0, 1.0},
        {"all but the last bit cancel", Parts(~std::uint64_t{0}, 0), '-', Parts(~std::uint64_t{1}, 0), 0x1p-63,
         0x1p-63},
        {"a difference that drops below a power of two rounds at the finer place, a tie to even", two63, '-', 0.25,
         two63, two63},
        {"below a power of two, nearer the lower neighbour", two63, '-', 0.375, Parts(~std::uint64_t{0}, 62), two63},
        {"the last bit of a subtrahend 65 places down takes a tie below", two63, '-', Parts(kHigh | 1, -2),
         Parts(~std::uint64_t{0}, 62), two63},
        {"a borrow from far below: 1 - 2^-65 is a tie, to even", 1.0, '-', 0x1p-65, 1.0, 1.0},
        {"a borrow from far below past the tie", 1.0, '-', Parts(kHigh | (kHigh >> 5), -65),
         Parts(~std::uint64_t{0}, -1), 1.0},
        {"equal values cancel to +0", -2.0, '-', -2.0, 0.0, 0.0},
        {"-0 + -0 keeps its sign", -0.0, '+', -0.0, -0.0, -0.0},
        {"a product's tie rounds up to even", Parts(kHigh | 1, 0), '*', 1.5, Parts(0xC000000000000002, 0), 1.5},
        {"a product's tie stays on even", Parts(kHigh | (std::uint64_t{1} << 31), 0), '*',
         Parts(kHigh | (std::uint64_t{1} << 31), 0), Parts(kHigh | (std::uint64_t{1} << 32), 0), 1.0 + 0x1p-31},
        {"two roundings: the sum's tie at 64 bits makes a tie at 53, which goes to even", 1.0, '+',
         Parts(kHigh | (kHigh >> 17), -53), Parts(kHigh | (kHigh >> 53), 0), 1.0},
        {"the store rounds up past a power of two", Parts(0xFFFFFFFFFFFFFC00, 0), '+', 0.0,
         Parts(0xFFFFFFFFFFFFFC00, 0), 2.0},
        {"the store's carry stays a subnormal's", Parts(0xFFFFFFFFFFFFFC00, -1023), '*', 1.0,
         Parts(0xFFFFFFFFFFFFFC00, -1023), 0x1p-1022},
        {"a product beyond the double's range is stored as infinity", 0x1p1023, '*', 2.0, Parts(kHigh, 1024),
         std::numeric_limits<double>::infinity()},
    };
    for (const RoundingCase &c : cases) {
        const SoftExtended soft = Apply(c.a, c.op, c.b);
        EXPECT_EQ(BitsOf(soft), BitsOf(c.result)) << c.why;
        EXPECT_EQ(BitsOf(static_cast<double>(soft)), BitsOf(c.stored)) << c.why;
        if (kLongDoubleIsExtended) {
            const long double native = Apply(Native(c.a), c.op, Native(c.b));
            EXPECT_EQ(BitsOf(native), BitsOf(c.result)) << c.why << " (native)";
            EXPECT_EQ(BitsOf(static_cast<double>(native)), BitsOf(c.stored)) << c.why << " (native)";
        }
    }
}

TEST(Extended, RoundingToWholeMillisecondsTakesHalvesAwayFromZero) {
    const struct {
        SoftExtended value;
        std::int64_t rounded;
    } cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {0.5, 1},
        {Parts(~std::uint64_t{0}, -2), 0}, // just under a half
        {-0.0, 0},
        {Parts(~std::uint64_t{0}, 62), std::numeric_limits<std::int64_t>::min()}, // 2^63 - 1/2 rounds out of range
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LRound(c.value), c.rounded) << BitsOf(c.value);
        if (kLongDoubleIsExtended) {
            EXPECT_EQ(LRound(Native(c.value)), c.rounded) << BitsOf(c.value) << " (native)";
        }
    }
}

// The sum of two doubles rounded twice, taken from the double sum where that is safe: sums
// built to lie a few 64-bit steps either side of the midpoint between two doubles (where the
// second rounding decides), exactly on it, and around powers of two, in both forms (the first
// kind fails when the double sum is taken too near the midpoint).
TEST(Extended, SumsNearAMidpointAreRoundedTwice) {
    std::vector<std::pair<double, double>> sums;
    std::mt19937_64 random(53);
    for (double scale : {1.0, 3.0, 0x1p21, 2958465.0, 0x1p-20, 0x1p60}) {
        for (int i = 0; i < 2000; ++i) {
            // a has a significand of 53 bits; b puts the exact sum k 64-bit steps from the
            // midpoint above or below a, on either side of it.
            const double a = std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52, std::ilogb(scale));
            const double half = std::ldexp(0x1p-53, std::ilogb(a));
            const int k = static_cast<int>(random() % 41) - 20;
            const double b = (i % 2 ? half : -half) + std::ldexp(static_cast<double>(k), std::ilogb(a) - 64);
            sums.emplace_back(a, b);
            sums.emplace_back(-a, -b);
        }
    }
    for (double p : {1.0, 0x1p21, 0x1p22}) {
        for (double d : {0x1p-53, 0x1p-54, 0x1p-60, 0x1p-64, 0x1p-66, 3 * 0x1p-66}) {
            sums.emplace_back(p, d * p);
            sums.emplace_back(p, -d * p);
            sums.emplace_back(std::nextafter(p, 0.0), d * p);
        }
        // Just below a power of two the spacing halves: sums near the midpoint under it.
        for (int j = -20; j <= 20; ++j)
            sums.emplace_back(p, -p * 0x1p-54 + j * p * 0x1p-66);
    }
    sums.emplace_back(0.0, -0.0);
    sums.emplace_back(-0.0, -0.0);
    sums.emplace_back(0x1p1023, 0x1p1023);
    sums.emplace_back(std::numeric_limits<double>::denorm_min(), 1e-310);
    for (const auto &[a, b] : sums) {
        const double soft = static_cast<double>(SoftExtended(a) + b);
        EXPECT_EQ(BitsOf(SumRoundedTwice<SoftExtended>(a, b)), BitsOf(soft)) << Hex(a) << " + " << Hex(b);
        if (kLongDoubleIsExtended) {
            const double native = static_cast<double>(static_cast<long double>(a) + b);
            ASSERT_EQ(BitsOf(native), BitsOf(soft)) << Hex(a) << " + " << Hex(b);
            EXPECT_EQ(BitsOf(SumRoundedTwice<long double>(a, b)), BitsOf(native)) << Hex(a) << " + " << Hex(b);
        }
    }
}

// The integer form of the sum (GridSteps and AddGridSteps) against the sum in both forms of
// Extended, which it stands in for: stamps of every day from 0001 to 9999 (and doubles of every
// size, either sign) plus gaps of every size, from whole seconds and from random bits; sums
// built a few 64-bit steps either side of the midpoint between two doubles, and on it; sums
// that reach the next power of two or land just below it; zeros, subnormals and infinities.
TEST(Extended, SumInIntegersIsTheSumRoundedTwice) {
    std::vector<std::pair<double, double>> sums;
    std::mt19937_64 random(1101);
    const auto any = [&](int lowExponent, int highExponent) {
        const int e =
            lowExponent + static_cast<int>(random() % static_cast<std::uint64_t>(highExponent - lowExponent + 1));
        return std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52, e);
    };
    for (int i = 0; i < 1'000'000; ++i) {
        const auto day = static_cast<double>(static_cast<std::int64_t>(random() % 3652059) - 693593);
        const double stamp = AddDays(day, SecondsToDays(static_cast<std::int32_t>(random() % 86400)));
        sums.emplace_back(stamp, SecondsToDays(static_cast<std::int32_t>(random() % 200000)));
        sums.emplace_back(stamp, any(-40, 2));
        sums.emplace_back(any(-1022, 1023), any(-1022, 1023));
    }
    for (int i = 0; i < 200'000; ++i) {
        // b puts the exact sum j 64-bit steps from the midpoint above a.
        const double a = any(-30, 60);
        const int j = static_cast<int>(random() % 41) - 20;
        sums.emplace_back(a,
                          std::ldexp(0x1p-53, std::ilogb(a)) + std::ldexp(static_cast<double>(j), std::ilogb(a) - 64));
        // And somewhere among the doubles that make sums a binade lower than a's double spacing.
        sums.emplace_back(a, std::ldexp(static_cast<double>(random() >> 11),
                                        std::ilogb(a) - 64 - 53 + static_cast<int>(random() % 12)));
    }
    for (int p = 0; p <= 22; ++p) {
        const double power = std::ldexp(1.0, p);
        for (double below = std::nextafter(power, 0.0); below > power * (1 - 0x1p-45);
             below = std::nextafter(below, 0.0))
            for (double steps : {0.5, 1.0, 1.5, 2.0, 1024.0, 1024.5, 2047.0, 2048.0, 3072.0})
                sums.emplace_back(below, std::ldexp(steps, p - 64));
        sums.emplace_back(std::nextafter(power, 0.0), SecondsToDays(1));
    }
    const double inf = std::numeric_limits<double>::infinity();
    for (double b : {0.0, -0.0, std::numeric_limits<double>::denorm_min(), 1e-310, -1e-20, inf, 0x1p1000})
        for (double a : {1.0, 55000.25, 0x1p1023, std::numeric_limits<double>::max(), inf, -55000.25, 0.0, 1e-310})
            sums.emplace_back(a, b);
    std::size_t inIntegers = 0;
    for (const auto &[a, b] : sums) {
        const double soft = static_cast<double>(SoftExtended(a) + b);
        const double ours = SumRoundedTwiceInIntegers(a, b);
        ASSERT_EQ(BitsOf(ours), BitsOf(soft)) << Hex(a) << " + " << Hex(b);
        if (kLongDoubleIsExtended) {
            ASSERT_EQ(BitsOf(ours), BitsOf(static_cast<double>(static_cast<long double>(a) + b)))
                << Hex(a) << " + " << Hex(b);
        }
        double sum = 0;
        inIntegers += AddGridSteps(a, GridSteps(std::bit_cast<std::uint64_t>(a) & 0xFFF0000000000000, b), sum);
    }
    // Most of the table goes the integer way, and the test would see it go wrong.
    EXPECT_GT(inIntegers, sums.size() / 3);
}

// The native rounding is written out below 2^62 and left to the library above: the two agree
// on halves, on the values either side of them and on random values of every size.
TEST(Extended, NativeRoundingIsTheLibrarys) {
    RequireNative();
    std::vector<long double> values;
    for (long double whole : {0.0L, 1.0L, 2.0L, 86400000.0L, 253402300800000.0L, 0x1p52L, 0x1p61L, 0x1p62L, 0x1p63L}) {
        for (long double v : {whole, whole + 0.5L, whole - 0.5L}) {
            for (long double near : {v, std::nextafter(v, 0.0L), std::nextafter(v, 1e30L)}) {
                values.push_back(near);
                values.push_back(-near);
            }
        }
    }
    std::mt19937_64 random(62);
    for (int i = 0; i < 200000; ++i) {
        const int exponent = static_cast<int>(random() % 70) - 4;
        values.push_back(std::ldexp(static_cast<long double>(random()) / 0x1p64L, exponent) * (i % 2 ? -1 : 1));
    }
    values.push_back(std::numeric_limits<long double>::quiet_NaN());
    values.push_back(std::numeric_limits<long double>::infinity());
    for (long double v : values)
        ASSERT_EQ(LRound(v), std::llround(v)) << std::setprecision(21) << v;
}

// Values the stamp code never forms, kept as the x87 keeps them: NaNs pass through an
// operation (a time of day of NaN stays NaN), invalid operations make the negative quiet NaN.
TEST(Extended, SpecialValuesAsNative) {
    RequireNative();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double a;
        char op;
        double b;
    } cases[] = {
        {nan, '-', 0.0},         {1.0, '-', -nan},      {infinity, '-', infinity}, {0.0, '*', -infinity},
        {-infinity, '+', 1e300}, {0x1p-1074, '+', 0.0}, {-0x1p-1060, '*', 0.5},
    };
    for (const auto &c : cases) {
        const SoftExtended soft = Apply(SoftExtended(c.a), c.op, SoftExtended(c.b));
        // Through memory, so that the compiler's folding, which may pick other NaNs, stays out.
        volatile long double a = c.a, b = c.b;
        const long double native = Apply(static_cast<long double>(a), c.op, static_cast<long double>(b));
        EXPECT_EQ(BitsOf(soft), BitsOf(native)) << Hex(c.a) << ' ' << c.op << ' ' << Hex(c.b);
        EXPECT_EQ(BitsOf(static_cast<double>(soft)), BitsOf(static_cast<double>(native)))
            << Hex(c.a) << ' ' << c.op << ' ' << Hex(c.b);
    }
}
