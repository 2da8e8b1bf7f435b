// SPDX-License-Identifier: Apache-2.0
// Closed dates read from files: the text form, iCalendar events and their recurrences through
// libical, and what hostile files cost (a rule with no end, a rule libical would search for
// ever, a file too large, special files): a clear message, quickly, never a hang.
#include "HostileFiles.h"
#include "ical/CalendarModule.h"
#include "ical/ICalendar.h"
#include "engine/program/Version.h"
#include "engine/io/TextCodec.h"
#include "engine/time/WholeSeconds.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace horalog;

namespace {

// Builds small calendars and date lists, reads them, and compares each outcome with one expected
// string. Event wraps lines in a VEVENT, Calendar wraps events in a VCALENDAR, and Dates turns
// either dates or a fault into text, so that one comparison serves both. The first tests hand
// bytes straight to ParseICalendarClosedDates, the fixture's tests go through real files in a
// temporary directory, and the last one goes through the loaded calendar module. Day dereferences
// what EncodeDate returns without a check, so it must be given a date that exists.
std::int32_t Day(int year, int month, int day) { return *EncodeDate(year, month, day); }

// 2050 to 2052, both whole years.
const DateSpan kHorizon{Day(2050, 1, 1), Day(2052, 12, 31)};

// The dates as ClosedDatesText writes them, or the fault.
std::string Dates(const Parsed<ClosedDates> &closed) {
    // The prefix keeps a fault apart from a list of dates, so a case that expects dates cannot
    // pass on a fault, nor the other way round.
    if (const QString *fault = std::get_if<QString>(&closed))
        return "fault: " + fault->toStdString();
    return ClosedDatesText(std::get<ClosedDates>(closed)).toStdString();
}

// A calendar of the given events, with CR LF line ends as RFC 5545 writes them.
QByteArray Calendar(const QByteArray &events) {
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//test//EN\n" + events + "END:VCALENDAR\n";
    // The replacement comes last so that it covers the events' lines as well. Callers therefore
    // write bare line feeds; a CR LF already in the events would come out as CR CR LF.
    return text.replace("\n", "\r\n");
}

// The given lines must end with a line feed, or END:VEVENT would run on from the last of them.
// Events joined into one calendar share the UID x, and the tests that join them need each one
// followed all the same.
QByteArray Event(const QByteArray &lines) { return "BEGIN:VEVENT\nUID:x\n" + lines + "END:VEVENT\n"; }

// Two cases worth tracing: COUNT=3 on day 15 makes 15 January, 15 February and 15 March; EXDATE
// takes February away, and the start, 1 January, is added though the rule does not make it. The
// event from 2049-12-31 with DTEND 2050-01-03 covers three dates, of which the horizon keeps 1 and
// 2 January.
TEST(ICalendarClosedDates, EventsCloseTheDatesTheyCover) {
    const struct {
        QByteArray events;
        const char *dates;
        const char *why;
    } cases[] = {
        {Event("DTSTART;VALUE=DATE:20501225\nDTEND;VALUE=DATE:20501227\n"), "2050-12-25..2050-12-26",
         "an all-day event ends before its DTEND"},
        {Event("DTSTART;VALUE=DATE:20500501\n"), "2050-05-01", "an all-day event without an end is one day"},
        {Event("DTSTART;VALUE=DATE:20500501\nDURATION:P3D\n"), "2050-05-01..2050-05-03", "a duration of days"},
        {Event("DTSTART:20500301T090000\nDTEND:20500302T000000\n"), "2050-03-01",
         "a timed event that ends at midnight does not cover the next date"},
        {Event("DTSTART:20500301T220000\nDTEND:20500302T020000\n"), "2050-03-01..2050-03-02",
         "a timed event past midnight covers both dates"},
        {Event("DTSTART;TZID=Europe/Berlin:20500301T090000\nDTEND;TZID=Europe/Berlin:20500301T170000\n"), "2050-03-01",
         "times are taken as written, in the event's own zone"},
        {Event("DTSTART;VALUE=DATE:20401225\nRRULE:FREQ=YEARLY\n"), "2050-12-25,2051-12-25,2052-12-25",
         "a yearly rule without an end, within the horizon only"},
        {Event("DTSTART;VALUE=DATE:20500101\nRRULE:FREQ=MONTHLY;COUNT=3;BYMONTHDAY=15\nEXDATE;VALUE=DATE:20500215\n"),
         "2050-01-01,2050-01-15,2050-03-15",
         "the start closes its date; COUNT counts the days the rule makes, as libical counts them; EXDATE drops one"},
        {Event("DTSTART;VALUE=DATE:20500103\nRRULE:FREQ=WEEKLY;UNTIL=20500124;BYDAY=MO\nRDATE;VALUE=DATE:20500601\n"),
         "2050-01-03,2050-01-10,2050-01-17,2050-01-24,2050-06-01", "UNTIL, and RDATE adds a date"},
        {Event("DTSTART;VALUE=DATE:20491231\nDTEND;VALUE=DATE:20500103\n") +
             Event("DTSTART;VALUE=DATE:20521231\nDTEND;VALUE=DATE:20530102\n"),
         "2050-01-01..2050-01-02,2052-12-31", "events that cross the horizon's ends are cut at them"},
        {Event("DTSTART;VALUE=DATE:20500704\nSTATUS:CANCELLED\n"), "", "a cancelled event closes nothing"},
        {Event("DTSTART;VALUE=DATE:20500101\nRRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30\n"), "2050-01-01",
         "a rule no day matches: only its start, and no search beyond the horizon"},
    };
    // EXPECT rather than ASSERT, so that one failing case does not hide those after it; the reason
    // printed tells which case failed.
    for (const auto &c : cases)
        EXPECT_EQ(Dates(ParseICalendarClosedDates(Calendar(c.events), kHorizon)), c.dates) << c.why;
}

// The expected messages are compared in full, so a change of wording in the parser has to be made
// here too. The hourly rule also matches no day, since February has no 30th: it must be refused
// for its frequency, not searched.
TEST(ICalendarClosedDates, RefusedWithTheReason) {
    const struct {
        QByteArray text;
        const char *message;
    } cases[] = {
        {"BEGIN:VEVENT\r\nEND:VEVENT\r\n", "fault: it is not an iCalendar file that can be read"},
        {Calendar(Event("SUMMARY:no start\n")), "fault: an event has no start date (DTSTART) within years 1 to 9999"},
        {Calendar(Event("DTSTART:20500101T000000\nRRULE:FREQ=HOURLY;BYMONTH=2;BYMONTHDAY=30\n")),
         "fault: an event repeats more often than daily, or by a rule that cannot be read; closed dates take daily, "
         "weekly, monthly and yearly rules"},
        {Calendar(Event("DTSTART:20500101T000000\nRRULE:FREQ=SECONDLY\n")),
         "fault: an event repeats more often than daily, or by a rule that cannot be read; closed dates take daily, "
         "weekly, monthly and yearly rules"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Dates(ParseICalendarClosedDates(c.text, kHorizon)), c.message) << c.text.toStdString();
}

// Three separate limits are tried: days followed, closed dates made, and time spent. Each calendar
// is sized to pass one of them while staying under those checked by a plain count. The daily COUNT
// rule, for example, runs from the year 1000 to 2052, about 384,000 days, so its start alone takes
// it over 300000.
TEST(ICalendarClosedDates, HostileRulesCostLittle) {
    // A daily rule without an end closes every day of the horizon, ten years by default.
    const DateSpan tenYears = CalendarHorizon(Day(2050, 1, 1), std::nullopt);
    // Ten years hold 3650 days and the leap days of 2052 and 2056, so 3652 days lead to 2060-01-01
    // and the 3653rd to 2060-01-02.
    EXPECT_EQ(tenYears.last, Day(2060, 1, 2)) << "3653 days on";
    // The start in 1900 does not trip the limit on days: up to 2060 it is about 58,400 days, well
    // under 300000. The dates before the horizon are dropped and the rest join into one range.
    EXPECT_EQ(
        Dates(ParseICalendarClosedDates(Calendar(Event("DTSTART;VALUE=DATE:19000101\nRRULE:FREQ=DAILY\n")), tenYears)),
        "2050-01-01..2060-01-02");
    // Ten yearly rules without an end over a century would be followed over 365,250 days.
    QByteArray yearly;
    // Ten are needed because the limit is on the events together: one such rule is followed over
    // about 36,500 days, which alone would be accepted.
    for (int i = 0; i < 10; ++i)
        yearly += Event("DTSTART;VALUE=DATE:20500101\nRRULE:FREQ=YEARLY\n");
    EXPECT_EQ(Dates(ParseICalendarClosedDates(Calendar(yearly), CalendarHorizon(Day(2050, 1, 1), Day(2149, 12, 31)))),
              "fault: its repeating events would be followed over more than 300000 days up to 2149-12-31; give "
              "them an end (UNTIL or COUNT)");
    // A COUNT is followed from the rule's start, however far before the horizon.
    EXPECT_EQ(Dates(ParseICalendarClosedDates(
                  Calendar(Event("DTSTART;VALUE=DATE:10000101\nRRULE:FREQ=DAILY;COUNT=2000000000\n")), kHorizon)),
              "fault: its repeating events would be followed over more than 300000 days up to 2052-12-31; give "
              "them an end (UNTIL or COUNT)");
    // Rules that make many occurrences a day: 20 rules of 24 a day over ten years would make 1,753,440.
    QByteArray hourly;
    // One of these rules makes 24 times 3653, or 87,672, which is under 100000, so the count has
    // to run across events. It also has to count repeats, as all the rules close the same 3653
    // dates. Days followed come to 20 times 3653, or 73,060, so the limit on days is not what
    // stops them.
    for (int i = 0; i < 20; ++i)
        hourly += Event("DTSTART:20500101T000000\nRRULE:FREQ=DAILY;BYHOUR=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,"
                        "17,18,19,20,21,22,23\n");
    EXPECT_EQ(Dates(ParseICalendarClosedDates(Calendar(hourly), tenYears)),
              "fault: its events make more than 100000 closed dates up to 2060-01-02");
    // Rules that no day matches and that libical searches for a long while, whatever the
    // horizon: stopped by the time limit.
    QByteArray april31;
    // A hundred rules over the 1096 days of the horizon are 109,600 days, under the limit on days,
    // and they make next to no dates. Neither count can stop them, which leaves the clock.
    for (int i = 0; i < 100; ++i)
        april31 += Event("DTSTART;VALUE=DATE:20500101\nRRULE:FREQ=MONTHLY;BYMONTH=4;BYMONTHDAY=31\n");
    // This rests on real time: libical must need more than 2 seconds for the hundred rules
    // together, or the expected fault does not come.
    EXPECT_EQ(Dates(ParseICalendarClosedDates(Calendar(april31), kHorizon)),
              "fault: its repeating events take more than 2 seconds to follow; give them an end (UNTIL or COUNT), or "
              "rules that days match");
}

// Each test gets a fixture of its own and so a new directory; file names need to differ only
// within one test.
class ClosedDatesFile : public ::testing::Test {
protected:
    // Returns the full path because the faults quote it. The file is closed, and its bytes
    // flushed, when the QFile goes out of scope, so a reader called with the result finds it
    // complete.
    QString Write(const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        // ASSERT_TRUE cannot stand here: it returns without a value, which a function returning
        // QString does not allow.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(ClosedDatesFile, TextOrCalendarByItsFirstLine) {
    // The dates stand out of order in the file and come back sorted, and the line starting with #
    // adds nothing.
    EXPECT_EQ(Dates(ReadClosedDatesFile(Write("holidays.txt", "# 2050\n2050-12-25..2050-12-26\n2050-01-01\n"), kHorizon,
                                        ParseICalendar)),
              "2050-01-01,2050-12-25..2050-12-26");
    EXPECT_EQ(Dates(ReadClosedDatesFile(
                  Write("holidays.ics", "\xEF\xBB\xBF" + Calendar(Event("DTSTART;VALUE=DATE:20500501\n"))), kHorizon,
                  ParseICalendar)),
              "2050-05-01")
        << "a calendar behind a byte order mark";
    const QString bad = Write("bad.txt", "2050-12-25\n2050-12-32\n");
    EXPECT_EQ(Dates(ReadClosedDatesFile(bad, kHorizon, ParseICalendar)),
              "fault: '" + bad.toStdString() +
                  "': line 2: '2050-12-32' is not a date nor a range of dates; give yyyy-mm-dd or "
                  "yyyy-mm-dd..yyyy-mm-dd joined by commas");
}

// Files in each encoding a user's editor saves: both forms read the same dates, and a fault
// quotes the line as it was written.
TEST_F(ClosedDatesFile, EveryEncodingOfTheFileIsRead) {
    // Takes UTF-8, so that the cases can share one source text, and puts the byte order mark of
    // the chosen encoding first.
    const auto utf16 = [](const QByteArray &utf8, TextEncoding encoding) {
        return Utf16Bom(encoding).toByteArray() + Utf16Bytes(QString::fromUtf8(utf8), encoding);
    };
    // The line ends are mixed on purpose of the case: the range ends with CR LF, the other lines
    // with a bare line feed.
    const QByteArray text = "# Weihnachtsfeiertage \xC3\xBC\n2050-12-25..2050-12-26\r\n2050-01-01\n";
    const QByteArray calendar = Calendar(Event("SUMMARY:F\xC3\xAAte\nDTSTART;VALUE=DATE:20500501\n"));
    // The last case has no byte order mark, and its byte EA before a plain letter is not valid
    // UTF-8, so it is read only if the decoding falls back to a single-byte encoding.
    const struct {
        const char *name;
        QByteArray bytes;
        const char *dates;
    } cases[] = {
        {"text.txt", text, "2050-01-01,2050-12-25..2050-12-26"},
        {"text-le.txt", utf16(text, TextEncoding::Utf16Le), "2050-01-01,2050-12-25..2050-12-26"},
        {"text-be.txt", utf16(text, TextEncoding::Utf16Be), "2050-01-01,2050-12-25..2050-12-26"},
        {"text-bom.txt", "\xEF\xBB\xBF" + text, "2050-01-01,2050-12-25..2050-12-26"},
        {"calendar-le.ics", utf16(calendar, TextEncoding::Utf16Le), "2050-05-01"},
        {"calendar-be.ics", utf16(calendar, TextEncoding::Utf16Be), "2050-05-01"},
        {"calendar-1252.ics", Calendar(Event("SUMMARY:F\xEAte\nDTSTART;VALUE=DATE:20500501\n")), "2050-05-01"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Dates(ReadClosedDatesFile(Write(c.name, c.bytes), kHorizon, ParseICalendar)), c.dates) << c.name;
        // Reads the same file again through the call that returns a ClosedDatesImport, to hold
        // both ways of reading to the same dates.
        const Parsed<ClosedDatesImport> import =
            ReadClosedDatesImport(dir.filePath(QString::fromLatin1(c.name)), kHorizon, ParseICalendar);
        // Stops here on a fault, since std::get on the other alternative would throw.
        ASSERT_TRUE(std::holds_alternative<ClosedDatesImport>(import)) << c.name;
        EXPECT_EQ(ClosedDatesText(std::get<ClosedDatesImport>(import).dates).toStdString(), c.dates) << c.name;
    }
    // The same bad line in three encodings. The single byte E9 and the UTF-16 forms must all be
    // quoted as the UTF-8 pair C3 A9, which is what the one expected message below holds.
    const struct {
        const char *name;
        QByteArray bytes;
    } bad[] = {
        {"bad-le.txt", utf16("2050-12-25\n2050-12-2\xC3\xA9\n", TextEncoding::Utf16Le)},
        {"bad-be.txt", utf16("2050-12-25\n2050-12-2\xC3\xA9\n", TextEncoding::Utf16Be)},
        {"bad-1252.txt", "2050-12-25\n2050-12-2\xE9\n"},
    };
    for (const auto &c : bad) {
        const QString path = Write(c.name, c.bytes);
        EXPECT_EQ(Dates(ReadClosedDatesFile(path, kHorizon, ParseICalendar)),
                  "fault: '" + path.toStdString() +
                      "': line 2: '2050-12-2\xC3\xA9' is not a date nor a range of dates; give yyyy-mm-dd or "
                      "yyyy-mm-dd..yyyy-mm-dd joined by commas")
            << c.name;
    }
}

TEST_F(ClosedDatesFile, WhatIsNoFileOfDatesIsRefusedUnread) {
    const QString missing = dir.filePath(QStringLiteral("missing.ics"));
    EXPECT_EQ(Dates(ReadClosedDatesFile(missing, kHorizon, ParseICalendar)),
              "fault: '" + missing.toStdString() + "': there is no such file");
    // A million events do not fit under the size limit.
    QByteArray events;
    // An event is 58 bytes here, so with the limit of 1048576 the loop ends after 18,079 events.
    // The calendar's own lines and the added carriage returns only make the file larger.
    while (events.size() <= kMaxClosedDatesFileSize)
        events += Event("DTSTART;VALUE=DATE:20500101\n");
    const QString large = Write("large.ics", Calendar(events));
    EXPECT_EQ(Dates(ReadClosedDatesFile(large, kHorizon, ParseICalendar)),
              "fault: '" + large.toStdString() + "': it holds more than 1048576 bytes");
    int number = 0;
    for (const test::SpecialFile &special : test::SpecialFiles(kMaxClosedDatesFileSize)) {
        // The number gives each special file a path of its own in the shared directory.
        const QString path = dir.filePath(QStringLiteral("special%1.ics").arg(++number));
        ASSERT_TRUE(special.make(path)) << special.name;
        // Set up before the read and asked after it, so that an opening during the read is
        // noticed.
        const test::FifoReleaser releaser(path);
        // The counter is a running total, so only the difference across the read says anything.
        const qint64 bytesRead = test::BytesReadSoFar();
        const std::string dates = Dates(ReadClosedDatesFile(path, kHorizon, ParseICalendar));
        // Position 0 makes rfind a test for a prefix: the rest of the message differs with the
        // kind of file.
        EXPECT_EQ(dates.rfind("fault: '" + path.toStdString() + "': it ", 0), 0u) << special.name << ": " << dates;
        // The counter's own reading of /proc takes a few hundred bytes; /dev/zero would give far more.
        EXPECT_LT(test::BytesReadSoFar() - bytesRead, 4096) << special.name << " was read";
        EXPECT_EQ(releaser.released(), 0) << special.name << " was opened for reading";
    }
}

// The window reads calendars through the calendar module: its entry hands its reader to a
// program of its own version alone, and that reader reads as the command line's does.
TEST(CalendarModule, HandsItsReaderToItsOwnVersionAlone) {
    QLibrary module(QStringLiteral(HORALOG_CALENDAR_MODULE_PATH));
    const auto entry = reinterpret_cast<CalendarModuleEntry>(module.resolve(kCalendarModuleEntry));
    // Must stop the test: resolve gives null when the library or the symbol is not found, and the
    // next line would call through it.
    ASSERT_NE(entry, nullptr) << module.errorString().toStdString();
    EXPECT_EQ(entry(nullptr), nullptr);
    EXPECT_EQ(entry("0.9"), nullptr);
    // A longer string that begins with the right version must be turned away too, so a comparison
    // of prefixes would fail here.
    EXPECT_EQ(entry((std::string(kVersion) + ".1").c_str()), nullptr);
    const CalendarReader reader = entry(kVersion);
    ASSERT_NE(reader, nullptr);
    // The reader takes decoded text, not the bytes of a file, so the decoding is done first.
    const QString yearly = DecodeFileText(Calendar(Event("DTSTART;VALUE=DATE:20500101\nRRULE:FREQ=YEARLY;COUNT=2\n")));
    const Parsed<ClosedDatesImport> read = reader(yearly, kHorizon);
    ASSERT_TRUE(std::holds_alternative<ClosedDatesImport>(read)) << Dates(DatesOf(read));
    EXPECT_EQ(ClosedDatesText(std::get<ClosedDatesImport>(read).dates).toStdString(), "2050-01-01,2051-01-01");
    // Set by the RRULE, even though COUNT=2 ends the repetition within the horizon.
    EXPECT_TRUE(std::get<ClosedDatesImport>(read).repeats);
    const QString noStart = DecodeFileText(Calendar(Event("SUMMARY:no start\n")));
    // The module's reader must give the same fault as the ParseICalendar linked into this test.
    // The next line pins the fault itself, as two equal but wrong answers would pass this one.
    EXPECT_EQ(Dates(DatesOf(reader(noStart, kHorizon))), Dates(DatesOf(ParseICalendar(noStart, kHorizon))));
    EXPECT_EQ(Dates(DatesOf(reader(noStart, kHorizon))).rfind("fault: an event has no start date", 0), 0u);
}

} // namespace
