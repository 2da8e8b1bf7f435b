// SPDX-License-Identifier: Apache-2.0
// The random gap and the step of the running stamp.
#include "engine/run/Generator.h"

#include "engine/program/Language.h"

#include "engine/program/Errors.h"

#include <algorithm>
#include <cmath>

namespace horalog {

QString LastDateMessage() {
    return translate("Stamps", "The stamps would pass 31 December 9999, the last date Horalog can show; "
                               "pick an earlier start date or fewer stamps");
}

void NextStamp(const GeneratorInputs &inputs, TDateTime &stamp, RandomSource &random) {
    StampSteps(inputs).Next(stamp, random);
}

StampSteps::StampSteps(const GeneratorInputs &inputs, bool tabulate)
    : inputs_(inputs), start_(TimeOfDay(static_cast<TDateTime>(inputs.validStartHour * C24))),
      end_(TimeOfDay(static_cast<TDateTime>(inputs.validEndHour * C24))) {
    if (tabulate) {
        days_ = DayFractions();
        tabulated_ = kSecondsPerDay;
        // RandomGapSeconds gives minBetween * 60 plus a draw below the range (nothing but it for a
        // range of 0); gaps of a range beyond a day, or below zero, are added in Extended.
        const std::int64_t range = (std::int64_t{inputs.maxBetween} - inputs.minBetween) * 60;
        if (range >= 0 && range <= kSecondsPerDay) {
            firstGap_ = std::int32_t{inputs.minBetween} * 60;
            gridCount_ = static_cast<std::uint64_t>(std::max<std::int64_t>(range, 1));
        }
    }
}

void StampSteps::Regrid(std::uint64_t binade) const {
    gridSteps_.resize(gridCount_); // a zoned run, which adds its gaps itself, never gets here
    for (std::size_t i = 0; i < gridSteps_.size(); ++i)
        gridSteps_[i] = GridSteps(binade, Days(firstGap_ + static_cast<std::int32_t>(i)));
    gridBinade_ = binade;
    // The window's bounds as counts of the binade's last places, for binades from 1 to 2^53
    // (below, a stamp's bits hold no day; above, no time of day) and bounds within a day.
    const auto k = static_cast<std::int64_t>(binade >> 52) - 1023; // the sign makes it large
    timeMask_ = 0;
    if (k < 0 || k > 52 || !(start_ >= 0.0 && start_ < 1.0 && end_ >= 0.0 && end_ < 1.0))
        return;
    const double scale = std::ldexp(1.0, static_cast<int>(52 - k));                // exact: a power of two
    const auto endCount = static_cast<std::uint64_t>(std::floor(end_ * scale));    // time > end_: above it
    const auto startCount = static_cast<std::uint64_t>(std::ceil(start_ * scale)); // time < start_: below it
    if (start_ < end_) {                                                           // kept from startCount to endCount
        windowLow_ = startCount;
        windowSpan_ = endCount + 1 - startCount;
        windowSpanMoves_ = false;
    } else { // moved from endCount + 1 to startCount - 1, none when the two meet
        windowLow_ = endCount + 1;
        windowSpan_ = startCount > endCount + 1 ? startCount - 1 - endCount : 0;
        windowSpanMoves_ = true;
    }
    timeMask_ = (std::uint64_t{1} << (52 - k)) - 1;
    // The carry past midnight: end_ / u = end_ * 2^(63 - k) as a whole and a fraction, both
    // exact (end_ has 53 bits at 2^-64 and above), for an end of 0 or at least 2^-12.
    carryStart_ = kNoGridSteps;
    if (!windowSpanMoves_ || start_ == 0.0 || !(end_ == 0.0 || end_ >= 0x1p-12))
        return;
    carryStart_ = GridSteps(binade, start_);
    const auto endBits = std::bit_cast<std::uint64_t>(end_);
    const unsigned __int128 endIn2To64 =
        end_ == 0.0
            ? 0
            : static_cast<unsigned __int128>((endBits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52))
                  << (static_cast<int>(endBits >> 52) - 1023 + 63 - static_cast<int>(k) + 64 - 52);
    carryEndWhole_ = static_cast<std::uint64_t>(endIn2To64 >> 64);
    carryEndFraction_ = static_cast<std::uint64_t>(endIn2To64);
}

void StampSteps::ThrowPastLastDate() { throw Error(LastDateMessage()); }

} // namespace horalog
