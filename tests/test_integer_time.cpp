// SPDX-License-Identifier: Apache-2.0
// The integer forms of the stamp arithmetic against the extended ones they stand in for, value
// by value: the milliseconds a stamp shows (ShownMilliseconds) and the whole seconds of a
// stamp (StampSeconds), on random stamps over the whole calendar and on the edges where a
// rounding decides: midnights, the last day of 9999, the first of year 1, halves of a
// millisecond, ties of the 64-bit rounding, and the bounds of the integer way.
#include "engine/time/DateTime.h"
#include "engine/time/Extended.h"
#include "engine/time/WholeSeconds.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

using namespace horalog;

namespace {

std::string Hex(double value) {
    std::ostringstream os;
    os << std::hexfloat << value;
    return os.str();
}

// The milliseconds of value as the extended product would give them: the x87 unit's where it
// is there, and the software form's always.
struct Expected {
    std::int64_t soft;
    std::optional<std::int64_t> native;
};
Expected ExtendedMilliseconds(double value) {
    Expected expected{ShownMillisecondsIn<SoftExtended>(value), std::nullopt};
    if constexpr (kLongDoubleIsExtended)
        expected.native = LRound(static_cast<long double>(value) * 86400000.0L);
    return expected;
}

// The correctly rounded milliseconds (one rounding of the exact product, halves away from
// zero), which differ from the program's where the 64-bit rounding decides: the test counts
// those values to show that it reaches them.
std::int64_t RoundedOnce(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const unsigned __int128 product = static_cast<unsigned __int128>(significand) * 84375;
    const int shift = 1065 - biased;
    const auto ms = static_cast<std::int64_t>((product + (static_cast<unsigned __int128>(1) << (shift - 1))) >> shift);
    return (bits >> 63) != 0 ? -ms : ms;
}

class MillisecondComparison {
public:
    void Check(double value) {
        ++values_;
        const std::int64_t integer = ShownMilliseconds(value);
        const Expected expected = ExtendedMilliseconds(value);
        if (std::isfinite(value) && std::fabs(value) >= 0x1p-27 && std::fabs(value) < 0x1p24 &&
            RoundedOnce(value) != expected.soft)
            ++roundedTwice_;
        if (integer == expected.soft && (!expected.native || integer == *expected.native))
            return;
        if (differences_++ == 0) {
            std::ostringstream os;
            os << Hex(value) << ": integer " << integer << ", software " << expected.soft;
            if (expected.native)
                os << ", native " << *expected.native;
            first_ = os.str();
        }
    }
    long long Values() const { return values_; }
    long long Differences() const { return differences_; }
    long long RoundedTwice() const { return roundedTwice_; }
    const std::string &First() const { return first_; }

private:
    long long values_ = 0;
    long long differences_ = 0;
    long long roundedTwice_ = 0;
    std::string first_;
};

// The count doubles on from value, or back for a negative count.
double Step(double value, int count) {
    for (; count > 0; --count)
        value = std::nextafter(value, INFINITY);
    for (; count < 0; ++count)
        value = std::nextafter(value, -INFINITY);
    return value;
}

void CheckAround(MillisecondComparison &comparison, double value, int ulps) {
    for (int k = -ulps; k <= ulps; ++k) {
        comparison.Check(Step(value, k));
        comparison.Check(-Step(value, k));
    }
}

// A stamp as a run makes it: a day and the fraction of a whole second, summed as every stamp is.
double StampOf(std::int64_t day, std::int32_t second) {
    const double fraction = SecondsToDays(second);
    return AddDays(static_cast<double>(day), day < 0 ? -fraction : fraction);
}

} // namespace

TEST(ShownMilliseconds, RandomStampsOverTheCalendarAsExtended) {
    std::mt19937_64 random(99991231);
    MillisecondComparison comparison;
    const std::int64_t days = std::int64_t{kMaxDayNumber} - kMinDayNumber + 1;
    for (int i = 0; i < 2'000'000; ++i) {
        const std::uint64_t draw = random();
        const std::int64_t day = kMinDayNumber + static_cast<std::int64_t>(draw % days);
        // Stamps as the generator makes them, and stamps of any fraction of a day.
        comparison.Check(StampOf(day, static_cast<std::int32_t>((draw >> 32) % 86400)));
        comparison.Check(static_cast<double>(day) + std::ldexp(static_cast<double>(random() >> 11), -53));
        // Any double of the exponents around the integer way's bounds, either sign.
        const auto biased = static_cast<std::uint64_t>(990 + (draw >> 48) % 62);
        comparison.Check(std::bit_cast<double>((draw & (std::uint64_t{1} << 63)) | (biased << 52) |
                                               (random() & ((std::uint64_t{1} << 52) - 1))));
    }
    EXPECT_EQ(comparison.Differences(), 0) << comparison.First() << " (of " << comparison.Values() << ")";
}

TEST(ShownMilliseconds, EdgesWhereARoundingDecidesAsExtended) {
    MillisecondComparison comparison;
    std::mt19937_64 random(20500101);
    // Midnights: the first and last days, the days around 1899-12-30, and random days, each
    // with the doubles just below and above, and the last second of the day before.
    for (const std::int64_t day :
         {std::int64_t{kMinDayNumber}, std::int64_t{kMinDayNumber} + 1, std::int64_t{-1}, std::int64_t{0},
          std::int64_t{1}, std::int64_t{kMaxDayNumber}, std::int64_t{kMaxDayNumber} + 1}) {
        CheckAround(comparison, static_cast<double>(day), 64);
        CheckAround(comparison, StampOf(day - 1, 86399), 64);
        CheckAround(comparison, static_cast<double>(day) - 0.5 / 86400000, 64);
    }
    // 9999-12-31 23:59:59.999 and its half millisecond.
    CheckAround(comparison, kMaxDayNumber + 1.0 - 1.0 / 86400000, 256);
    CheckAround(comparison, kMaxDayNumber + 1.0 - 0.5 / 86400000, 256);
    for (int i = 0; i < 20'000; ++i) {
        const std::int64_t day = kMinDayNumber + static_cast<std::int64_t>(random() % (kMaxDayNumber - kMinDayNumber));
        CheckAround(comparison, static_cast<double>(day), 8);
        // Halves of a millisecond: the doubles around (n + 1/2) ms of the day.
        const double half = static_cast<double>(day) + (static_cast<double>(random() % kMsPerDay) + 0.5) / 86400000;
        CheckAround(comparison, half, 16);
    }
    // Where the 64-bit rounding decides the millisecond: products a tie (or one unit off a
    // tie) of that rounding away from a value that is exactly half a millisecond, at every
    // exponent of the integer way whose shift leaves room to choose the significand so.
    constexpr std::uint64_t kInverse = [] { // 84375 * kInverse is 1 modulo 2^64
        std::uint64_t inverse = 1;
        for (int i = 0; i < 6; ++i)
            inverse *= 2 - 84375 * inverse;
        return inverse;
    }();
    for (int i = 0; i < 200'000; ++i) {
        const std::uint64_t top = (std::uint64_t{1} << 52) | (random() & ((std::uint64_t{1} << 52) - 1));
        const int dropped = (static_cast<unsigned __int128>(top) * 84375 >> 69) != 0 ? 6 : 5;
        const int biased = 1065 - dropped - 13 - static_cast<int>(random() % 34); // shifts of 13 to 46
        // The bits below the whole milliseconds: those the first rounding drops, then the shift's.
        const int below = 1065 - biased;
        const std::uint64_t modulus = (std::uint64_t{1} << below) - 1;
        for (const std::int64_t off : {-1, 0, 1}) {
            for (const bool above : {false, true}) {
                // The product's low bits: half a millisecond, less or more half a 64-bit step.
                const std::uint64_t half = std::uint64_t{1} << (below - 1);
                const std::uint64_t tie = std::uint64_t{1} << (dropped - 1);
                const std::uint64_t low = (above ? half + tie : half - tie) + static_cast<std::uint64_t>(off);
                const std::uint64_t significand = (top & ~modulus) | ((low * kInverse) & modulus);
                if ((significand >> 52) != 1)
                    continue;
                comparison.Check(std::bit_cast<double>((static_cast<std::uint64_t>(biased) << 52) |
                                                       (significand & ((std::uint64_t{1} << 52) - 1))));
            }
        }
    }
    EXPECT_EQ(comparison.Differences(), 0) << comparison.First() << " (of " << comparison.Values() << ")";
    // The edges reach values where rounding twice gives another millisecond than rounding once.
    EXPECT_GT(comparison.RoundedTwice(), 0);
}

TEST(ShownMilliseconds, ValuesOutsideTheIntegerWayAsExtended) {
    MillisecondComparison comparison;
    for (const double value :
         {0.0, -0.0, 0x1p-27, 0x1p-28, 0x1.fffffffffffffp-28, 0x1p24, 0x1.fffffffffffffp23, 1e7, 5e-324, 0x1p-1022})
        CheckAround(comparison, value, 4);
    EXPECT_EQ(comparison.Differences(), 0) << comparison.First();
}

TEST(StampSeconds, AsTheLongDoubleProductOverTheCalendar) {
    if constexpr (LDBL_MANT_DIG < 63)
        GTEST_SKIP() << "long double cannot hold the product exactly here";
    std::mt19937_64 random(17520902);
    long long differences = 0;
    std::string first;
    const auto check = [&](double stamp) {
        const std::int64_t integer = StampSeconds(stamp);
        const std::int64_t expected = StampSecondsIn(stamp);
        if (integer != expected && differences++ == 0)
            first = Hex(stamp) + ": integer " + std::to_string(integer) + ", long double " + std::to_string(expected);
    };
    const std::int64_t days = std::int64_t{kMaxDayNumber} - kMinDayNumber + 1;
    long long madeBack = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint64_t draw = random();
        const std::int64_t day = kMinDayNumber + static_cast<std::int64_t>(draw % days);
        const auto second = static_cast<std::int32_t>((draw >> 32) % 86400);
        const double stamp = StampOf(day, second);
        check(stamp);
        madeBack += StampSeconds(stamp) == day * kSecondsPerDay + second;
        // Any fraction, and the doubles around half a second.
        check(static_cast<double>(day) + std::ldexp(static_cast<double>(random() >> 11), -53));
        const double half = static_cast<double>(day) + (static_cast<double>(second) + 0.5) / 86400;
        for (int k = -4; k <= 4; ++k)
            check(Step(half, k));
    }
    for (const double stamp : {0.0, -0.0, 5e-324, 0.5 / 86400, -0.5 / 86400, 1.0, -1.0, kMaxDayNumber + 1.0,
                               static_cast<double>(kMinDayNumber), 0x1p31, -0x1p31})
        for (int k = -4; k <= 4; ++k)
            check(Step(stamp, k));
    // Either side of each power of two of days, where the count's shift changes.
    for (int e = 0; e <= 31; ++e)
        for (const double stamp : {std::ldexp(1.0, e), -std::ldexp(1.0, e)})
            for (int k = -4; k <= 4; ++k)
                check(Step(stamp, k));
    EXPECT_EQ(differences, 0) << first;
    EXPECT_EQ(madeBack, 1'000'000); // the seconds a stamp was made of come back
}
