// SPDX-License-Identifier: Apache-2.0
// Fuzzes the reader of closed-dates files: any bytes as a file's content (the text form, or
// iCalendar through libical), over a horizon drawn from the input.
// Input: one options byte (bit 0: the run has an end, which gives the horizon its last day,
// else the horizon is the default ten years; bit 1: the horizon starts anywhere from 1900 to
// 9999, else from 1960 to about 2140, where the seeds' dates are), the horizon's first day
// (4 bytes) and the days to its end (2 bytes), then the file's bytes.
// Properties: no crash, no leak; either closed dates or a fault of one line. The dates are
// ordered spans, each first <= last, that neither overlap nor touch, in years 1 to 9999, and
// their text reads back as the same dates. A calendar's dates lie within the horizon and are
// no more spans than the occurrences a calendar may make; reading one takes at most its time
// limit of processor time, and a second more for libical's parsing around it.
#include "FuzzSupport.h"

#include "ical/ICalendar.h"

#include <ctime>

using namespace horalog;
using horalog::fuzz::Check;
using horalog::fuzz::CheckOneLine;

namespace {

std::int64_t ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

DateSpan HorizonOf(fuzz::InputReader &input) {
    const std::uint8_t options = input.Byte();
    const auto first = input.Raw<std::uint32_t>();
    const auto length = input.Raw<std::uint16_t>();
    const std::int32_t from = *EncodeDate(options & 2 ? 1900 : 1960, 1, 1);
    const std::int32_t span = options & 2 ? kMaxDayNumber - from + 1 : 180 * 366;
    const std::int32_t firstDay = from + static_cast<std::int32_t>(first % static_cast<std::uint32_t>(span));
    std::optional<std::int32_t> lastDay;
    if (options & 1)
        lastDay = std::min(kMaxDayNumber, firstDay + length);
    return CalendarHorizon(firstDay, lastDay);
}

void CheckSpans(const ClosedDates &closed) {
    const std::vector<DateSpan> &spans = closed.Spans();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const QString span = QStringLiteral("%1..%2").arg(spans[i].first).arg(spans[i].last);
        Check(spans[i].first <= spans[i].last && spans[i].first >= kMinDayNumber && spans[i].last <= kMaxDayNumber,
              "a span runs forward within years 1 to 9999", span);
        Check(i == 0 || spans[i].first > spans[i - 1].last + 1, "the spans are ordered and neither overlap nor touch",
              span);
    }
    // Both text forms: the value's (dates joined by commas) and the file's (a date a line).
    const QString text = ClosedDatesText(closed);
    const Parsed<ClosedDates> again = ParseClosedDates(text);
    Check(std::holds_alternative<ClosedDates>(again) && std::get<ClosedDates>(again) == closed,
          "the dates' text reads back as the same dates", text);
    QString lines = text;
    lines.replace(u',', u'\n');
    const Parsed<ClosedDates> fromFile =
        ParseClosedDatesFile(lines.toUtf8(), {kMinDayNumber, kMaxDayNumber}, ParseICalendar);
    Check(std::holds_alternative<ClosedDates>(fromFile) && std::get<ClosedDates>(fromFile) == closed,
          "the dates a line each read back from a file as the same dates", lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::InputReader input(data, size);
    const DateSpan horizon = HorizonOf(input);
    const QByteArray bytes = input.Rest();
    const bool calendar = IsICalendar(bytes);

    const std::int64_t started = ThreadMilliseconds();
    const Parsed<ClosedDates> closed = ParseClosedDatesFile(bytes, horizon, ParseICalendar);
    const std::int64_t took = ThreadMilliseconds() - started;
    if (calendar)
        Check(took <= kMaxCalendarMilliseconds + 1000, "a calendar is read within its time limit",
              QStringLiteral("%1 ms").arg(took));

    if (const QString *fault = std::get_if<QString>(&closed)) {
        CheckOneLine(*fault, "a fault is one line");
        Check(calendar || fault->startsWith(QStringLiteral("line ")), "a fault of the text form names its line",
              *fault);
        return 0;
    }
    const ClosedDates &dates = std::get<ClosedDates>(closed);
    CheckSpans(dates);
    if (calendar) {
        const std::vector<DateSpan> &spans = dates.Spans();
        Check(spans.empty() || (spans.front().first >= horizon.first && spans.back().last <= horizon.last),
              "a calendar's dates lie within the horizon", ClosedDatesText(dates));
        Check(spans.size() <= static_cast<std::size_t>(kMaxCalendarOccurrences),
              "a calendar makes no more closed spans than its occurrences may be", QString::number(spans.size()));
    }
    return 0;
}
