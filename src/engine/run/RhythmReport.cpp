// SPDX-License-Identifier: Apache-2.0
// The report of a run: the steady state of the stamps over the week, worked out from the gaps'
// distribution, or tallied over a long run where the run is no walk in working time.
//
// The walk's steady state: the stamps move forward through the working time of the week, so in
// the long run every instant of it is passed by exactly one gap a week. On a grid of one-minute
// cells, with h_j the stamps a week in cell j (taken at its middle) and S_j(d) the chance that
// the gap after a stamp there is longer than d, the boundary after cell i gives
// sum over k >= 0 of h_(i-k) * S_(i-k)(k + 1/2) = 1, which yields h_i from the cells before it.
// Walked lap after lap around the week from an even guess, the h forget the guess within a few
// gaps, as a renewal process does; the laps stop when one repeats the last.
#include "engine/run/RhythmReport.h"

#include "engine/program/Language.h"

#include "engine/program/Errors.h"
#include "engine/run/RhythmRun.h"
#include "engine/schedule/Spread.h"
#include "engine/schedule/WorkingTime.h"
#include "engine/time/WholeSeconds.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace horalog {

namespace {

// The stamps a tally runs over, and its seed.
constexpr std::uint64_t kTallyStamps = 400000;
constexpr std::uint32_t kTallySeed = 1;
// The most evaluations of S that one lap of the grid may take before a tally is made instead.
constexpr double kMostGridWork = 3e7;
constexpr int kMostLaps = 400;
// 1900-01-01, a Monday: the week's minutes are counted from it.
constexpr std::int32_t kMondayDay = 2;

int MinuteOfWeek(std::int64_t seconds) {
    const std::int32_t day = DayOfSeconds(seconds);
    return WeekdayIndex(day) * kMinutesPerDay + static_cast<int>((seconds - std::int64_t{day} * kSecondsPerDay) / 60);
}

// The working minutes of the week's pattern in the order a walk meets them, as minutes of the week.
std::vector<int> WorkingMinutes(const Schedule &schedule) {
    std::vector<int> keys;
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (!schedule.days[weekday])
            continue;
        for (const DailyRange &range : schedule.hours[weekday]) {
            for (int minute = range.start; minute < range.EndFromItsDay(); ++minute)
                keys.push_back(weekday * kMinutesPerDay + minute);
        }
    }
    std::sort(keys.begin(), keys.end());
    for (int &key : keys)
        key %= kMinutesPerWeek;
    return keys;
}

// The steady state on the grid; false when the grid is too large to work out.
bool SteadyState(const GeneratorInputs &inputs, const Rhythm &rhythm, const WorkingTime &time,
                 const std::vector<int> &minutes, std::vector<double> &h, double &cutShare) {
    const auto n = static_cast<std::int64_t>(minutes.size());
    const int low = inputs.minBetween;
    const int high = inputs.maxBetween;
    if (static_cast<double>(n) * (high + 1) > kMostGridWork)
        return false;
    GapDraw draw(inputs, rhythm, time);
    const bool busy = rhythm.busy.has_value();
    // The cumulative intensity at the cells' boundaries and middles, unrolled around the week.
    std::vector<double> rate(static_cast<std::size_t>(n));
    std::vector<double> boundary(static_cast<std::size_t>(n) + 1, 0);
    const double meanMinutes = draw.MeanSeconds() / 60;
    for (std::int64_t c = 0; c < n; ++c) {
        rate[static_cast<std::size_t>(c)] =
            (busy ? rhythm.busy->At(minutes[static_cast<std::size_t>(c)]) : 1.0) / meanMinutes;
        boundary[static_cast<std::size_t>(c) + 1] =
            boundary[static_cast<std::size_t>(c)] + rate[static_cast<std::size_t>(c)];
    }
    const double lap = boundary.back();
    const auto at = [&](std::int64_t k) {
        const std::int64_t q = k >= 0 ? k / n : -((-k + n - 1) / n);
        return q * lap + boundary[static_cast<std::size_t>(k - q * n)];
    };
    const auto middle = [&](std::int64_t k) { return at(k) + 0.5 * rate[static_cast<std::size_t>(((k % n) + n) % n)]; };
    // S(k + 1/2) where it does not depend on the cell.
    std::vector<double> survival(static_cast<std::size_t>(high) + 1, 0);
    for (int k = 0; k <= high; ++k)
        survival[static_cast<std::size_t>(k)] = 1 - draw.Probability(0, (k + 0.5) * 60);
    // Per cell (busy): the cumulative intensity at the minimum and the maximum, and
    // 1 - exp(-(L(high) - L(low))).
    std::vector<double> mass(static_cast<std::size_t>(n));
    std::vector<double> atLow(static_cast<std::size_t>(n));
    std::vector<double> atHigh(static_cast<std::size_t>(n));
    cutShare = 0;
    for (std::int64_t c = 0; c < n && busy; ++c) {
        const auto cell = static_cast<std::size_t>(c);
        atLow[cell] = middle(c + low);
        atHigh[cell] = middle(c + high);
        mass[cell] = -std::expm1(-(atHigh[cell] - atLow[cell]));
    }
    const auto survives = [&](std::int64_t j, int k) {
        if (k + 0.5 < low)
            return 1.0;
        if (k + 0.5 >= high)
            return 0.0;
        if (!busy)
            return survival[static_cast<std::size_t>(k)];
        const std::int64_t cell = ((j % n) + n) % n;
        const auto c = static_cast<std::size_t>(cell);
        const double reached = at(cell + k + 1);
        return std::exp(-(reached - atLow[c])) * -std::expm1(-(atHigh[c] - reached)) / mass[c];
    };

    // The history reaches back over the longest gap; the first laps hold the even guess.
    const std::int64_t back = (high + n) / n + 1;
    std::vector<double> history(static_cast<std::size_t>((back + 2) * n), 1 / std::max(1.0, (low + high) / 2.0));
    const auto cellOf = [&](std::int64_t index) -> double & {
        const std::int64_t size = static_cast<std::int64_t>(history.size());
        return history[static_cast<std::size_t>(((index % size) + size) % size)];
    };
    std::int64_t index = back * n; // the next cell to work out, unrolled
    for (int lapCount = 0; lapCount < kMostLaps; ++lapCount) {
        double change = 0;
        double largest = 0;
        for (std::int64_t i = 0; i < n; ++i, ++index) {
            double passing = 0;
            for (int k = 1; k < high; ++k)
                passing += cellOf(index - k) * survives(index - k, k);
            const double own = survives(index, 0);
            const double value = std::max(0.0, (1 - passing) / own);
            change = std::max(change, std::abs(value - cellOf(index - n)));
            largest = std::max(largest, value);
            cellOf(index) = value;
        }
        if (change <= 1e-9 * largest)
            break;
    }
    h.assign(static_cast<std::size_t>(n), 0);
    double total = 0;
    for (std::int64_t c = 0; c < n; ++c) {
        const double value = cellOf(index - n + c);
        h[static_cast<std::size_t>(c)] = value;
        const double cut = busy ? 1 - (std::exp(-(middle(c + low) - middle(c))) -
                                       std::exp(-(atHigh[static_cast<std::size_t>(c)] - middle(c))))
                                : draw.CutShare(0);
        cutShare += value * cut;
        total += value;
    }
    cutShare = total > 0 ? cutShare / total : 0;
    return true;
}

// The stamps of a long run of a fixed seed tallied by hour of the week.
void Tally(const GeneratorInputs &inputs, const Schedule &working, const Rhythm &rhythm, TDateTime start,
           RhythmReport &report) {
    RandomSource random(kTallySeed);
    TDateTime stamp = start;
    std::int64_t first = StampSeconds(start);
    std::int64_t last = first;
    std::uint64_t made = 0;
    double cut = 0;
    std::uint64_t cutSamples = 0;
    const auto count = [&](TDateTime value) {
        last = StampSeconds(value);
        report.stampsPerHour[static_cast<std::size_t>(MinuteOfWeek(last) / 60)] += 1;
        ++made;
    };
    try {
        if (rhythm.IsDesigned()) {
            const StampSteps steps(inputs, true);
            for (; made < kTallyStamps;) {
                steps.Next(stamp, random);
                count(stamp);
            }
        } else {
            Schedule endless = working;
            endless.until.reset();
            const WorkingTime time(endless);
            ScheduleCursor cursor(time, stamp, std::nullopt, true);
            GapDraw draw(inputs, rhythm, time);
            first = cursor.Seconds();
            while (made < kTallyStamps) {
                if (made % 64 == 0) {
                    cut += draw.CutShare(cursor.Seconds());
                    ++cutSamples;
                }
                const std::optional<TDateTime> next = NextScheduledStamp(draw, cursor, random);
                if (!next)
                    break;
                count(*next);
            }
        }
    } catch (const Error &) {
        // The last date came first: the stamps so far make the tally.
    }
    const double weeks = static_cast<double>(last - first) / (kSecondsPerDay * kDaysPerWeek);
    for (double &hour : report.stampsPerHour)
        hour = weeks > 0 ? hour / weeks : 0;
    report.stampsPerWeek = weeks > 0 ? static_cast<double>(made) / weeks : 0;
    report.cutShare = cutSamples > 0 ? cut / static_cast<double>(cutSamples) : 0;
    report.simulatedStamps = made;
}

} // namespace

RhythmReport ExplainRhythm(const GeneratorInputs &inputs, const Schedule *schedule, const Rhythm &rhythm,
                           TDateTime start) {
    RhythmReport report;
    const Schedule working = schedule ? *schedule : RhythmSchedule(inputs);
    const std::vector<int> minutes = WorkingMinutes(working);
    report.workingMinutesPerWeek = static_cast<std::int64_t>(minutes.size());
    if (inputs.maxBetween <= 0) {
        report.stalled = true;
        return report;
    }
    // The designed window moves a stamp into it, which is no walk in its hours.
    const bool moves =
        rhythm.IsDesigned() && !schedule && inputs.validateHourRange && inputs.validStartHour != inputs.validEndHour;
    std::vector<double> h;
    Schedule endless = working;
    endless.until.reset();
    const WorkingTime time(endless);
    if (moves || !SteadyState(inputs, rhythm, time, minutes, h, report.cutShare)) {
        Tally(inputs, working, rhythm, start, report);
        return report;
    }
    std::vector<double> byMinute(kMinutesPerWeek, 0);
    for (std::size_t c = 0; c < minutes.size(); ++c) {
        byMinute[static_cast<std::size_t>(minutes[c])] = h[c];
        report.stampsPerHour[static_cast<std::size_t>(minutes[c] / 60)] += h[c];
        report.stampsPerWeek += h[c];
    }
    if (working.until) {
        // The steady stamps of every working minute from the start to the end.
        std::vector<double> before(kMinutesPerWeek + 1, 0);
        for (int m = 0; m < kMinutesPerWeek; ++m)
            before[static_cast<std::size_t>(m) + 1] =
                before[static_cast<std::size_t>(m)] + byMinute[static_cast<std::size_t>(m)];
        const auto upTo = [&](std::int64_t seconds) {
            const double x = static_cast<double>(seconds - std::int64_t{kMondayDay} * kSecondsPerDay) / 60;
            const double weeks = std::floor(x / kMinutesPerWeek);
            const double within = x - weeks * kMinutesPerWeek;
            const auto minute = std::min(static_cast<int>(within), kMinutesPerWeek - 1);
            return weeks * report.stampsPerWeek + before[static_cast<std::size_t>(minute)] +
                   (within - minute) * byMinute[static_cast<std::size_t>(minute)];
        };
        const WorkingTime bounded(working);
        const std::int64_t from = StampSeconds(start);
        const std::int64_t to = StampSeconds(*working.until);
        double stamps = 0;
        for (std::optional<WorkingTime::Range> range = bounded.FirstEndingAfter(from, to); range;
             range = bounded.Following(*range, to))
            stamps += upTo(std::min(WorkingTime::End(*range), to)) - upTo(std::max(WorkingTime::Start(*range), from));
        report.stampsToEnd = stamps;
    }
    return report;
}

QString RhythmReportText(const RhythmReport &report, const GeneratorInputs &inputs, const Schedule *schedule,
                         const Rhythm &rhythm, std::uint64_t count) {
    QStringList lines;
    const QString where = schedule ? translate("Rhythm", "the schedule's hours")
                          : inputs.validateHourRange
                              ? translate("Rhythm", "the window of valid hours, %1:00-%2:00 every day")
                                    .arg(inputs.validStartHour, 2, 10, QLatin1Char('0'))
                                    .arg(inputs.validEndHour, 2, 10, QLatin1Char('0'))
                              : translate("Rhythm", "the whole week");
    lines << translate("Rhythm", "Working time: %1 a week (%2)")
                 .arg(DurationText(static_cast<unsigned __int128>(report.workingMinutesPerWeek) * 60), where);
    QString gaps = translate("Rhythm", "Gaps: %1, from %2 to %3 minutes")
                       .arg(GapsText(rhythm.gaps))
                       .arg(inputs.minBetween)
                       .arg(inputs.maxBetween);
    if (rhythm.gaps.shape == GapShape::Exponential && rhythm.gaps.mean <= 0)
        gaps += translate("Rhythm", " (mean %1 minutes)").arg((inputs.minBetween + inputs.maxBetween) / 2.0);
    if (rhythm.busy)
        gaps += translate("Rhythm", "; rates: %1").arg(rhythm.busy->Text());
    lines << gaps;
    if (report.stalled) {
        lines << translate("Rhythm", "Every gap is 0 minutes: the stamps never move on.");
        return lines.join(u'\n') + u'\n';
    }
    lines
        << translate("Rhythm", "Expected stamps a week: %1, by hour of the week:").arg(report.stampsPerWeek, 0, 'f', 1);
    const double largest = *std::max_element(report.stampsPerHour.begin(), report.stampsPerHour.end());
    const int decimals = largest < 10 ? 2 : largest < 100 ? 1 : 0;
    const int width = QString::number(largest, 'f', decimals).size() + 1;
    QString header = QStringLiteral("   ");
    for (int hour = 0; hour < 24; ++hour)
        header += QStringLiteral("%1").arg(QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')), width);
    lines << header;
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        QString row = WeekdayName(weekday).left(3);
        for (int hour = 0; hour < 24; ++hour) {
            // An hour where no stamp is expected (no working time) shows a dash.
            const double stamps = report.stampsPerHour[static_cast<std::size_t>(weekday * 24 + hour)];
            row += stamps > 0 ? QStringLiteral("%1").arg(stamps, width, 'f', decimals)
                              : QStringLiteral("%1").arg(QStringLiteral("-"), width);
        }
        lines << row;
    }
    lines << translate("Rhythm", "Share of gaps the bounds cut: %1%").arg(100 * report.cutShare, 0, 'f', 1);
    if (report.stampsToEnd)
        lines << translate("Rhythm", "Expected stamps up to the end (%1): about %2; the run asks for %3")
                     .arg(UntilText(*schedule->until))
                     .arg(std::llround(*report.stampsToEnd))
                     .arg(count);
    if (report.simulatedStamps > 0)
        lines << translate("Rhythm", "(tallied over a run of %1 stamps from seed %2)")
                     .arg(report.simulatedStamps)
                     .arg(kTallySeed);
    return lines.join(u'\n') + u'\n';
}

} // namespace horalog
