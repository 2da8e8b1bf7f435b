// SPDX-License-Identifier: Apache-2.0
// Fuzzes the texts a schedule is given in, on the command line and in the settings file, and a
// short run of the schedule they make.
// Input: a header of 12 bytes: options (bit 0: the run's schedule is the [Schedule] section's,
// else the texts'; bit 1: the texts' schedule spreads its stamps when it has an end; bit 2:
// the window of valid hours applies; bit 3: the start lies anywhere from 1900 to 9999, else
// from 2040 to about 2176), the window's start and end hour (a byte each), the least and the
// most minutes between two stamps (2 bytes each), the count of stamps (a byte), the start in
// seconds (4 bytes); then, each up to a NUL, the texts of the working days, the hours, the
// closed dates, a closed-dates file's lines and the end; then the settings file's bytes.
// Properties: no crash, no leak. Each text reads either as a value whose text form reads
// back as the same value, or as a fault of one line; so does the [Schedule] section, its
// value written into a fresh file and read back. A schedule with working time then makes a
// short run with a fixed seed. Without spread: at most count stamps, fewer only when the end
// came first (the working time left to it no longer than a gap can be) or at the last date
// with its message; each in working time, before the end, never before the one before, and
// the working time from the one before (from the start for the first) a gap that can be drawn.
// With spread: the stamps are made exactly when they fit, (count + 1) gaps of the least to the
// most minutes making up the working time W to the end, and then their gaps, the last to the
// end too, are within those bounds and add up to W; otherwise nothing is made and the refusal
// is one line. The running stamp ends as the last stamp made.
#include "FuzzSupport.h"

#include "engine/program/Errors.h"
#include "engine/format/IsoStamp.h"
#include "engine/settings/ProfileFile.h"
#include "engine/schedule/ScheduleSettings.h"
#include "engine/run/StampRun.h"
#include "engine/time/WholeSeconds.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <vector>

using namespace horalog;
using horalog::fuzz::Check;
using horalog::fuzz::CheckOneLine;

namespace {

constexpr std::uint32_t kSeed = 20500101;
constexpr int kMaxCount = 16;
constexpr int kMaxGapMinutes = 1440; // the gap spinners' bound

struct RunInputs {
    std::uint8_t options = 0;
    GeneratorInputs window;
    std::uint64_t count = 0;
    std::int64_t start = 0; // seconds
};

RunInputs RunInputsOf(fuzz::InputReader &input) {
    RunInputs run;
    run.options = input.Byte();
    run.window.validateHourRange = run.options & 4;
    run.window.validStartHour = static_cast<std::int16_t>(input.Byte() % 24);
    run.window.validEndHour = static_cast<std::int16_t>(input.Byte() % 24);
    auto least = static_cast<std::int16_t>(input.Raw<std::uint16_t>() % (kMaxGapMinutes + 1));
    auto most = static_cast<std::int16_t>(input.Raw<std::uint16_t>() % (kMaxGapMinutes + 1));
    run.window.minBetween = std::min(least, most);
    run.window.maxBetween = std::max(least, most);
    run.count = input.Byte() % (kMaxCount + 1);
    const auto offset = input.Raw<std::uint32_t>();
    if (run.options & 8) {
        const std::int64_t from = std::int64_t{*EncodeDate(1900, 1, 1)} * kSecondsPerDay;
        run.start = from + (std::int64_t{offset} * 74) % (kSecondsLimit - from);
    } else {
        run.start = std::int64_t{*EncodeDate(2040, 1, 1)} * kSecondsPerDay + offset;
    }
    return run;
}

// The text read and, when it is a value, written back and read again as the same value.
template <class T, class Parse, class Write>
std::optional<T> ReadBack(const QString &text, Parse parse, Write write, const char *property) {
    const Parsed<T> parsed = parse(QStringView(text));
    if (const QString *fault = std::get_if<QString>(&parsed)) {
        CheckOneLine(*fault, "a fault of a schedule's text is one line");
        return std::nullopt;
    }
    const T &value = std::get<T>(parsed);
    const QString written = write(value);
    const Parsed<T> again = parse(QStringView(written));
    Check(std::holds_alternative<T>(again) && std::get<T>(again) == value, property,
          text + QStringLiteral(" -> ") + written +
              (std::holds_alternative<QString>(again) ? QStringLiteral(" -> ") + std::get<QString>(again) : QString()));
    return value;
}

void WriteAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
          "a file can be written");
}

// The [Schedule] section of the file, and its value written into a fresh file and read back.
ScheduleSettingsRead ReadSectionBack(const QString &path, const QString &freshPath) {
    const ScheduleSettingsRead read = ReadScheduleSettings(ProfileFile(path));
    if (!read.fault.isEmpty()) {
        CheckOneLine(read.fault, "a fault of the [Schedule] section is one line");
        Check(read.fault.startsWith(QStringLiteral("[Schedule] ")), "a fault names its key", read.fault);
        return read;
    }
    QFile::remove(freshPath);
    ProfileFile fresh(freshPath);
    try {
        // One store, as the settings save makes it.
        fresh.BeginBatch();
        WriteScheduleSettings(fresh, read.value);
        fresh.CommitBatch();
    } catch (const Error &e) {
        // Only hours or closed dates too long for one value are refused.
        CheckOneLine(e.message(), "a refused write is told in one line");
        Check(HoursText(read.value.schedule.hours).size() > kMaxProfileValueLength ||
                  ClosedDatesText(read.value.schedule.closed).size() > kMaxProfileValueLength,
              "a write is refused only for hours or closed dates too long for a value", e.message());
        return read;
    }
    const ScheduleSettingsRead again = ReadScheduleSettings(ProfileFile(freshPath));
    QFile written(freshPath);
    const QString bytes = written.open(QIODevice::ReadOnly) ? QString::fromUtf8(written.readAll()) : QString();
    Check(again.fault.isEmpty(), "the section written reads back without a fault", again.fault + u'\n' + bytes);
    Check(again.value == read.value, "the section written reads back as the same schedule", bytes);
    return read;
}

// Whether t lies in one of the schedule's ranges: on its own day, or on the day before in a
// range past midnight; the range's day a working weekday and not closed.
bool InWorkingTime(const Schedule &schedule, std::int64_t t) {
    const std::int32_t day = DayOfSeconds(t);
    for (const std::int32_t rangeDay : {day, day - 1}) {
        const int weekday = WeekdayIndex(rangeDay);
        if (!schedule.days[weekday] || schedule.closed.Contains(rangeDay))
            continue;
        const std::int64_t offset = t - std::int64_t{rangeDay} * kSecondsPerDay;
        for (const DailyRange &range : schedule.hours[weekday]) {
            if (offset >= std::int64_t{range.start} * 60 && offset < std::int64_t{range.EndFromItsDay()} * 60)
                return true;
        }
    }
    return false;
}

// The lines of a run read back as stamps in seconds.
class StampLines {
public:
    char *Reserve(qsizetype room) {
        buffer_.resize(static_cast<std::size_t>(room));
        return buffer_.data();
    }
    bool Commit(char *end) {
        const QByteArray line(buffer_.data(), end - buffer_.data());
        Check(line.endsWith('\n'), "a line ends with its line feed", QString::fromUtf8(line));
        const std::optional<TDateTime> stamp = ReadIsoStamp(QString::fromUtf8(line.chopped(1)));
        Check(stamp.has_value(), "a line is an ISO stamp", QString::fromUtf8(line));
        stamps.push_back(StampSeconds(*stamp));
        return true;
    }
    std::vector<std::int64_t> stamps;

private:
    std::vector<char> buffer_;
};

QString Stamps(const std::vector<std::int64_t> &stamps, std::int64_t start) {
    QString text = QStringLiteral("from ") + IsoStampText(start) + u':';
    for (const std::int64_t stamp : stamps)
        text += u' ' + IsoStampText(stamp);
    return text;
}

void CheckSpread(const RunInputs &run, const Schedule &schedule, const ScheduledRunResult &result,
                 const std::vector<std::int64_t> &stamps) {
    using Count = unsigned __int128;
    const WorkingTime time(schedule);
    const std::int64_t end = StampSeconds(*schedule.until);
    const std::int64_t working = time.SecondsBetween(run.start, end);
    const std::int64_t least = std::int64_t{run.window.minBetween} * 60,
                       most = std::int64_t{run.window.maxBetween} * 60;
    const Count gaps = Count{run.count} + 1;
    const bool fits = run.count == 0 ||
                      (Count(working) >= gaps * Count(least) && Count(working) <= gaps * Count(most) && working >= 1);
    const QString detail = Stamps(stamps, run.start) + QStringLiteral(" | W %1 s | ").arg(working) + result.fault;
    Check(fits == result.fault.isEmpty(), "a spread is refused exactly when it does not fit", detail);
    if (!fits || run.count == 0) {
        Check(stamps.empty(), "a refused spread makes nothing", detail);
        return;
    }
    Check(stamps.size() == run.count, "a spread that fits makes every stamp", detail);
    std::int64_t previous = run.start, sum = 0;
    for (std::size_t i = 0; i <= stamps.size(); ++i) {
        const std::int64_t next = i < stamps.size() ? stamps[i] : end;
        Check(next >= previous, "a spread's stamps never go back", detail);
        const std::int64_t gap = time.SecondsBetween(previous, next);
        Check(gap >= least && gap <= most, "a spread's gap is within the bounds", detail);
        Check(i < stamps.size() || gap >= 1, "the last stamp of a spread lies before the end", detail);
        sum += gap;
        previous = next;
    }
    Check(sum == working, "a spread's gaps add up to the working time", detail);
}

void CheckSteps(const RunInputs &run, const Schedule &schedule, const std::vector<std::int64_t> &stamps,
                bool stoppedAtLastDate) {
    const WorkingTime time(schedule);
    const std::int64_t least = std::int64_t{run.window.minBetween} * 60;
    // The longest gap a draw gives: max * 60 - 1 seconds, or the minimum when the two are equal.
    const std::int64_t longest = std::max(least, std::int64_t{run.window.maxBetween} * 60 - 1);
    const QString detail = Stamps(stamps, run.start);
    std::int64_t previous = run.start;
    for (const std::int64_t stamp : stamps) {
        Check(stamp >= previous, "a stamp never comes before the one before", detail);
        const std::int64_t gap = time.SecondsBetween(previous, stamp);
        Check(gap >= least && gap <= longest, "the working time from the stamp before is a gap that can be drawn",
              detail + QStringLiteral(" | gap %1 s").arg(gap));
        previous = stamp;
    }
    if (stamps.size() == run.count)
        return;
    // The run stopped early: the next gap would have reached the end, or passed the last date.
    Check(schedule.until.has_value() != stoppedAtLastDate, "a run stops early at its end, or else at the last date",
          detail);
    const std::int64_t end = schedule.until ? StampSeconds(*schedule.until) : kSecondsLimit;
    Check(time.SecondsBetween(previous, end) <= longest, "a run stops early only when the next gap can reach its end",
          detail);
}

void CheckRun(const RunInputs &run, const Schedule &schedule) {
    Utf8LineFormat lines(IsoStampFormat(), FormatSettings::UsEnglish(), u"\n");
    StampLines out;
    TDateTime stamp = StampFromSeconds(run.start);
    RandomSource random(kSeed);
    ScheduledRunResult result;
    bool stoppedAtLastDate = false;
    try {
        result = MakeScheduledStamps(run.window, schedule, lines, run.count, stamp, random, out);
        Check(result.made == out.stamps.size(), "the run counts the lines it made");
    } catch (const Error &e) {
        Check(e.message() == LastDateMessage() || e.message().startsWith(QStringLiteral("No working time is left")),
              "a run stops only at the last date, or where the closed dates leave no working time", e.message());
        stoppedAtLastDate = true;
    }
    const std::vector<std::int64_t> &stamps = out.stamps;
    Check(stamps.size() <= run.count, "a run makes at most count stamps");
    Check(StampSeconds(stamp) == (stamps.empty() ? run.start : stamps.back()),
          "the running stamp ends at the last stamp",
          Stamps(stamps, run.start) + QStringLiteral(" | left at ") + IsoStampText(StampSeconds(stamp)));
    for (const std::int64_t t : stamps) {
        Check(InWorkingTime(schedule, t), "every stamp lies in working time", Stamps(stamps, run.start));
        Check(t < (schedule.until ? StampSeconds(*schedule.until) : kSecondsLimit), "every stamp lies before the end",
              Stamps(stamps, run.start));
    }
    if (!result.fault.isEmpty())
        CheckOneLine(result.fault, "a refused run is told in one line");
    if (schedule.spread) {
        Check(!stoppedAtLastDate && schedule.until.has_value(), "a spread runs up to its end");
        CheckSpread(run, schedule, result, stamps);
    } else {
        Check(result.fault.isEmpty(), "only a spread is refused", result.fault);
        CheckSteps(run, schedule, stamps, stoppedAtLastDate);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("schedule.INI"));
    static const QString freshPath = folder.filePath(QStringLiteral("fresh.INI"));
    fuzz::InputReader input(data, size);
    const RunInputs run = RunInputsOf(input);
    const QString daysText = QString::fromUtf8(input.UntilNul());
    const QString hoursText = QString::fromUtf8(input.UntilNul());
    const QString closedText = QString::fromUtf8(input.UntilNul());
    const QString linesText = QString::fromUtf8(input.UntilNul());
    const QString untilText = QString::fromUtf8(input.UntilNul());
    WriteAll(path, input.Rest());

    const std::optional<WeekDays> days =
        ReadBack<WeekDays>(daysText, ParseDays, DaysMaskText, "the working days read back from their mask");
    const std::optional<WeekHours> hours =
        ReadBack<WeekHours>(hoursText, ParseHours, HoursText, "the hours read back from their text");
    const std::optional<ClosedDates> closed = ReadBack<ClosedDates>(closedText, ParseClosedDates, ClosedDatesText,
                                                                    "the closed dates read back from their text");
    const std::optional<ClosedDates> fromFile = ReadBack<ClosedDates>(
        linesText, ParseClosedDatesLines, ClosedDatesText, "a file's closed dates read back from their text");
    if (!fromFile) {
        const Parsed<ClosedDates> lines = ParseClosedDatesLines(linesText);
        Check(std::get<QString>(lines).startsWith(QStringLiteral("line ")), "a fault of a file's lines names its line",
              std::get<QString>(lines));
    }
    const std::optional<TDateTime> until =
        ReadBack<TDateTime>(untilText, ParseUntil, UntilText, "the end reads back from its text");
    const ScheduleSettingsRead read = ReadSectionBack(path, freshPath);

    ScheduleSettings settings;
    if (run.options & 1) {
        if (!read.fault.isEmpty())
            return 0;
        settings = read.value;
    } else {
        settings.enabled = true;
        settings.schedule.days = days.value_or(settings.schedule.days);
        if (hours) {
            settings.schedule.hours = *hours;
            settings.hoursGiven = true;
        }
        settings.schedule.closed = closed.value_or(ClosedDates());
        settings.schedule.until = until;
        settings.schedule.spread = (run.options & 2) && until;
    }
    const Parsed<Schedule> schedule = EffectiveSchedule(settings, run.window, fromFile.value_or(ClosedDates()));
    if (const QString *fault = std::get_if<QString>(&schedule)) {
        CheckOneLine(*fault, "a schedule without working time is told in one line");
        return 0;
    }
    CheckRun(run, std::get<Schedule>(schedule));
    return 0;
}
