// SPDX-License-Identifier: Apache-2.0
#pragma once
// The generator's step in a time zone: each stamp is an instant, shown as the zone's clock
// reading. Gaps are elapsed time; the window of valid hours is judged on the clock. The run
// counts its instants as the clock readings of one fixed offset (the zone's at the start),
// with the same arithmetic as the step without a zone, so that while the zone's offset stays
// the same the stamps are those of the run without a zone, bit for bit; across a change of the
// clocks the reading is that value moved by the change. A move to the window's start goes to
// the first instant that reaches the start's reading (ZoneRules::FirstInstantReaching): after
// the jump when the clocks jump over it, and its first occurrence after the stamp when it
// occurs twice, so the instants never go backwards.
#include "engine/run/Generator.h"
#include "engine/time/DateTime.h"
#include "engine/time/Extended.h"
#include "engine/time/WholeSeconds.h"
#include "engine/time/ZoneRules.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace horalog {

// A run's zone: the zone its stamps are judged in, and whether they are shown in UTC instead
// of the zone's clock.
struct RunZone {
    const ZoneRules *rules = nullptr;
    bool utc = false;
};

// The instant a run starts from: a clock reading's first instant (so the start date means the
// first instant of that day, after the jump where its midnight does not exist), or with an
// offset, the instant that the reading at that offset names.
inline std::int64_t StartInstant(const ZoneRules &zone, TDateTime reading, std::optional<int> offset = std::nullopt) {
    const std::int64_t seconds = StampSeconds(reading);
    return offset ? seconds - *offset : zone.FirstInstantReaching(seconds);
}

// What a line shows of an instant in a run's zone: the reading (the zone's, or UTC's) and
// the zone's part of the line.
inline ZoneReading ShownReading(const RunZone &zone, std::int64_t instant) {
    if (zone.utc)
        return {instant - kUnixEpochInstant, 0, u"UTC"};
    return zone.rules->ReadingOf(instant);
}

class ZonedSteps {
public:
    // The run from the instant start, which startReading shows in the zone (the start date's
    // midnight, or the stamp a run continues after).
    ZonedSteps(const GeneratorInputs &inputs, const RunZone &zone, TDateTime startReading, std::int64_t start,
               bool tabulate = false)
        : steps_(inputs, tabulate), zone_(zone), base_(zone.rules->OffsetAt(start)), instant_(start) {
        const std::int64_t reading = start + base_;
        value_ = reading == StampSeconds(startReading) ? startReading : StampFromSeconds(reading);
        if (zone_.utc) {
            reading_.abbreviation = u"UTC";
            if (base_ != 0)
                utcDays_ = SecondsToDays(-base_);
        }
        Enter(start);
        Show();
    }

    // Moves on to the next stamp. Throws Error(LastDateMessage()), the stamp left as it was,
    // when the reading would pass 31 December 9999.
    void Next(RandomSource &random) {
        const GeneratorInputs &inputs = steps_.Inputs();
        // The same sum as the run without a zone makes (in integers where it can), so that the
        // stamps stay bit for bit those of that run while the offset stays.
        TDateTime next = steps_.Advanced(value_, RandomGapSeconds(inputs, random));
        std::int64_t instant = StampSeconds(next) - base_;
        if (!steady_.Holds(instant)) [[unlikely]]
            Enter(instant);
        // The zone's reading of the stamp, which the line shows unless the window moves it.
        TDateTime reading = ZoneReadingOf(next);
        if (inputs.validateHourRange && steps_.MayMove(reading)) {
            // The window's start, a reading, put at its first instant after the stamp.
            const auto placed = [&](Extended start) -> Extended {
                const std::int64_t startReading = StampSeconds(static_cast<TDateTime>(start));
                const std::int64_t at = zone_.rules->FirstInstantReaching(startReading, instant, steady_);
                const std::int64_t shift = at + base_ - startReading;
                return shift == 0 ? start : start + Extended(SecondsToDays(static_cast<std::int32_t>(shift)));
            };
            // With the stretch holding the carried stamp and so the window's start before it,
            // the start is put at its reading moved by the stretch's shift back to base_'s
            // (placed adds SecondsToDays(-shift_), nothing at base_'s offset), and the carry
            // past midnight is the step's own from the moved start, which it makes in integers.
            TDateTime carried;
            std::int64_t carriedInstant = 0;
            if (const std::int64_t startShift = CarryShift(reading);
                startShift != StampSteps::kNoCarryShift && steps_.CarriedInIntegers(reading, carried, startShift) &&
                steady_.Holds(carriedInstant = StampSeconds(carried) - base_)) {
                next = carried;
                instant = carriedInstant;
                reading = ZoneReadingOf(next);
            } else if (const std::optional<TDateTime> moved = steps_.Moved(reading, random, placed)) {
                next = *moved;
                instant = StampSeconds(next) - base_;
                if (!steady_.Holds(instant))
                    Enter(instant);
                reading = ZoneReadingOf(next);
            }
        }
        const TDateTime before = value_;
        const std::int64_t instantBefore = instant_;
        value_ = next;
        instant_ = instant;
        Show(reading);
        // Shown in UTC, the zone's own reading must stay within the calendar too.
        if (!(shown_ < kMaxDayNumber + 1.0) || (zone_.utc && !(reading < kMaxDayNumber + 1.0))) [[unlikely]] {
            value_ = before;
            instant_ = instantBefore;
            Enter(instant_);
            Show();
            StampSteps::ThrowPastLastDate();
        }
    }

    // The reading a line shows, and the rest of what it may show.
    TDateTime Shown() const { return shown_; }
    const ZoneReading &Reading() const { return reading_; }
    std::int64_t Instant() const { return instant_; }

private:
    // Keeps at hand the stretch of instants, with the zone's offset, that holds instant.
    void Enter(std::int64_t instant) {
        steady_ = zone_.rules->SteadyAt(instant);
        const int shift = steady_.offset - base_;
        if (shift != shift_) {
            shiftDays_ = shift == 0 ? 0 : SecondsToDays(shift);
            shift_ = shift;
            shiftBinade_ = ~std::uint64_t{0};
            carryBinade_ = ~std::uint64_t{0};
        }
        if (!zone_.utc) {
            reading_.offset = steady_.offset;
            reading_.abbreviation = steady_.abbreviation;
        }
    }
    // The zone's reading of value, an instant of the stretch kept: value moved by the shift of
    // the zone's offset from base_, and not at all for none, so that it stays bit for bit. The
    // shift is AddDays's sum, made in integers (SumRoundedTwiceInIntegers) with the shift's
    // count of steps in value's binade kept until the binade or the shift changes.
    TDateTime ZoneReadingOf(TDateTime value) {
        if (shift_ == 0)
            return value;
        const std::uint64_t binade = std::bit_cast<std::uint64_t>(value) & kBinadeBits;
        if (binade != shiftBinade_) [[unlikely]] {
            shiftBinade_ = binade;
            shiftSteps_ = GridSteps(binade, shiftDays_);
        }
        if (TDateTime reading; AddGridSteps(value, shiftSteps_, reading)) [[likely]]
            return reading;
        return AddDays(value, shiftDays_);
    }
    // SecondsToDays(-shift_), the move of a window's start from the zone's reading to base_'s,
    // as StampSteps::CarryShiftSteps in reading's binade, kept until the binade or the shift
    // changes.
    std::int64_t CarryShift(TDateTime reading) {
        const std::uint64_t binade = std::bit_cast<std::uint64_t>(reading) & kBinadeBits;
        if (binade != carryBinade_) [[unlikely]]
            Recarry(binade);
        return carryShift_;
    }
    // Out of line, so that the step stays small enough to be inlined where it runs.
    [[gnu::noinline, gnu::cold]] void Recarry(std::uint64_t binade) {
        carryBinade_ = binade;
        carryShift_ = shift_ == 0 ? 0 : StampSteps::CarryShiftSteps(binade, SecondsToDays(-shift_));
    }
    void Show() { Show(ZoneReadingOf(value_)); }
    // reading: the zone's reading of value_.
    void Show(TDateTime reading) {
        reading_.epochSeconds = instant_ - kUnixEpochInstant;
        if (!zone_.utc)
            shown_ = reading;
        else
            shown_ = base_ == 0 ? value_ : AddDays(value_, utcDays_);
    }

    StampSteps steps_;
    RunZone zone_;
    int base_;             // the offset whose readings value_ counts
    TDateTime value_ = 0;  // the instant, as the reading at base_
    std::int64_t instant_; // the same, in seconds
    TDateTime shown_ = 0;  // the reading a line shows
    ZoneReading reading_;
    ZoneRules::Steady steady_; // the stretch that holds the last instant looked at
    int shift_ = 0;            // its offset less base_, and that in days
    TDateTime shiftDays_ = 0;
    std::uint64_t shiftBinade_ = ~std::uint64_t{0}; // the binade shiftSteps_ counts in, none yet
    std::uint64_t shiftSteps_ = kNoGridSteps;       // shiftDays_ as GridSteps there
    std::uint64_t carryBinade_ = ~std::uint64_t{0}; // the binade carryShift_ counts in, none yet
    std::int64_t carryShift_ = 0;                   // CarryShift's steps there
    TDateTime utcDays_ = 0;                         // -base_ in days, the move of value_ to UTC's reading
};

} // namespace horalog
