// SPDX-License-Identifier: Apache-2.0
// The gaps of a spread run, its message when they cannot fit, and its stamps.
#include "engine/schedule/Spread.h"

#include "engine/program/Language.h"

#include "engine/schedule/ScheduleReport.h"

#include "engine/time/WholeSeconds.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace horalog {

namespace {

// A uniform draw in (0, 1).
long double Uniform(RandomSource &random) {
    constexpr std::int32_t kRange = std::numeric_limits<std::int32_t>::max();
    return (static_cast<long double>(random.Next(kRange)) + 0.5L) / kRange;
}

// The decimal digits of a count too large for 64 bits.
QString CountText(unsigned __int128 value) {
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

} // namespace

QString DurationText(unsigned __int128 seconds) {
    QStringList parts;
    if (const unsigned __int128 hours = seconds / 3600; hours != 0)
        parts << translate("Schedule", "%1 h").arg(CountText(hours));
    if (const auto minutes = static_cast<int>(seconds / 60 % 60); minutes != 0)
        parts << translate("Schedule", "%1 min").arg(minutes);
    if (const auto rest = static_cast<int>(seconds % 60); rest != 0)
        parts << translate("Schedule", "%1 s").arg(rest);
    return parts.isEmpty() ? translate("Schedule", "0 min") : parts.join(u' ');
}

namespace {

// "A", "A or B", "A, B, or C".
QString Choices(const QStringList &choices) {
    if (choices.size() <= 2)
        return choices.join(translate("Schedule", " or "));
    //: Between the choices of the advice but the last two: "A, B, or C".
    const QString between = translate("Schedule", ", ");
    //: Before the last of three or more choices of the advice: "A, B, or C".
    const QString beforeLast = translate("Schedule", ", or ");
    return choices.mid(0, choices.size() - 1).join(between) + beforeLast + choices.back();
}

} // namespace

SpreadGaps::SpreadGaps(std::uint64_t count, std::int64_t minGap, std::int64_t maxGap, std::int64_t total)
    : minGap_(minGap), extent_(maxGap - minGap), lastFloor_(minGap == 0 ? 1 : 0) {
    const Count gaps = Count{count} + 1;
    pending_.push_back(
        {gaps, static_cast<std::int64_t>(total - Count{static_cast<std::uint64_t>(minGap)} * gaps), true});
}

std::int64_t SpreadGaps::SplitExcess(const Stretch &stretch, Count left, Count right, RandomSource &random) const {
    const std::int64_t excess = stretch.excess;
    const auto capacity = [this](Count gaps) {
        const Count seconds = gaps * static_cast<std::uint64_t>(extent_);
        return seconds > static_cast<Count>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(seconds);
    };
    // What the left half may take so that each half can still be made.
    const std::int64_t low = std::max<std::int64_t>(0, excess - std::min(capacity(right), excess));
    const std::int64_t high = std::min(capacity(left), excess - (stretch.holdsLast ? lastFloor_ : 0));
    if (stretch.gaps == 2)
        return low + random.Next(static_cast<std::int32_t>(
                         std::min<std::int64_t>(high - low + 1, std::numeric_limits<std::int32_t>::max())));

    const long double gaps = static_cast<long double>(stretch.gaps);
    const long double leftGaps = static_cast<long double>(left);
    const long double rightGaps = static_cast<long double>(right);
    const long double share =
        std::clamp(excess * leftGaps / gaps, static_cast<long double>(low), static_cast<long double>(high));
    const long double room = std::min(share - low, high - share);
    // The spread of the left half's sum: in the middle as for a sum of uniform gaps given the
    // total; near a bound as for uniform spacings of the distance to it.
    const long double extent = static_cast<long double>(extent_);
    const long double middle = extent * std::sqrt(leftGaps * rightGaps / (12 * gaps));
    const long double toBound = std::min(static_cast<long double>(excess), gaps * extent - excess);
    const long double edge = toBound * std::sqrt(leftGaps * rightGaps / (gaps * gaps * (gaps + 1)));
    // A triangular offset: half-width w has the spread w / sqrt(6).
    const long double halfWidth = std::min(room, std::sqrt(6.0L) * std::min(middle, edge));
    const long double offset = halfWidth * (Uniform(random) + Uniform(random) - 1);
    return std::clamp<std::int64_t>(std::llround(share + offset), low, high);
}

std::int64_t SpreadGaps::Next(RandomSource &random) {
    Stretch stretch = pending_.back();
    pending_.pop_back();
    while (stretch.gaps > 1) {
        const Count left = stretch.gaps / 2;
        const Count right = stretch.gaps - left;
        const std::int64_t leftExcess = SplitExcess(stretch, left, right, random);
        pending_.push_back({right, stretch.excess - leftExcess, stretch.holdsLast});
        stretch = {left, leftExcess, false};
    }
    return minGap_ + stretch.excess;
}

QString SpreadWithoutEndFault() {
    return translate("Schedule", "the stamps are spread up to an end; give an end too");
}

QString SpreadFault(std::uint64_t count, int minMinutes, int maxMinutes, std::int64_t workingSeconds,
                    std::int64_t start, std::int64_t end, Counted counted) {
    const bool lines = counted == Counted::Lines;
    const auto countText = [lines](std::uint64_t n) { return lines ? LinesText(n) : StampsText(n); };
    //: The verb of the advice "%1 at most %2" and its kin: "give" for lines to stamp, "make" for stamps.
    const QString make = lines ? translate("Schedule", "give") : translate("Schedule", "make");
    using Count = unsigned __int128;
    if (count == 0)
        return QString();
    const std::int64_t minGap = std::int64_t{minMinutes} * 60;
    const std::int64_t maxGap = std::int64_t{maxMinutes} * 60;
    const Count gaps = Count{count} + 1;
    const Count least = gaps * static_cast<std::uint64_t>(minGap);
    const Count most = gaps * static_cast<std::uint64_t>(maxGap);
    const auto working = static_cast<Count>(workingSeconds);
    // The last gap ends at the end and is never empty: no stamp lies on the end.
    const bool tooMany = working < std::max<Count>(least, 1);
    if (!tooMany && working <= most)
        return QString();

    // The counts from one up that fit: from fewestCount to mostCount.
    const std::int64_t fewestCount =
        maxGap > 0 ? std::max<std::int64_t>(1, (workingSeconds + maxGap - 1) / maxGap - 1) : 0;
    const std::int64_t mostCount = minGap > 0 ? workingSeconds / minGap - 1 : std::numeric_limits<std::int64_t>::max();
    QStringList choices;
    if (workingSeconds > 0 && maxGap > 0 && fewestCount <= mostCount) {
        if (fewestCount == mostCount)
            choices << translate("Schedule", "%1 %2").arg(make, countText(static_cast<std::uint64_t>(fewestCount)));
        else if (tooMany)
            choices
                << translate("Schedule", "%1 at most %2").arg(make, countText(static_cast<std::uint64_t>(mostCount)));
        else
            choices << translate("Schedule", "%1 at least %2")
                           .arg(make, countText(static_cast<std::uint64_t>(fewestCount)));
    }
    if (tooMany) {
        if (workingSeconds > 0 && minGap > 0)
            choices << translate("Schedule", "shorten the minimum gap");
        choices << translate("Schedule", "end later");
    } else {
        choices << translate("Schedule", "lengthen the maximum gap") << translate("Schedule", "end earlier");
    }

    const QString gapsText = minMinutes == maxMinutes
                                 ? (minMinutes == 1 ? translate("Schedule", "1 minute")
                                                    : translate("Schedule", "%1 minutes").arg(minMinutes))
                                 : translate("Schedule", "%1 to %2 minutes").arg(minMinutes).arg(maxMinutes);
    const QString need = minMinutes == maxMinutes
                             ? DurationText(least)
                             : translate("Schedule", "from %1 to %2").arg(DurationText(least), DurationText(most));
    const QString there = workingSeconds == 0 ? translate("Schedule", "there is no working time")
                                              : translate("Schedule", "there are %1").arg(DurationText(working));
    //: %1 the stamps or lines, %2 their gaps, %3 "needs" or "need", %4 the working time, %5 %6 the start and
    //: the end, %7 how much working time there is, %8 the advice.
    return translate("Schedule", "%1 with gaps of %2 %3 %4 of working time; from %5 to %6 %7: %8")
        .arg(countText(count), gapsText, count == 1 ? translate("Schedule", "needs") : translate("Schedule", "need"),
             need, IsoStampText(start), IsoStampText(end), there, Choices(choices));
}

std::variant<SpreadRun, QString> SpreadRun::Plan(const WorkingTime &time, const GeneratorInputs &inputs,
                                                 std::uint64_t count, TDateTime start, TDateTime end, Counted counted,
                                                 std::optional<std::int64_t> startInstant,
                                                 std::optional<std::int64_t> endInstant) {
    // The working time between the instants; the message names the readings.
    const std::int64_t from = startInstant.value_or(time.InstantOf(start));
    const std::int64_t to = endInstant.value_or(time.InstantOf(end));
    const std::int64_t working = time.SecondsBetween(from, to);
    if (QString fault = SpreadFault(count, inputs.minBetween, inputs.maxBetween, working, time.ShownSeconds(from),
                                    StampSeconds(end), counted);
        !fault.isEmpty())
        return fault;
    return SpreadRun(
        ScheduleCursor(time, start, end, false, from, to),
        SpreadGaps(count, std::int64_t{inputs.minBetween} * 60, std::int64_t{inputs.maxBetween} * 60, working));
}

TDateTime SpreadRun::Next(RandomSource &random) {
    // Every gap but the last ends before the working time does, so before the end.
    return cursor_.Advance(gaps_.Next(random)).value();
}

} // namespace horalog
