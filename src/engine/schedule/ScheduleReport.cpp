// SPDX-License-Identifier: Apache-2.0
// The schedule's summary, the next run's start and the measure of a run against the end.
#include "engine/schedule/ScheduleReport.h"

#include "engine/run/StampRun.h"

#include "engine/schedule/Spread.h"
#include "engine/schedule/WorkingTime.h"
#include "engine/time/WholeSeconds.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <variant>
#include <vector>

namespace horalog {

namespace {

// Weekday 0 (Monday) to 6 as Qt numbers them (Monday 1 to Sunday 7).
Qt::DayOfWeek QtDay(int weekday) { return static_cast<Qt::DayOfWeek>(weekday + 1); }

} // namespace

QString StampsText(std::uint64_t count) {
    return count == 1 ? QStringLiteral("1 stamp") : QStringLiteral("%1 stamps").arg(count);
}

QString LinesText(std::uint64_t count) {
    return count == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(count);
}

// Maps each position of the shown week to a weekday index. Qt's Monday is 1, so one is taken off
// before the rotation: in a locale whose week begins on Sunday, first is 6 and the order is 6, 0,
// 1, 2, 3, 4, 5.
std::array<int, kDaysPerWeek> WeekOrder(const QLocale &locale) {
    std::array<int, kDaysPerWeek> order{};
    const int first = static_cast<int>(locale.firstDayOfWeek()) - 1;
    for (int position = 0; position < kDaysPerWeek; ++position)
        order[position] = (first + position) % kDaysPerWeek;
    return order;
}

QString ScheduleSummary(const ScheduleSettings &settings, const GeneratorInputs &window, const QLocale &locale) {
    const Schedule &schedule = settings.schedule;
    // When no hours are given, schedule.hours is ignored and the window's hours are described, the
    // same choice EffectiveSchedule makes for a run.
    const WeekHours hours = settings.hoursGiven ? schedule.hours : WindowHours(window);
    const std::array<int, kDaysPerWeek> order = WeekOrder(locale);
    // The working days with hours, grouped by their ranges in the order the week shows them;
    // each group's days as runs of neighbours ("Mon-Fri", "Sat").
    std::vector<std::vector<DailyRange>> rangesOfGroup;
    // Indexed by position in the shown week, not by weekday, so that neighbours are those the
    // reader sees: Sunday and Monday join when the week begins on Sunday, while Saturday and
    // Sunday then stand at its two ends and don't.
    std::vector<std::array<bool, kDaysPerWeek>> positionsOfGroup;
    for (int position = 0; position < kDaysPerWeek; ++position) {
        const int weekday = order[position];
        if (!schedule.days[weekday] || hours[weekday].empty())
            continue;
        // Days share a group only when their ranges are equal throughout. Groups keep the order of
        // their first day: Mon-Thu 09:00-17:00 and Fri 09:00-13:00 make two, Monday's first.
        auto found = std::find(rangesOfGroup.begin(), rangesOfGroup.end(), hours[weekday]);
        if (found == rangesOfGroup.end()) {
            rangesOfGroup.push_back(hours[weekday]);
            positionsOfGroup.push_back({});
            // The push_back may have moved the elements, which leaves the old iterator invalid, so
            // it is taken anew before the index is computed from it.
            found = rangesOfGroup.end() - 1;
        }
        positionsOfGroup[found - rangesOfGroup.begin()][position] = true;
    }
    const auto name = [&](int position) { return locale.dayName(QtDay(order[position]), QLocale::ShortFormat); };
    QStringList groups;
    for (std::size_t group = 0; group < rangesOfGroup.size(); ++group) {
        const std::array<bool, kDaysPerWeek> &in = positionsOfGroup[group];
        QStringList runs;
        for (int position = 0; position < kDaysPerWeek; ++position) {
            // Passes only the first position of each run, since later ones have their predecessor
            // in the group. Positions 0, 1, 2 and 4 give the runs 0-2 and 4.
            if (!in[position] || (position > 0 && in[position - 1]))
                continue;
            int last = position;
            while (last + 1 < kDaysPerWeek && in[last + 1])
                ++last;
            runs << (last == position ? name(position) : name(position) + u'-' + name(last));
        }
        groups << runs.join(QStringLiteral(", ")) + u' ' + RangesText(rangesOfGroup[group]);
    }
    QStringList parts;
    parts << (groups.isEmpty() ? QStringLiteral("no working time") : groups.join(QStringLiteral("; ")));
    // The hours are the only part so far, so back() is theirs; the mark has to be added before any
    // other part follows.
    if (!settings.hoursGiven)
        parts.back() += QStringLiteral(" (the valid hours)");
    // Spans neither overlap nor touch and include both ends, so adding up their lengths counts
    // each date once. Only the dates in schedule.closed are counted; a closed file is named below
    // but not opened here.
    std::int64_t closedDays = 0;
    for (const DateSpan &span : schedule.closed.Spans())
        closedDays += std::int64_t{span.last} - span.first + 1;
    if (closedDays > 0)
        parts << (closedDays == 1 ? QStringLiteral("1 closed date")
                                  : QStringLiteral("%1 closed dates").arg(closedDays));
    if (!settings.closedFile.isEmpty())
        parts << QStringLiteral("closed dates from %1").arg(QFileInfo(settings.closedFile).fileName());
    if (schedule.until)
        parts << QStringLiteral("until %1").arg(UntilText(*schedule.until));
    if (schedule.spread)
        parts << QStringLiteral("spread");
    return QStringLiteral("Schedule: ") + parts.join(QStringLiteral(", "));
}

RunStart NextRunStart(const SettingsValue &inputs, TDateTime running) {
    if (inputs.keepFinalTimeStamp)
        return {running, true};
    return {DatePart(inputs.startDate), false};
}

// Compares the count at the longest and at the shortest gaps with the working time: if even the
// longest fit, all stamps do; if even the shortest don't, the number is capped; between the two it
// depends on the draws. Gaps of 5 to 10 minutes run from 300 to 599 seconds.
QString EndFitText(std::uint64_t count, const GeneratorInputs &gaps, std::int64_t workingSeconds) {
    const std::int64_t least = std::int64_t{gaps.minBetween} * 60;
    // The longest gap a draw gives (RandomGapSeconds).
    const std::int64_t most = gaps.maxBetween > gaps.minBetween ? std::int64_t{gaps.maxBetween} * 60 - 1 : least;
    // A 64-bit count times a gap in seconds can overflow an integer, so the products are compared
    // as long double.
    const auto n = static_cast<long double>(count);
    // Strictly less, because a stamp on the end is already outside: ten stamps at 599 seconds
    // reach 5990, which is before an end at 6000.
    if (n * static_cast<long double>(most) < static_cast<long double>(workingSeconds))
        return QStringLiteral("%1: all of them before the end, whatever the gaps.").arg(StampsText(count));
    // The second condition keeps a zero least gap out of the division below unless there is no
    // working time, in which case the division is skipped.
    if (n * static_cast<long double>(least) >= static_cast<long double>(workingSeconds) &&
        (least > 0 || workingSeconds == 0)) {
        // The largest number whose shortest gaps stay strictly before the end: 3600 seconds at 300
        // each give 3599 / 300 = 11, since the twelfth would land on the end itself.
        const std::int64_t fit = workingSeconds == 0 ? 0 : (workingSeconds - 1) / least;
        return QStringLiteral("%1: a Generate stops at the end after at most %2.")
            .arg(StampsText(count), StampsText(static_cast<std::uint64_t>(fit)));
    }
    return QStringLiteral("%1: a Generate may reach the end before the last of them.").arg(StampsText(count));
}

ScheduleFit MeasureScheduleFit(const Schedule &schedule, const GeneratorInputs &gaps, std::uint64_t count,
                               const RunStart &from, const ZonedRun *zoned) {
    ScheduleFit measured;
    if (!schedule.until) {
        measured.workingTime = QStringLiteral("No end: the stamps go on as far as they need.");
        return measured;
    }
    // The texts show the readings; the working time is counted between the instants.
    const std::int64_t startReading = StampSeconds(from.stamp);
    const std::int64_t endReading = StampSeconds(*schedule.until);
    const WorkingTime time(schedule, zoned ? &zoned->zone : nullptr);
    // A zoned run brings its own start instant, and its end instant when it has one; otherwise the
    // end's reading is turned into an instant by the same WorkingTime that counts the seconds.
    // Without a zone the readings serve as both.
    const std::int64_t start = zoned ? zoned->start : startReading;
    const std::int64_t end = zoned ? zoned->until.value_or(time.InstantOf(*schedule.until)) : endReading;
    const QString startText = QStringLiteral("%1, %2").arg(from.fromLastStamp ? QStringLiteral("the last stamp")
                                                                              : QStringLiteral("the start date"),
                                                           IsoStampText(startReading));
    // Compares instants, not the readings shown in the text: where a clock is set back, a later
    // instant can have an earlier reading. Past this check, start is before end for the count
    // below.
    if (end <= start) {
        measured.workingTime = QStringLiteral("The end, %1, is not after %2: a Generate makes no stamp.")
                                   .arg(IsoStampText(endReading), startText);
        measured.fits = false;
        return measured;
    }
    const std::int64_t working = time.SecondsBetween(start, end);
    measured.workingTime =
        QStringLiteral("Working time from %1, to %2: %3.")
            .arg(startText, IsoStampText(endReading), DurationText(static_cast<std::uint64_t>(working)));
    if (!schedule.spread) {
        measured.fit = EndFitText(count, gaps, working);
        // A run that the end cuts short still counts as fitting; only stamps wanted with no
        // working time at all do not.
        measured.fits = working > 0 || count == 0;
        return measured;
    }
    // As the run plans its spread.
    const std::variant<SpreadRun, QString> plan =
        SpreadRun::Plan(time, gaps, count, from.stamp, *schedule.until, Counted::Stamps,
                        zoned ? std::optional(zoned->start) : std::nullopt, zoned ? zoned->until : std::nullopt);
    // Only the outcome of the plan matters here: its fault becomes the fit text, and a plan that
    // succeeds is dropped without drawing a gap. A count of zero gives no fault, so it is reported
    // as fitting.
    if (const QString *fault = std::get_if<QString>(&plan)) {
        measured.fit = *fault;
        measured.fits = false;
    } else {
        measured.fit = QStringLiteral("%1 spread up to the end fit.").arg(StampsText(count));
    }
    return measured;
}

} // namespace horalog
