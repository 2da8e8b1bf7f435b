// SPDX-License-Identifier: Apache-2.0
#pragma once
// The stamp generator: the inputs of one Generate as a plain value, the random gap, and the
// step that advances the running stamp while keeping it inside the daily window of valid
// hours. The sums are formed in 80-bit extended precision and stored once as a double, so
// that every stamp is the same bit for bit.
#include "engine/time/DateTime.h"
#include "engine/time/Extended.h"
#include "engine/run/Random.h"
#include "engine/time/WholeSeconds.h"

#include <QString>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace horalog {

// What the generator draws its gaps and keeps its stamps by. The spinner positions are signed
// 16-bit values and are used as such.
struct GeneratorInputs {
    bool validateHourRange = false;  // whether the window of valid hours applies
    std::int16_t validStartHour = 0; // whole hours, 0 to 23
    std::int16_t validEndHour = 0;   // the end hour means hh:00:00, not the end of that hour
    std::int16_t minBetween = 0;     // gaps in minutes, the minimum at most the maximum (GapsInOrder)
    std::int16_t maxBetween = 0;

    friend bool operator==(const GeneratorInputs &, const GeneratorInputs &) = default;
};

// The rule the gaps keep: the minimum at most the maximum, so that a gap can be drawn between
// them. The window's gap spinners bound each other by it, loading a settings file brings a
// minimum above the maximum down to it, and horalog-cli refuses gaps that break it.
constexpr bool GapsInOrder(const GeneratorInputs &inputs) { return inputs.minBetween <= inputs.maxBetween; }

// A whole number of seconds from minBetween * 60 to maxBetween * 60 - 1 (exactly
// minBetween * 60 when the two are equal), drawn from random.
inline std::int32_t RandomGapSeconds(const GeneratorInputs &inputs, RandomSource &random) {
    const std::int32_t range = (std::int32_t{inputs.maxBetween} - inputs.minBetween) * 60;
    return random.Next(range) + std::int32_t{inputs.minBetween} * 60;
}

// The message of a stamp that would pass the last date the calendar can show.
QString LastDateMessage();

// Advances stamp by a random gap and, when the window applies, moves it into the window:
// a window within one day moves an early stamp to its start, and a late one to the next
// day's start, each plus a fresh draw of 0 to (max - min) * 60 - 1 seconds; a window past
// midnight carries the overshoot beyond its end over to its start on the same date. The
// stamp never decreases. Throws Error(LastDateMessage()), leaving stamp as it was, when the
// new stamp would pass 31 December 9999.
void NextStamp(const GeneratorInputs &inputs, TDateTime &stamp, RandomSource &random);

// NextStamp on one set of inputs, for a run of many stamps: what the inputs decide is worked
// out once (the window's bounds and, when asked, the days of every gap a draw can give) and
// the step is inlined where it runs. NextStamp is one step of it.
class StampSteps {
public:
    // tabulate: the days of a gap are looked up in DayFractions (every gap is shorter than a
    // day), which pays for a run of many stamps.
    explicit StampSteps(const GeneratorInputs &inputs, bool tabulate = false);

    // Advances stamp as NextStamp does.
    void Next(TDateTime &stamp, RandomSource &random) const {
        TDateTime next = Advanced(stamp, RandomGapSeconds(inputs_, random));
        if (inputs_.validateHourRange && MayMove(next)) {
            if (TDateTime carried; CarriedInIntegers(next, carried))
                next = carried;
            else if (const std::optional<TDateTime> moved = Moved(next, random, [](Extended start) { return start; }))
                next = *moved;
        }
        if (!(next < kMaxDayNumber + 1.0)) [[unlikely]]
            ThrowPastLastDate();
        stamp = next;
    }

    // The window's move of a stamp that shows the clock reading `reading`, or nothing when it
    // stays. placed(start) gives the value at which the window's start, the reading start, is
    // put (the reading itself without a zone), before the fresh draw or the overshoot is added.
    template <class Place>
    std::optional<TDateTime> Moved(TDateTime reading, RandomSource &random, Place &&placed) const {
        const TDateTime day = DatePart(reading);
        const TDateTime time = TimeOfDay(reading);
        // A fresh draw of 0 .. (max - min) * 60 - 1 seconds; the first gap is discarded.
        const auto freshOffset = [&] {
            return Extended(Days(RandomGapSeconds(inputs_, random) - std::int32_t{inputs_.minBetween} * 60));
        };
        if (start_ < end_) {
            if (time < start_)
                return static_cast<TDateTime>(placed(Extended(day) + start_) + freshOffset());
            if (time > end_)
                return static_cast<TDateTime>(placed((Extended(day) + 1.0) + start_) + freshOffset());
        } else if (end_ < time && time < start_) {
            // The window runs past midnight: the overshoot beyond its end carries over to its start.
            return static_cast<TDateTime>(placed(Extended(day) + start_) + (Extended(time) - end_));
        }
        return std::nullopt;
    }

    // AddDays(stamp, Days(gap)). A tabulated run adds its gaps in integers (GridSteps,
    // AddGridSteps): each gap's count of extended steps in the stamp's binade is worked out
    // again only when the stamp passes a power of two, which a run does a few times at most.
    TDateTime Advanced(TDateTime stamp, std::int32_t gap) const {
        const auto index = static_cast<std::uint64_t>(std::int64_t{gap} - firstGap_);
        if (index < gridCount_) {
            const std::uint64_t binade = std::bit_cast<std::uint64_t>(stamp) & kBinadeBits;
            if (binade != gridBinade_) [[unlikely]]
                Regrid(binade);
            if (TDateTime next; AddGridSteps(stamp, gridSteps_[index], next))
                return next;
        }
        return AddDays(stamp, Days(gap));
    }

    // False when the window is known to leave next where it is (Moved would give nothing);
    // true when it may move it. In the binade of the gaps' steps (Regrid), next is a whole count
    // of its last places 2^(k - 52), and its time of day the count's low 52 - k bits, so the
    // window's bounds are counts too: time > end_ is the count above floor(end_ * 2^(52 - k)),
    // time < start_ the count below ceil(start_ * 2^(52 - k)), both exact.
    bool MayMove(TDateTime next) const {
        const auto bits = std::bit_cast<std::uint64_t>(next);
        if ((bits & kBinadeBits) != gridBinade_ || timeMask_ == 0)
            return true;
        return (((bits & timeMask_) - windowLow_) < windowSpan_) == windowSpanMoves_;
    }

    // The carry of a window past midnight, (Extended(day) + start_) + (Extended(time) - end_)
    // as Moved forms it, in the counts of MayMove's binade, into carried: false where MayMove
    // said it may move because it could not tell, or the window is within a day, or the sums
    // leave the binade. In steps u = 2^(k - 63) of the extended format: the day is a whole,
    // even count, so day + start_ rounds to it plus GridSteps(start_) (carryStart_); time -
    // end_ is exact in 64 bits (end_ is 0 or at least 2^-12, time a count of 2^(k - 52)), so
    // the second sum is the count N = that + time - floor(end_ / u) less the fraction of
    // end_ / u (carryEndFraction_, in 2^-64), rounded to nearest with ties to even; then the
    // store rounds it to a double as AddGridSteps does.
    //
    // startShift moves the start by that many steps first, as a zone's shift of its offset
    // moves it (CarryShiftSteps): while day + start_ and the moved start both lie inside the
    // binade, the exact sum of a whole count and the shift rounds to that count plus the
    // shift's nearest count, and the second sum is formed from it as above.
    bool CarriedInIntegers(TDateTime next, TDateTime &carried, std::int64_t startShift = 0) const {
        const auto bits = std::bit_cast<std::uint64_t>(next);
        if (!windowSpanMoves_ || carryStart_ == kNoGridSteps || (bits & kBinadeBits) != gridBinade_ || timeMask_ == 0)
            return false;
        using U128 = unsigned __int128;
        const std::uint64_t time = bits & timeMask_;
        if (time - windowLow_ >= windowSpan_)
            return false; // kept where it is
        const std::uint64_t count = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
        U128 start = (U128{count - time} << 11) + carryStart_;
        if (startShift != 0) {
            // The moved start strictly inside the binade: then the exact sum it rounds from is
            // inside it too, as it lies within half a step of the count.
            start += static_cast<U128>(static_cast<__int128>(startShift));
            if (start <= U128{1} << 63 || (start >> 64) != 0)
                return false;
        }
        const U128 whole = start + (U128{time} << 11) - carryEndWhole_;
        const std::uint64_t half = std::uint64_t{1} << 63;
        const U128 rounded = whole - static_cast<unsigned>(carryEndFraction_ > half) -
                             static_cast<unsigned>(carryEndFraction_ == half && (whole & 1) != 0);
        if ((rounded >> 64) != 0)
            return false; // the next binade
        const auto steps = static_cast<std::uint64_t>(rounded);
        const std::uint64_t kept =
            (steps >> 11) + ((steps & 2047) > 1024 || ((steps & 2047) == 1024 && (steps >> 11) & 1));
        carried = std::bit_cast<double>(gridBinade_ + kept - (std::uint64_t{1} << 52));
        return true;
    }

    // days, of either sign, as the count of extended steps of the binade binade (its exponent
    // field, as GridSteps takes it) that adding it to a whole count of those steps moves the
    // count by, the sum staying in the binade: days / u rounded to nearest, which no count's
    // parity decides unless days / u is halfway between two counts; kNoCarryShift then, and
    // where days / u is not a count of 2^-63 steps or more (the integer form's range).
    static std::int64_t CarryShiftSteps(std::uint64_t binade, double days) {
        const auto bits = std::bit_cast<std::uint64_t>(days) & ~(std::uint64_t{1} << 63);
        const auto eb = static_cast<std::int64_t>(bits >> 52);
        const std::int64_t t = static_cast<std::int64_t>(binade >> 52) - eb - 11;
        if (days == 0.0 || eb < 1 || eb > 0x7FE || t < 1 || t > 63)
            return kNoCarryShift;
        const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
        const std::uint64_t rest = m & ((std::uint64_t{1} << t) - 1);
        const std::uint64_t half = std::uint64_t{1} << (t - 1);
        if (rest == half)
            return kNoCarryShift;
        const auto steps = static_cast<std::int64_t>((m >> t) + (rest > half));
        return days < 0.0 ? -steps : steps;
    }
    static constexpr std::int64_t kNoCarryShift = std::numeric_limits<std::int64_t>::min();

    // SecondsToDays(seconds), from the table where it holds them.
    TDateTime Days(std::int32_t seconds) const {
        return static_cast<std::uint32_t>(seconds) < tabulated_ ? days_[seconds] : SecondsToDays(seconds);
    }
    const GeneratorInputs &Inputs() const { return inputs_; }
    [[noreturn]] static void ThrowPastLastDate();

private:
    GeneratorInputs inputs_;
    TDateTime start_; // the window's bounds, times of day
    TDateTime end_;
    const TDateTime *days_ = nullptr; // DayFractions when tabulated
    std::uint32_t tabulated_ = 0;     // the seconds days_ holds

    void Regrid(std::uint64_t binade) const;
    // The gaps a draw gives, from firstGap_ on, as GridSteps in the binade gridBinade_: a cache
    // that the run fills as its stamp moves on (none when untabulated, or when the gaps span more
    // than a day).
    std::int32_t firstGap_ = 0;
    std::uint64_t gridCount_ = 0; // the gaps it holds, made on the first step that asks
    mutable std::vector<std::uint64_t> gridSteps_;
    mutable std::uint64_t gridBinade_ = ~std::uint64_t{0}; // no binade yet
    // The window in gridBinade_'s counts (MayMove): the counts from windowLow_ on, windowSpan_ of
    // them, are where the window moves a stamp (windowSpanMoves_) or where it keeps it; timeMask_
    // takes the time of day's count from a stamp's bits, 0 when the binade has no such count.
    mutable std::uint64_t timeMask_ = 0;
    mutable std::uint64_t windowLow_ = 0;
    mutable std::uint64_t windowSpan_ = 0;
    mutable bool windowSpanMoves_ = false;
    // start_ and end_ in the binade's extended steps (CarriedInIntegers): start_ rounded
    // (kNoGridSteps where that does not hold), end_ as a whole count and its fraction in 2^-64.
    mutable std::uint64_t carryStart_ = kNoGridSteps;
    mutable std::uint64_t carryEndWhole_ = 0;
    mutable std::uint64_t carryEndFraction_ = 0;
};

} // namespace horalog
