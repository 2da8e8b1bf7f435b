// SPDX-License-Identifier: Apache-2.0
// The schedule's parts read from and written to their texts, and the set of closed dates.
#include "engine/schedule/Schedule.h"

#include "engine/program/Language.h"

#include "engine/format/IsoStamp.h"
#include "engine/time/IsoReading.h"
#include "engine/time/WholeSeconds.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace horalog {

namespace {

// Indexed by weekday with Monday as 0, the same index WeekDays and WeekHours use. WeekdayOf reads
// this table and DaysListText writes from it, so a name changed here changes both ways at once.
constexpr const char *kShortNames[kDaysPerWeek] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
constexpr const char *kNames[kDaysPerWeek] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                              "Friday", "Saturday", "Sunday"};

// The forms ParseDays takes, as its fault lists them; a form added to or dropped from the parser
// has to be changed here too.
QString DaysAccepted() {
    return translate("Schedule", "mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, or seven 0/1 from "
                                 "Monday to Sunday (1111100)");
}

QString HoursAccepted() {
    return translate("Schedule", "HH:MM-HH:MM[,HH:MM-HH:MM...] from 00:00 to 24:00 for every working day "
                                 "(09:00-12:00,13:00-17:30), or groups DAYS HH:MM-HH:MM[,...] joined by ; "
                                 "(mon-thu 09:00-17:00; fri 09:00-13:00)");
}

QString ClosedAccepted() { return translate("Schedule", "yyyy-mm-dd or yyyy-mm-dd..yyyy-mm-dd joined by commas"); }

// The text as a fault quotes it: in single quotes, on one line. A command-line argument may
// hold a line break, which is shown as \r or \n.
QString Quoted(QStringView text) {
    QString quoted = u'\'' + text.toString() + u'\'';
    return quoted.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
}

// The weekday of a three-letter name in any case, or -1.
int WeekdayOf(QStringView name) {
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (name.compare(QLatin1StringView(kShortNames[weekday]), Qt::CaseInsensitive) == 0)
            return weekday;
    }
    return -1;
}

// A plain function, so that std::find_if can take it. It counts tabs and other Unicode spaces as
// blanks, as trimmed() does.
bool IsBlank(QChar c) { return c.isSpace(); }

// The minutes of HH:MM from 00:00 to 24:00, or -1; an hour below 10 may have one digit (9:00).
int MinutesOf(QStringView text) {
    // 9:00 is padded to 09:00 and read again; the padded text has five characters, so this
    // recurses once at most.
    if (text.size() == 4)
        return MinutesOf(u'0' + text.toString());
    if (text.size() != 5 || text[2] != u':')
        return -1;
    // Compared with the ASCII digits, because the sums below subtract u'0' and would go wrong on
    // the digits of other scripts.
    for (const qsizetype i : {0, 1, 3, 4}) {
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
    }
    const int hour = (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
    const int minute = (text[3].unicode() - u'0') * 10 + (text[4].unicode() - u'0');
    // 24:00 passes and gives 1440, so that a range can end with its day; ParseRanges refuses it as
    // a start.
    if (minute > 59 || hour > 24 || (hour == 24 && minute != 0))
        return -1;
    return hour * 60 + minute;
}

// The inverse of MinutesOf, always with two digits for the hour: 545 gives 09:05, and 1440 gives
// 24:00.
QString MinutesText(int minutes) {
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString RangeText(const DailyRange &range) { return MinutesText(range.start) + u'-' + MinutesText(range.end); }

// HH:MM-HH:MM[,HH:MM-HH:MM...], in the order of their starts; a fault ends with accepted.
Parsed<std::vector<DailyRange>> ParseRanges(QStringView text, const QString &accepted) {
    // Empty text still splits into one empty item, so it is a fault here, as is a comma at the
    // end. Callers that allow no ranges must test for empty text first.
    std::vector<DailyRange> ranges;
    for (QStringView item : text.split(u',')) {
        item = item.trimmed();
        const qsizetype dash = item.indexOf(u'-');
        // A missing dash gives -1 like an unreadable time, so both end in the same fault. A second
        // dash stays in the right half, where MinutesOf refuses it.
        const int start = dash < 0 ? -1 : MinutesOf(item.left(dash).trimmed());
        const int end = dash < 0 ? -1 : MinutesOf(item.mid(dash + 1).trimmed());
        // Both texts go into one arg call, which fills the places in a single pass, so a %2 typed
        // by the user is not taken for a place to fill.
        if (start < 0 || end < 0)
            return translate("Schedule", "%1 is not a range of hours; give %2").arg(Quoted(item), accepted);
        if (start == kMinutesPerDay)
            return translate("Schedule", "%1 starts at 24:00; a range starts from 00:00 to 23:59").arg(Quoted(item));
        // An end before its start is kept as it is, as a range past midnight: 22:00-06:00 is
        // stored as {1320, 360}.
        ranges.push_back({start, end});
    }
    // The overlap checks compare only neighbours and rely on this order. It also makes two days
    // equal in HoursText when their ranges were merely typed in a different order.
    std::sort(ranges.begin(), ranges.end(), [](const DailyRange &a, const DailyRange &b) { return a.start < b.start; });
    return ranges;
}

} // namespace

// Gives the ranges sorted but not checked for overlaps; ParseHours and ParseDayRanges make that
// check themselves.
Parsed<std::vector<DailyRange>> ParseRanges(QStringView text) { return ParseRanges(text, HoursAccepted()); }

namespace {

// Ranges that share time, on one weekday or where a range past midnight runs into the next
// weekday's first: empty when there are none.
QString OverlapFault(const WeekHours &hours) {
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        const std::vector<DailyRange> &day = hours[weekday];
        // Neighbours are enough because the starts are sorted: a range that reaches past any later
        // start also reaches past the next one. Ranges that only touch are allowed, so
        // 09:00-12:00,12:00-13:00 passes, as 720 is not greater than 720.
        for (std::size_t i = 1; i < day.size(); ++i) {
            if (day[i - 1].EndFromItsDay() > day[i].start)
                return translate("Schedule", "%1 and %2 overlap on %3; give ranges that do not")
                    .arg(RangeText(day[i - 1]), RangeText(day[i]), WeekdayName(weekday));
        }
        // Sunday (6) is followed by Monday (0), so the week is checked as a ring.
        const int nextWeekday = (weekday + 1) % kDaysPerWeek;
        // The end less 1440 is the end on the next day's clock. 22:00-06:00 ends at 1800, so 360
        // there: a next day that starts at 05:00 (300) overlaps, one that starts at 06:00 only
        // touches. The first range has the earliest start, so no other needs a look.
        const std::vector<DailyRange> &next = hours[nextWeekday];
        // Only the last range of a day can run past midnight: it ends after every start.
        if (!day.empty() && !next.empty() && day.back().EndFromItsDay() - kMinutesPerDay > next.front().start)
            return translate("Schedule", "%1's %2 runs into %3's %4; give ranges that do not overlap")
                .arg(WeekdayName(weekday), RangeText(day.back()), WeekdayName(nextWeekday), RangeText(next.front()));
    }
    return QString();
}

// A date or a range of dates, or nullopt.
std::optional<DateSpan> SpanOf(QStringView text) {
    // A single date serves as both ends of its span.
    const qsizetype dots = text.indexOf(QStringLiteral(".."));
    const QStringView firstText = dots < 0 ? text : text.left(dots).trimmed();
    const QStringView lastText = dots < 0 ? text : text.mid(dots + 2).trimmed();
    // Ten characters is the length of yyyy-mm-dd, so a date followed by a time of day is refused
    // before ParseIsoStamp sees it.
    const std::optional<std::int64_t> first = firstText.size() == 10 ? ParseIsoStamp(firstText) : std::nullopt;
    const std::optional<std::int64_t> last = lastText.size() == 10 ? ParseIsoStamp(lastText) : std::nullopt;
    if (!first || !last)
        return std::nullopt;
    // The order of the two dates is not checked here; ParseClosedDates refuses a span that ends
    // before it starts.
    return DateSpan{DayOfSeconds(*first), DayOfSeconds(*last)};
}

QString SpanText(const DateSpan &span) {
    // Widened before the product, since the seconds of present-day dates do not fit in 32 bits:
    // 45000 days are 3888000000 seconds.
    const QString first = IsoStampText(std::int64_t{span.first} * kSecondsPerDay);
    if (span.first == span.last)
        return first;
    return first + QStringLiteral("..") + IsoStampText(std::int64_t{span.last} * kSecondsPerDay);
}

// The weekdays as ParseDays reads them: runs of neighbours in Monday's order joined by commas.
QString DaysListText(const WeekDays &days) {
    // Runs do not wrap past Sunday: Saturday, Sunday and Monday give mon,sat-sun, which ParseDays
    // reads as the same set. No weekday at all gives empty text, which ParseDays refuses, so
    // HoursText calls this with at least one set.
    QStringList runs;
    for (int weekday = 0; weekday < kDaysPerWeek;) {
        if (!days[weekday]) {
            ++weekday;
            continue;
        }
        int last = weekday;
        while (last + 1 < kDaysPerWeek && days[last + 1])
            ++last;
        QString run = QLatin1StringView(kShortNames[weekday]);
        if (last > weekday)
            run += u'-' + QLatin1StringView(kShortNames[last]);
        runs << run;
        weekday = last + 1;
    }
    return runs.join(u',');
}

} // namespace

// The weekday must be from 0 to 6; it is not checked.
QString WeekdayName(int weekday) { return QLatin1StringView(kNames[weekday]); }

// Only the default end is held to kMaxDayNumber; a last day that is given is taken as it stands.
DateSpan CalendarHorizon(std::int32_t firstDay, std::optional<std::int32_t> lastDay) {
    return {firstDay, lastDay.value_or(std::min(kMaxDayNumber, firstDay + kDefaultHorizonDays))};
}

// The times of day are dropped, so an end at noon still takes in its whole day.
DateSpan CalendarHorizon(TDateTime start, std::optional<TDateTime> until) {
    return CalendarHorizon(DayOfSeconds(StampSeconds(start)),
                           until ? std::optional(DayOfSeconds(StampSeconds(*until))) : std::nullopt);
}

// Leaves spans_ sorted, with at least one open day between neighbours, which FirstOpenAfterSpans
// relies on. Spans that overlap or follow directly are joined: days 3 to 5 and 6 to 8 become 3 to
// 8. Each span given must have its first day no later than its last.
ClosedDates::ClosedDates(std::vector<DateSpan> spans) {
    std::sort(spans.begin(), spans.end(), [](const DateSpan &a, const DateSpan &b) { return a.first < b.first; });
    for (const DateSpan &span : spans) {
        // Compared in 64 bits, so that adding 1 cannot overflow at the greatest day. The larger
        // end is kept because a span may lie inside the one before it: 1 to 10 followed by 3 to 5
        // stays 1 to 10.
        if (!spans_.empty() && std::int64_t{span.first} <= std::int64_t{spans_.back().last} + 1)
            spans_.back().last = std::max(spans_.back().last, span.last);
        else
            spans_.push_back(span);
    }
}

// Works on a copy and builds the set anew, which sorts and joins the spans again; adding a set to
// itself is harmless.
void ClosedDates::Add(const ClosedDates &other) {
    std::vector<DateSpan> spans = spans_;
    spans.insert(spans.end(), other.spans_.begin(), other.spans_.end());
    *this = ClosedDates(std::move(spans));
}

bool ClosedDates::Contains(std::int32_t day) const { return FirstOpenFrom(day) != day; }

// The search goes by the spans' ends, which ascend as their starts do because the spans are
// disjoint. One step past the span is enough, since joined spans leave the day after each one
// open: with 3 to 8 closed, day 5 gives 9 and day 2 gives itself.
std::int32_t ClosedDates::FirstOpenAfterSpans(std::int32_t day) const {
    // The first span that ends on or after day holds it, if it has started by then.
    const auto span = std::lower_bound(spans_.begin(), spans_.end(), day,
                                       [](const DateSpan &s, std::int32_t d) { return s.last < d; });
    return span != spans_.end() && span->first <= day ? span->last + 1 : day;
}

Parsed<WeekDays> ParseDays(QStringView text) {
    text = text.trimmed();
    WeekDays days{};
    // The length alone does not tell a mask, as mon-fri has seven characters too. The mask 0000000
    // is accepted here; ParseHours refuses it for its groups.
    if (text.size() == kDaysPerWeek &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'0' || c == u'1'; })) {
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
            days[weekday] = text[weekday] == u'1';
        return days;
    }
    if (text.compare(QLatin1StringView("all"), Qt::CaseInsensitive) == 0) {
        days.fill(true);
        return days;
    }
    for (const QStringView item : text.split(u',')) {
        const QStringList ends = item.trimmed().toString().split(u'-');
        // More than two parts, as in mon-tue-wed, give -1 and so the fault. A single name is a
        // range from itself to itself.
        const int first = ends.size() <= 2 ? WeekdayOf(ends.front().trimmed()) : -1;
        const int last = ends.size() == 2 ? WeekdayOf(ends.back().trimmed()) : first;
        if (first < 0 || last < 0)
            return translate("Schedule", "%1 is not a set of weekdays; give %2").arg(Quoted(text), DaysAccepted());
        // A range may wrap the week: fri-mon is Friday to Monday.
        for (int weekday = first;; weekday = (weekday + 1) % kDaysPerWeek) {
            // Set before the test for the end, so that mon-mon is Monday alone and sun-thu goes 6,
            // 0, 1, 2, 3.
            days[weekday] = true;
            if (weekday == last)
                break;
        }
    }
    return days;
}

// Unlike the list of names, the mask can also write a set with no weekday, and ParseDays reads it
// back.
QString DaysMaskText(const WeekDays &days) {
    QString mask;
    for (const bool working : days)
        mask += working ? u'1' : u'0';
    return mask;
}

Parsed<WeekHours> ParseHours(QStringView text) {
    text = text.trimmed();
    WeekHours hours;
    const QList<QStringView> groups = text.split(u';');
    // Ranges alone when the first word is a range (or there is only one word).
    const QStringView firstWord =
        text.left(std::distance(text.begin(), std::find_if(text.begin(), text.end(), IsBlank)));
    // Looking for a colon in the first word lets ranges hold blanks, as in 09:00-12:00,
    // 13:00-17:30. Empty text and a lone word such as mon-fri also come here and get the fault of
    // ParseRanges.
    if (groups.size() == 1 && (firstWord.size() == text.size() || firstWord.contains(u':'))) {
        Parsed<std::vector<DailyRange>> ranges = ParseRanges(text, HoursAccepted());
        if (const QString *fault = std::get_if<QString>(&ranges))
            return *fault;
        // Each of the seven weekdays gets the ranges, the weekend included, because this form says
        // nothing of which days are worked.
        hours.fill(std::get<std::vector<DailyRange>>(ranges));
    } else {
        WeekDays named{};
        for (QStringView group : groups) {
            group = group.trimmed();
            // The weekdays end at the first blank, so their list cannot hold one: mon, wed
            // 09:00-17:00 is cut after the comma and refused. An empty group, as a semicolon at
            // the end leaves, has no blank and is a fault.
            const qsizetype blank = std::distance(group.begin(), std::find_if(group.begin(), group.end(), IsBlank));
            if (blank == group.size())
                return translate("Schedule", "%1 is not a range of hours nor DAYS and ranges; give %2")
                    .arg(Quoted(group), HoursAccepted());
            const Parsed<WeekDays> days = ParseDays(group.left(blank));
            if (const QString *fault = std::get_if<QString>(&days))
                return *fault;
            // The mask 0000000 names no weekday: hours given to none could not be written back.
            const WeekDays &groupDays = std::get<WeekDays>(days);
            if (std::none_of(groupDays.begin(), groupDays.end(), [](bool day) { return day; }))
                return translate("Schedule", "%1 names no weekday; give each group of hours its weekdays")
                    .arg(Quoted(group.left(blank)));
            const Parsed<std::vector<DailyRange>> ranges = ParseRanges(group.mid(blank).trimmed(), HoursAccepted());
            if (const QString *fault = std::get_if<QString>(&ranges))
                return *fault;
            for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
                if (!groupDays[weekday])
                    continue;
                // A second naming is refused rather than joined or written over, even when the
                // hours would not overlap: mon-wed 09:00-12:00; wed 13:00-17:00 is a fault.
                // Weekdays that no group names keep an empty list.
                if (named[weekday])
                    return translate("Schedule", "%1 is named in two groups; give each weekday's hours once")
                        .arg(WeekdayName(weekday));
                named[weekday] = true;
                hours[weekday] = std::get<std::vector<DailyRange>>(ranges);
            }
        }
    }
    // Checked once the whole week is filled, since a range past midnight may run into a weekday
    // that another group sets.
    if (const QString fault = OverlapFault(hours); !fault.isEmpty())
        return fault;
    return hours;
}

QString RangesText(const std::vector<DailyRange> &ranges) {
    QStringList texts;
    for (const DailyRange &range : ranges)
        texts << RangeText(range);
    return texts.join(u',');
}

// Blank text means a day without hours here, while ParseHours takes it as a fault.
Parsed<std::vector<DailyRange>> ParseDayRanges(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return std::vector<DailyRange>();
    const QString accepted = translate("Schedule", "from-to as 09:00-17:00, several joined by commas "
                                                   "(09:00-12:00,13:00-17:30)");
    if (text.contains(u';'))
        return translate("Schedule", "%1 is not a range of hours; give %2").arg(Quoted(text), accepted);
    Parsed<std::vector<DailyRange>> ranges = ParseRanges(text, accepted);
    if (const QString *fault = std::get_if<QString>(&ranges))
        return *fault;
    const std::vector<DailyRange> &day = std::get<std::vector<DailyRange>>(ranges);
    // Only overlaps within the day can be seen here; a range past midnight is not held against the
    // next day's hours.
    for (std::size_t i = 1; i < day.size(); ++i) {
        if (day[i - 1].EndFromItsDay() > day[i].start)
            return translate("Schedule", "%1 and %2 overlap; give ranges that do not")
                .arg(RangeText(day[i - 1]), RangeText(day[i]));
    }
    return ranges;
}

QString HoursText(const WeekHours &hours) {
    // The short form, without weekdays, needs all seven days to be equal; one day without hours
    // already leads to groups.
    if (std::all_of(hours.begin(), hours.end(), [&](const auto &day) { return day == hours.front(); }))
        return RangesText(hours.front());
    QStringList groups;
    WeekDays written{};
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        // Weekdays without hours are left out, which ParseHours reads back as empty. Those already
        // written are skipped because it refuses a weekday named twice.
        if (written[weekday] || hours[weekday].empty())
            continue;
        WeekDays same{};
        // Starting at weekday misses nothing: an earlier day with the same hours would have taken
        // this one into its group.
        for (int other = weekday; other < kDaysPerWeek; ++other) {
            if (hours[other] == hours[weekday])
                same[other] = written[other] = true;
        }
        // DaysListText puts no blanks in its list, which this text needs, as ParseHours cuts the
        // weekdays off at the first blank.
        groups << DaysListText(same) + u' ' + RangesText(hours[weekday]);
    }
    return groups.join(QStringLiteral("; "));
}

Parsed<ClosedDates> ParseClosedDates(QStringView text) {
    text = text.trimmed();
    std::vector<DateSpan> spans;
    // Blank text is an empty set, but an empty item between commas is a fault.
    // ParseClosedDatesLines relies on the former for blank lines and lines with only a remark.
    if (text.isEmpty())
        return ClosedDates();
    for (QStringView item : text.split(u',')) {
        item = item.trimmed();
        const std::optional<DateSpan> span = SpanOf(item);
        if (!span)
            return translate("Schedule", "%1 is not a date nor a range of dates; give %2")
                .arg(Quoted(item), ClosedAccepted());
        if (span->last < span->first)
            return translate("Schedule", "%1 ends before it starts; give the earlier date first").arg(Quoted(item));
        spans.push_back(*span);
    }
    return ClosedDates(std::move(spans));
}

Parsed<ClosedDates> ParseClosedDatesLines(QStringView text) {
    std::vector<DateSpan> spans;
    qsizetype lineNumber = 0;
    // After a last line without a line break, from lands one past the size, so the test must be
    // less than. A break at the very end starts no further line.
    for (qsizetype from = 0; from < text.size();) {
        ++lineNumber;
        qsizetype end = from;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        QStringView line = text.mid(from, end - from);
        // CR LF ends one line, as do a lone CR and a lone LF.
        from = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
            line.truncate(hash);
        const Parsed<ClosedDates> dates = ParseClosedDates(line);
        // The number is filled in before the fault, so that a %1 or %2 quoted from the line is not
        // taken for a place to fill.
        if (const QString *fault = std::get_if<QString>(&dates))
            return translate("Schedule", "line %1: %2").arg(lineNumber).arg(*fault);
        const std::vector<DateSpan> &lineSpans = std::get<ClosedDates>(dates).Spans();
        // Gathered from all lines and joined once at the end, so neighbouring dates on separate
        // lines become one span.
        spans.insert(spans.end(), lineSpans.begin(), lineSpans.end());
    }
    return ClosedDates(std::move(spans));
}

// Writes the joined spans, not the text they came from: 2024-01-01,2024-01-02 comes back as
// 2024-01-01..2024-01-02.
QString ClosedDatesText(const ClosedDates &closed) {
    QStringList texts;
    for (const DateSpan &span : closed.Spans())
        texts << SpanText(span);
    return texts.join(u',');
}

Parsed<TDateTime> ParseUntil(QStringView text) {
    // The start's reader, so that an end takes every form a start does.
    const std::optional<IsoStampRead> read = ReadIsoStampAndOffset(text.trimmed());
    if (!read)
        return translate("Schedule", "%1 is not a date nor a stamp; give %2").arg(Quoted(text), IsoStampForms());
    // Counted from its seconds, so that before 1899 too the time of day counts forward.
    return StampFromSeconds(read->seconds);
}

// Goes through whole seconds, the unit from which ParseUntil makes the value.
QString UntilText(TDateTime until) { return IsoStampText(StampSeconds(until)); }

} // namespace horalog
