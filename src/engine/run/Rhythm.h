// SPDX-License-Identifier: Apache-2.0
#pragma once
// The rhythm of a run: how its gaps are distributed between the minimum and the maximum gap
// (the designed uniform draw, a Poisson process's exponential gaps, or log-normal ones), and
// rates by hour of the week that make a Poisson process busier or quieter. Every draw stays
// inside the bounds by drawing from the distribution conditioned on them, never by clamping,
// and takes one step of the run's RandomSource, so a run is made again from its seed.
#include "engine/run/DrawSteps.h"
#include "engine/run/Generator.h"
#include "engine/run/Random.h"
#include "engine/schedule/Schedule.h"
#include "engine/schedule/WorkingTime.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace horalog {

inline constexpr int kMinutesPerWeek = kDaysPerWeek * kMinutesPerDay;
inline constexpr int kHoursPerWeek = kDaysPerWeek * 24;

// The shape of the gaps.
enum class GapShape { Uniform, Exponential, Lognormal };

struct GapDistribution {
    GapShape shape = GapShape::Uniform;
    double mean = 0;   // Exponential: the mean gap in minutes; 0 means the midpoint of the bounds
    double median = 0; // Lognormal: the median gap in minutes
    double sigma = 0;  // Lognormal: the standard deviation of the gap's logarithm

    friend bool operator==(const GapDistribution &, const GapDistribution &) = default;
};

// uniform, exponential, exponential:MEAN or lognormal:MEDIAN:SIGMA (minutes, decimals with a
// point), in any case.
Parsed<GapDistribution> ParseGaps(QStringView text);
// The form ParseGaps reads.
QString GapsText(const GapDistribution &gaps);
// An example of each form, for messages.
QString GapsAccepted();

// A rate for every minute of the week (Monday 00:00 first), 1 where nothing is said, each from
// 0.01 to 100, and the text it was read from.
class WeekRates {
public:
    WeekRates();

    double At(int minuteOfWeek) const { return rates_[static_cast<std::size_t>(minuteOfWeek)]; }
    // The minutes from minuteOfWeek to the next minute with another rate (the week wraps);
    // kMinutesPerWeek when the rate is the same all week.
    int Steady(int minuteOfWeek) const { return steady_[static_cast<std::size_t>(minuteOfWeek)]; }
    const QString &Text() const { return text_; }

    friend bool operator==(const WeekRates &a, const WeekRates &b) { return a.rates_ == b.rates_; }

private:
    friend Parsed<WeekRates> ParseBusy(QStringView text);
    void Finish(QString text);

    std::vector<double> rates_;
    std::vector<int> steady_;
    QString text_;
};

// Groups joined by ";", each DAYS (as the schedule's days: mon-fri, sat,sun) followed by items
// joined by ",": HH:MM-HH:MM xRATE for a range of hours (past midnight when the end is not after
// the start, belonging to the day it starts on), or xRATE alone for the whole day, which ranges
// given beside it override; a group without DAYS is every day. Example:
// mon-fri 09:00-12:00 x3, 13:00-17:00 x2; sat,sun x0.5. Refused: a weekday in two groups, ranges
// that overlap, a rate outside 0.01 to 100.
Parsed<WeekRates> ParseBusy(QStringView text);
QString BusyExample();

struct Rhythm {
    GapDistribution gaps;
    std::optional<WeekRates> busy;

    // The designed draw: the lines are those of a run without any rhythm.
    bool IsDesigned() const { return gaps.shape == GapShape::Uniform && !busy; }
    friend bool operator==(const Rhythm &, const Rhythm &) = default;
};

// Empty when the parts of the rhythm go together; else why not: rates combine with exponential
// gaps only.
QString RhythmFault(const Rhythm &rhythm);

// A uniform number in (0, 1) from one step of random: (Next(2^31 - 1) + 0.5) / (2^31 - 1).
double UnitDraw(RandomSource &random);
// UnitDraw's number for the step's value k, 0 <= k < kDrawSteps.
inline double UnitOfStep(std::int32_t k) { return (k + 0.5) / kDrawSteps; }
// The step whose UnitOfStep is u, rounded down and kept among the steps: where DrawSteps's
// search for the step of a gap's unit begins.
inline std::int64_t StepOfUnit(double u) {
    return static_cast<std::int64_t>(std::clamp(u * kDrawSteps - 0.5, 0.0, double{kDrawSteps - 1}));
}

// The standard normal distribution function and its inverse (p in (0, 1)).
double NormalCdf(double z);
double NormalQuantile(double p);

// The gaps of a run with a rhythm other than the designed one, drawn in whole seconds of working
// time from minBetween * 60 to maxBetween * 60 - 1 (exactly minBetween * 60 when the two are
// equal). A continuous gap is drawn from the distribution conditioned on the bounds by inverting
// its distribution function, and its whole seconds are kept. With rates, the gap after a stamp
// at t is the first arrival of a Poisson process of intensity r(s) / mean over the working time
// after t, conditioned on the bounds: its cumulative intensity L(g) is walked over the pieces
// where both the working range and the rate hold, and inverted on them.
class GapDraw {
public:
    // time: the working time the gaps are counted in; it must outlive the draw.
    GapDraw(const GeneratorInputs &inputs, const Rhythm &rhythm, const WorkingTime &time);

    // The gap after a stamp at t (whole seconds, in working time), one step of random.
    std::int64_t Gap(std::int64_t t, RandomSource &random) {
        if (gaps_.shape == GapShape::Uniform)
            return RandomGapSeconds(inputs_, random);
        const std::int32_t k = random.Next(kDrawSteps);
        if (busy_)
            return BusyGap(t, k);
        if (!steps_.Empty())
            return steps_.Gap(k);
        if (stepsCountdown_ > 0 && --stepsCountdown_ == 0)
            TabulateSteps();
        return GapAt(t, UnitOfStep(k));
    }
    // The gap whose continuous value has the probability u in (0, 1) (Probability's inverse), in
    // whole seconds. Not for the designed uniform shape, whose draw is RandomGapSeconds.
    std::int64_t GapAt(std::int64_t t, double u);
    // The distribution function of a continuous gap of gapSeconds after a stamp at t: 0 at the
    // minimum, 1 at the maximum. A whole-second gap g lies in [Probability(g), Probability(g + 1)).
    double Probability(std::int64_t t, double gapSeconds);
    // The share of the gaps after t that the unbounded distribution would draw outside the
    // bounds (0 for the designed draw, which has no other shape).
    double CutShare(std::int64_t t);
    // The mean gap of the exponential shape, in seconds.
    double MeanSeconds() const { return mean_; }

private:
    struct Piece {
        double start = 0;  // working seconds after t
        double length = 0; // seconds
        double lambda = 0; // the cumulative intensity at its start
        double rho = 0;    // the intensity, per second
    };
    // A stretch of working time on which the rate stays: [start, end) within one working range,
    // ending at the range's end or where the rate changes, whichever comes first.
    struct Stretch {
        std::int64_t start = 0;
        std::int64_t end = 0;
        double rate = 0;
        double rho = 0; // rate / mean, the intensity of its pieces
        // The index in rateSteps_ of its rate's table, once a gap in it asked: kNoTable when the
        // tables have no room for its rate.
        int table = kTableUnknown;
    };
    static constexpr int kTableUnknown = -2;
    static constexpr int kNoTable = -1;
    // Appends a piece of length seconds at the intensity rho (a rate / mean_) to the walk's,
    // which reach offset and lambda.
    void AddPiece(double length, double rho, double &offset, double &lambda) {
        pieces_.push_back({offset, length, lambda, rho});
        offset += length;
        lambda += rho * length;
    }
    // The gap with rates after a stamp at t for the step k of random.
    std::int64_t BusyGap(std::int64_t t, std::int32_t k);
    // The pieces from t up to the maximum gap (busy only).
    void Walk(std::int64_t t);
    // Walk without a zone from t, whose first stretch is stretches_[index].
    void WalkStretches(std::int64_t t, std::size_t index);
    // GapAt's draw with rates on the pieces walked.
    std::int64_t WalkedGap(double u);
    // The same in a zone, where the clocks' changes end pieces too: made afresh from t.
    void WalkInZone(std::int64_t t);
    // WorkingTime::FirstEndingAfter(t), kept from the walk before when it still holds.
    std::optional<WorkingTime::Range> FirstRangeEndingAfter(std::int64_t t);
    // The index in stretches_ of the first stretch ending after t, the stretches made again from
    // t when those kept cannot give it.
    std::size_t FirstStretchEndingAfter(std::int64_t t) {
        // Most walks start in the stretch the walk before started in, where the search below
        // lets none go.
        if (stretchesMade_ && t >= stretchesFrom_ && firstStretch_ < stretches_.size() &&
            stretches_[firstStretch_].end > t) {
            stretchesFrom_ = t;
            return firstStretch_;
        }
        return StretchEndingAfter(t);
    }
    // FirstStretchEndingAfter when t lies past the stretch it gave last, or before the kept ones.
    std::size_t StretchEndingAfter(std::int64_t t);
    // The index in rateSteps_ of the table for the rate of a stretch, or kNoTable.
    int RateTable(Stretch &stretch);
    // Appends the stretch after the last one; false when no working time is left.
    bool MoreStretches();
    // The exponential gap without rates of u in (0, 1).
    std::int64_t ExponentialGap(double u) const { return Whole(low_ - mean_ * std::log1p(-u * boundedMass_)); }
    // The gaps to draw directly before a table of them pays: each of its seconds costs a few
    // evaluations.
    std::int64_t TableCountdown() const;
    // Fills steps_ from ExponentialGap.
    void TabulateSteps();
    // The table of the gaps that lie in one stretch of a rate: a single piece, whose draw
    // depends on the rate and the step of random alone.
    DrawSteps SteadyRateSteps(double rate) const;
    // L at a working offset within the walked pieces.
    double LambdaAt(double offset) const;
    // The cumulative intensity up to the bounds and up to gapSeconds.
    double Lambda(std::int64_t t, double gapSeconds);
    std::int64_t Whole(double gap) const;

    GeneratorInputs inputs_;
    GapDistribution gaps_;
    std::optional<WeekRates> busy_;
    const WorkingTime *time_;
    double low_; // the bounds in seconds
    double high_;
    // high_ as the whole number of seconds it is.
    std::int64_t highSeconds_;
    double mean_; // exponential: seconds
    // Without rates: the mass of [low, high] under the unbounded exponential, 1 - exp(-(high -
    // low) / mean), the same for every gap, so worked out once.
    double boundedMass_;
    double logMedian_;
    std::vector<Piece> pieces_;
    // The range FirstRangeEndingAfter found last, and the instant it was found for.
    std::optional<WorkingTime::Range> first_;
    std::int64_t firstAfter_ = 0;
    // Without a zone the stretches are the same whatever instant a walk starts from, so the
    // walks of a run share them: those from firstStretch_ on, made from stretchesFrom_ up to
    // nextStretch_ in stretchRange_ (none: no working time is left).
    std::vector<Stretch> stretches_;
    std::size_t firstStretch_ = 0;
    bool stretchesMade_ = false;
    std::int64_t stretchesFrom_ = 0;
    std::int64_t nextStretch_ = 0;
    std::optional<WorkingTime::Range> stretchRange_;
    // The mass of [L(low), L(high)] the last walk's draw worked out, and the span it was for.
    double lastSpan_ = std::numeric_limits<double>::quiet_NaN();
    double lastMass_ = 0;
    // Exponential gaps without rates, once enough of them were drawn to pay for the table:
    // ExponentialGap of every step of random, looked up. The countdown is 0 for other shapes.
    DrawSteps steps_;
    std::int64_t stepsCountdown_ = 0;
    // With rates and no zone: the tables of a few rates (SteadyRateSteps), each made once that
    // many gaps were drawn in one stretch of it.
    struct RateSteps {
        double rate = 0;
        std::int64_t countdown = 0;
        DrawSteps steps;
    };
    std::vector<RateSteps> rateSteps_;
};

// The working time of a run with a rhythm and no schedule: every day, the window's hours (the
// whole day when the window is off). A rhythm's gaps are counted in it, so that every stamp
// lies in the window instead of being moved into it.
Schedule RhythmSchedule(const GeneratorInputs &inputs);

// Why a rhythm other than the designed one does not spread its stamps up to an end.
QString SpreadRhythmFault();
// One stamp of a run with a rhythm: the draw's gap after the cursor, added in working time.
// nullopt when the end is reached; throws as ScheduleCursor::Advance.
std::optional<TDateTime> NextScheduledStamp(GapDraw &draw, ScheduleCursor &cursor, RandomSource &random);

// The gaps of a draw, as a run in working time takes them (NextWorkingStamp in StampRun.h).
inline auto RhythmGaps(GapDraw &draw) {
    return [&draw](std::int64_t t, RandomSource &random) { return draw.Gap(t, random); };
}

} // namespace horalog
