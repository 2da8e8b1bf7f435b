// SPDX-License-Identifier: Apache-2.0
// horalog-cli's options: which values the parser takes and what it makes of them, which it
// refuses and with what message, and the help made from the same table.
#include "EngineSeams.h"
#include "Stamps.h"
#include "cli/CliOptions.h"
#include "engine/program/Version.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace horalog;
using namespace horalog::cli;

namespace {

// A stamp as the generator would reach it: the day plus the seconds as a gap is added.
TDateTime Stamp(int year, int month, int day, int seconds) {
    // The sum is formed in long double and rounded to TDateTime once, at the end; rounding the
    // seconds first could change the last bits and make an exact comparison fail. The seconds
    // count from midnight of the given day: 3600 + 22 * 60 + 10 = 4930 stands for 01:22:10, and
    // 86399 for 23:59:59.
    return static_cast<TDateTime>(static_cast<long double>(Day(year, month, day)) + SecondsToDays(seconds));
}

// The text must be a format that Compile accepts, since the result is dereferenced without a test
// and the fault is dropped. Formats that are to be refused belong in RefusedCases, where the
// parser itself reports them.
StrftimeFormat Strftime(const char *text) {
    QString fault;
    return *StrftimeFormat::Compile(QString::fromUtf8(text), fault);
}

// One row of arguments that must parse without a fault. The expected result is written as a
// difference: expect edits a default CliOptions, so a row names just the fields its arguments
// change.
struct AcceptedCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char *name;
    // The words after the program's name, split as a shell would hand them over. One element is
    // one argument, blanks included, so "- " reaches the parser as a single value.
    QStringList arguments;
    std::function<void(CliOptions &)> expect; // the change from the options of no argument
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A row has to set every field its arguments change, also the less obvious ones such
// as the flag beside the two hours of a window, because the test compares the options as a whole.
const std::vector<AcceptedCase> &AcceptedCases() {
    static const std::vector<AcceptedCase> cases = {
        {"Nothing", {}, [](CliOptions &) {}},
        {"CountZero", {"-n", "0"}, [](CliOptions &o) { o.count = 0; }},
        {"CountAttachedToShortName", {"-n5"}, [](CliOptions &o) { o.count = 5; }},
        {"CountLeadingZeros", {"--count", "007"}, [](CliOptions &o) { o.count = 7; }},
        {"CountLargest",
         {"--count=18446744073709551615"},
         [](CliOptions &o) { o.count = std::numeric_limits<std::uint64_t>::max(); }},
        {"CountGivenTwiceLaterWins", {"-n", "3", "--count", "4"}, [](CliOptions &o) { o.count = 4; }},
        {"SeedZero", {"--seed", "0"}, [](CliOptions &o) { o.seed = 0u; }},
        {"SeedLargest", {"--seed=4294967295"}, [](CliOptions &o) { o.seed = 4294967295u; }},
        {"StartDate", {"--start", "2050-01-01"}, [](CliOptions &o) { o.start = Day(2050, 1, 1); }},
        {"StartFirstDate", {"--start", "1900-01-01"}, [](CliOptions &o) { o.start = Day(1900, 1, 1); }},
        {"StartLeapDay", {"--start", "2000-02-29"}, [](CliOptions &o) { o.start = Day(2000, 2, 29); }},
        {"StartExactStamp",
         {"--start", "2050-01-03T01:22:10"},
         [](CliOptions &o) { o.start = Stamp(2050, 1, 3, 3600 + 22 * 60 + 10); }},
        {"StartLastSecond",
         {"--start=9999-12-31T23:59:59"},
         [](CliOptions &o) { o.start = Stamp(9999, 12, 31, 86399); }},
        {"StartWithoutSeconds",
         {"--start", "2024-03-01T10:00"},
         [](CliOptions &o) { o.start = Stamp(2024, 3, 1, 36000); }},
        {"StartBlankForT",
         {"--start", "2024-03-01 10:00:00"},
         [](CliOptions &o) { o.start = Stamp(2024, 3, 1, 36000); }},
        // date -Iseconds: the clock time as written, its zone ignored.
        {"StartWithZone",
         {"--start", "2024-03-01T12:16:24+02:00"},
         [](CliOptions &o) {
             // 12:16:24 is 12 * 3600 + 16 * 60 + 24 = 44184 seconds. The two hours of the zone are
             // not taken off, which would give 36984.
             o.start = Stamp(2024, 3, 1, 44184);
             o.startOffset = 2 * 3600; // which names the instant when the run has a zone
         }},
        {"ZoneAndUtc",
         {"--zone", "America/St_Johns", "--utc", "--until", "2050-01-01T12:00-03:30"},
         [](CliOptions &o) {
             // The parser takes --zone and --utc side by side, and each fills its own field.
             o.zone = QStringLiteral("America/St_Johns");
             o.utc = true;
             // The seconds left out count as 0, so 12:00 is 43200 seconds. As with --start, the
             // clock time and the offset go into separate fields.
             o.until = Stamp(2050, 1, 1, 12 * 3600);
             // The sign covers the hours and the minutes together: -03:30 is -(10800 + 1800) =
             // -12600 seconds, not -10800 + 1800. East of UTC is positive, as the 7200 of the row
             // before shows.
             o.untilOffset = -(3 * 3600 + 30 * 60);
         }},
        {"GapsAtTheirBounds",
         {"--min", "0", "--max", "1440"},
         [](CliOptions &o) {
             // Both bounds belong to the accepted range, 0 to 1440 minutes (a full day). The first
             // value past it, 1441, is among the refused cases.
             o.minBetween = 0;
             o.maxBetween = 1440;
         }},
        // Checked against each other only with the settings file's values (PlanRun).
        {"MinimumAboveMaximumIsNotTheParsersCall",
         {"--min", "200", "--max", "100"},
         [](CliOptions &o) {
             // The two values are stored as given, neither swapped nor clamped, although 200 is
             // above 100.
             o.minBetween = 200;
             o.maxBetween = 100;
         }},
        {"WindowPastMidnight",
         {"--window", "22-4"},
         [](CliOptions &o) {
             // One --window sets three fields: the flag that turns the check on and the two hours.
             // A start above the end is kept in that order, 22 then 4, because such a window runs
             // over midnight.
             o.validateHourRange = true;
             o.validStartHour = 22;
             o.validEndHour = 4;
         }},
        {"WindowWholeDay",
         {"--window=0-23"},
         [](CliOptions &o) {
             // A window of the whole day is still a window: 0-23 leaves the flag true and is not
             // turned into --no-window.
             o.validateHourRange = true;
             o.validStartHour = 0;
             o.validEndHour = 23;
         }},
        {"WindowThenNoWindow",
         {"--window", "8-17", "--no-window"},
         [](CliOptions &o) {
             // --no-window clears the flag and leaves the hours of the earlier --window in place,
             // so 8 and 17 are part of the expected options. Of the two options the later one
             // decides the flag.
             o.validateHourRange = false;
             o.validStartHour = 8;
             o.validEndHour = 17;
         }},
        {"NoWindowThenWindow",
         {"--no-window", "--window", "5-5"},
         [](CliOptions &o) {
             // The other order: the later --window turns the flag on again. Equal hours, 5-5, are
             // a valid range.
             o.validateHourRange = true;
             o.validStartHour = 5;
             o.validEndHour = 5;
         }},
        {"Iso", {"--iso"}, [](CliOptions &o) { o.iso = true; }},
        {"Strftime",
         {"--strftime", "%F %T", "--crlf"},
         [](CliOptions &o) {
             // The expected format is compiled from the same text as the argument, so this row
             // relies on two compilations of one text comparing equal.
             o.strftime = Strftime("%F %T");
             // --crlf concerns the line's ending and not its text, so it may stand beside
             // --strftime, whereas --iso, --after and --last are refused there.
             o.crlf = true;
         }},
        {"StrftimeGivenTwiceLaterWins",
         {"--strftime=%s", "--strf", "%Y"},
         [](CliOptions &o) { o.strftime = Strftime("%Y"); }},
        {"Patterns",
         {"--date-pattern", "dddd, d mmmm yyyy", "--time-pattern=h:nn ampm"},
         [](CliOptions &o) {
             // Patterns are kept as the text that was typed, with commas and blanks. The row gives
             // one value as the next argument and the other after an equals sign; both forms must
             // give the whole text.
             o.datePattern = QStringLiteral("dddd, d mmmm yyyy");
             o.timePattern = QStringLiteral("h:nn ampm");
         }},
        {"EmptyPattern", {"--date-pattern", ""}, [](CliOptions &o) { o.datePattern = QString(); }},
        {"TextsWithBlanksAndADash",
         {"--in-front", "- ", "--between=", "--after", " ü ☕"},
         [](CliOptions &o) {
             // An option that needs a value takes the next argument even if it starts with a dash.
             // The row after this one goes further and gives the name of a real option as the
             // text.
             o.inFront = QStringLiteral("- ");
             o.between = QString();
             // The blank in front is kept, and so are the characters outside ASCII.
             o.after = QStringLiteral(" ü ☕");
         }},
        {"ValueThatLooksLikeAnOption",
         {"--in-front", "--iso"},
         [](CliOptions &o) { o.inFront = QStringLiteral("--iso"); }},
        {"Elements",
         {"--first", "neither", "--last", "date"},
         [](CliOptions &o) {
             // The words are stored as numbers: time is 0, date is 1 and neither is 2. The rows
             // below cover the remaining combinations.
             o.firstElement = 2;
             o.lastElement = 1;
         }},
        {"ElementTime", {"--first=time"}, [](CliOptions &o) { o.firstElement = 0; }},
        {"ElementInAnyCase",
         {"--first", "Date", "--last", "TIME"},
         [](CliOptions &o) {
             // Upper and lower case make no difference to the words. The stored number itself is
             // not accepted as a value: --last 1 is a refused case.
             o.firstElement = 1;
             o.lastElement = 0;
         }},
        // A long name shortened to a beginning that names it alone.
        {"Abbreviations",
         {"--coun", "5", "--verb", "--no-w", "--fir=neither"},
         [](CliOptions &o) {
             o.count = 5;
             // --verb is the shortest beginning that fits --verbose alone. One letter less, --ver,
             // also begins --version and is refused as ambiguous. A new option with a similar name
             // can therefore break an abbreviation that is accepted here.
             o.verbose = true;
             o.validateHourRange = false;
             // A shortened name may also carry its value after an equals sign: the name is matched
             // on the part before it, --fir.
             o.firstElement = 2;
         }},
        // Short switches run together; -n ends the run with its value.
        {"BundledSwitchesAndCount",
         {"-vn5"},
         [](CliOptions &o) {
             // The letters are read from left to right: v is a switch, then n takes what is left,
             // 5, as its value. Turned round, -nv makes v the value of -n and is refused for not
             // being a number.
             o.verbose = true;
             o.count = 5;
         }},
        {"BundleEndingInHelp",
         {"-vh", "--bogus"},
         [](CliOptions &o) {
             // The v in front of the h has already taken effect when help ends the parse, so
             // verbose is expected as well. The unknown --bogus behind it is not reached and
             // causes no fault.
             o.verbose = true;
             o.command = Command::Help;
         }},
        {"SettingsFile",
         {"--settings", "fixtures/horalog.INI"},
         [](CliOptions &o) { o.settingsFile = QStringLiteral("fixtures/horalog.INI"); }},
        {"Switches",
         {"--crlf", "-v"},
         [](CliOptions &o) {
             o.crlf = true;
             o.verbose = true;
         }},
        {"EndOfOptions", {"-n", "1", "--"}, [](CliOptions &o) { o.count = 1; }},
        // --stamp reads standard input unless a file follows it.
        {"StampStandardInput",
         {"--stamp", "--iso"},
         [](CliOptions &o) {
             // The value of --stamp is optional, so an argument that looks like an option is left
             // to be read as one: --iso here sets iso and is not a file name. This differs from
             // --in-front, which would take it as its text. A missing name is stored as "-", the
             // same as naming standard input outright.
             o.stampFile = QStringLiteral("-");
             o.iso = true;
         }},
        {"StampFile",
         {"--stamp", "chat.txt", "--separator", "\t"},
         [](CliOptions &o) {
             o.stampFile = QStringLiteral("chat.txt");
             // The separator is one tab character, not a backslash and a t: the C++ literal has
             // already turned it into a tab.
             o.separator = QStringLiteral("\t");
         }},
        {"StampDashAndEmptySeparator",
         {"--separator=", "--stamp", "-"},
         [](CliOptions &o) {
             // A lone dash after --stamp is its value, although other arguments that start with a
             // dash are not taken. --separator stands first in this row, so its need for --stamp
             // must be judged over all the arguments and not at the moment it is read.
             o.stampFile = QStringLiteral("-");
             o.separator = QString();
         }},
        {"StampFileStartingWithDash",
         {"--stamp=-notes"},
         [](CliOptions &o) { o.stampFile = QStringLiteral("-notes"); }},
        {"Help", {"--help"}, [](CliOptions &o) { o.command = Command::Help; }},
        {"HelpShort",
         {"-n", "2", "-h"},
         [](CliOptions &o) {
             // What was read before -h stays in the options, so the count of 2 is expected beside
             // the command.
             o.count = 2;
             o.command = Command::Help;
         }},
        // Help ends the parse as soon as it is read: what follows is not looked at.
        {"HelpBeforeAFault", {"--help", "--bogus"}, [](CliOptions &o) { o.command = Command::Help; }},
        {"Version", {"--version"}, [](CliOptions &o) { o.command = Command::Version; }},
        // ---- The schedule: the values' own rules are the schedule's (test_schedule); these
        // are what the options make of them.
        {"DaysWrappingTheWeek",
         {"--days", "sun-thu"},
         [](CliOptions &o) { o.days = WeekDays{true, true, true, true, false, false, true}; }},
        {"HoursInGroups",
         {"--hours", "mon-thu 09:00-17:00; fri 09:00-13:00"},
         [](CliOptions &o) {
             // hours holds nothing until it is given, so emplace has to create the week before its
             // days can be filled. Days the argument does not name, here Saturday and Sunday, stay
             // as emplace made them.
             o.hours.emplace();
             // Index 0 is Monday, so mon-thu fills 0 to 3 and Friday is 4. Times are minutes from
             // midnight: 09:00-17:00 is 540 to 1020 and Friday's end, 13:00, is 780.
             for (int weekday = 0; weekday < 4; ++weekday)
                 (*o.hours)[weekday] = {{9 * 60, 17 * 60}};
             (*o.hours)[4] = {{9 * 60, 13 * 60}};
         }},
        // Every --closed counts: the dates gather, the files are named for the run to read.
        {"ClosedRepeatedWithFiles",
         {"--closed", "2050-12-24..2050-12-26", "--clo=@a b.ics", "--closed", "2051-01-01", "--closed",
          "@rel/days.txt"},
         [](CliOptions &o) {
             // The flag tells that --closed was given, apart from which dates it brought; the row
             // ClosedNone expects the flag with no dates at all.
             o.closedGiven = true;
             // A single date is stored as a range whose two ends are the same day. The dates of
             // separate --closed options end up in one set, even with a file named between them.
             o.closed = ClosedDates({{*EncodeDate(2050, 12, 24), *EncodeDate(2050, 12, 26)},
                                     {*EncodeDate(2051, 1, 1), *EncodeDate(2051, 1, 1)}});
             // The @ is taken off and the names keep the order of the arguments. The relative path
             // stays as written and is not resolved against a folder.
             o.closedFiles = QStringList{QStringLiteral("a b.ics"), QStringLiteral("rel/days.txt")};
         }},
        // No dates at all still takes the place of the settings file's.
        {"ClosedNone", {"--closed", ""}, [](CliOptions &o) { o.closedGiven = true; }},
        {"UntilDate", {"--until", "2050-07-01"}, [](CliOptions &o) { o.until = Day(2050, 7, 1); }},
        {"SpreadUntilStamp",
         {"--spread", "--until=2050-07-01T12:30:05"},
         [](CliOptions &o) {
             o.spread = true;
             // 12:30:05 is 43200 + 1800 + 5 = 45005 seconds.
             o.until = Stamp(2050, 7, 1, 12 * 3600 + 30 * 60 + 5);
         }},
        // Without --hours the window gives the working hours.
        {"WindowGivesTheHours",
         {"--days", "1000001", "--window", "8-17"},
         [](CliOptions &o) {
             // The seven digits are read from Monday to Sunday, place by place: 1000001 is Monday
             // and Sunday.
             o.days = WeekDays{true, false, false, false, false, false, true};
             // Just the fields of the window are expected to change. hours stays unset, so the
             // parser does not itself turn 8-17 into working hours.
             o.validateHourRange = true;
             o.validStartHour = 8;
             o.validEndHour = 17;
         }},
    };
    return cases;
}

// Holds no state of its own; it binds the row type to the test. One row can be run alone by its
// name, for example Arguments/Accepted.GivesTheOptions/CountZero.
class Accepted : public ::testing::TestWithParam<AcceptedCase> {};

// Parses a row's arguments, applies the row's change to default options and compares the two as a
// whole. A field that the parser touches without being asked to therefore fails the test just as a
// wrong value does, as far as the equality of CliOptions covers it.
TEST_P(Accepted, GivesTheOptions) {
    const AcceptedCase &c = GetParam();
    const ParsedArguments parsed = ParseArguments(c.arguments);
    // Checked first and without stopping, so that an argument refused by mistake shows its message
    // in the log before the comparison fails too.
    EXPECT_EQ(parsed.error, QString());
    CliOptions expected;
    c.expect(expected);
    // A failure here says that the options differ but not in which field; compare the row's expect
    // with what the parser set.
    EXPECT_TRUE(parsed.options == expected);
}

INSTANTIATE_TEST_SUITE_P(Arguments, Accepted, ::testing::ValuesIn(AcceptedCases()),
                         [](const ::testing::TestParamInfo<AcceptedCase> &info) {
                             // Without this function GoogleTest would number the rows, and adding
                             // a row in the middle would rename the ones after it.
                             return std::string(info.param.name);
                         });

// One row of arguments that must be refused, with the message that the user is to read.
struct RefusedCase {
    const char *name;
    QStringList arguments;
    // The whole message in UTF-8, compared character by character. It lacks the "horalog-cli: " in
    // front, which the program adds when it prints the fault.
    const char *message;
};

// The rows spell out each message in full, with its range and its example, so a reworded message
// has to be changed here as well. The ambiguity rows list every option that fits: --s names eight,
// so a new option starting with s must be added to that row, in its right place.
const std::vector<RefusedCase> &RefusedCases() {
    static const std::vector<RefusedCase> cases = {
        {"UnknownLongOption", {"--bogus"}, "unknown option '--bogus' (see horalog-cli --help)"},
        {"UnknownWithValue", {"--bogus=1"}, "unknown option '--bogus=1' (see horalog-cli --help)"},
        {"UnknownShortOption", {"-x"}, "unknown option '-x' (see horalog-cli --help)"},
        {"AmbiguousAbbreviation",
         {"--s", "5"},
         "option '--s' is ambiguous; it could be --settings, --stamp, --separator, --seed, --start, --spread, "
         "--strftime or --streams (see horalog-cli --help)"},
        {"AbbreviationOfTwoSwitches",
         {"--ver"},
         "option '--ver' is ambiguous; it could be --verbose or --version (see horalog-cli --help)"},
        {"UnknownInABundle", {"-vx"}, "unknown option '-x' in '-vx' (see horalog-cli --help)"},
        {"ValueOfTheBundleIsNotACount",
         {"-nv"},
         "--count: 'v' is not a whole number; give a whole number from 0 up (as in -n 1000)"},
        {"StrayArgument",
         {"-n", "5", "20"},
         "unexpected argument '20'; every input is given by an option (see horalog-cli --help)"},
        {"LoneDash", {"-"}, "unexpected argument '-'; every input is given by an option (see horalog-cli --help)"},
        {"OptionAfterEndOfOptions",
         {"--", "-n", "5"},
         "unexpected argument '-n'; every input is given by an option (see horalog-cli --help)"},
        {"FirstFaultCounts",
         {"-n", "x", "--bogus"},
         "--count: 'x' is not a whole number; give a whole number from 0 up (as in -n 1000)"},
        {"CountMissing", {"-n"}, "--count needs a value N, as in -n 1000"},
        // Below 0 is told apart from no number, and what is accepted is said.
        {"CountNegative", {"-n", "-1"}, "--count: -1 is below 0; give a whole number from 0 up (as in -n 1000)"},
        {"CountNegativeHuge",
         {"-n", "-99999999999999999999"},
         "--count: -99999999999999999999 is below 0; give a whole number from 0 up (as in -n 1000)"},
        {"CountMinusZero",
         {"-n", "-0"},
         "--count: '-0' is not a whole number; give a whole number from 0 up (as in -n 1000)"},
        {"CountMinusWord",
         {"-n", "-x"},
         "--count: '-x' is not a whole number; give a whole number from 0 up (as in -n 1000)"},
        {"CountEmpty",
         {"--count="},
         "--count: '' is not a whole number; give a whole number from 0 up (as in -n 1000)"},
        {"CountWithSign",
         {"-n", "+5"},
         "--count: '+5' is not a whole number; give a whole number from 0 up (as in -n 1000)"},
        {"CountWithBlank",
         {"-n", " 5"},
         "--count: ' 5' is not a whole number; give a whole number from 0 up (as in -n 1000)"},
        {"CountExponent",
         {"-n", "1e3"},
         "--count: '1e3' is not a whole number; give a whole number from 0 up (as in -n 1000)"},
        {"CountBeyond64Bits",
         {"-n", "18446744073709551616"},
         "--count: 18446744073709551616 is more than 18446744073709551615; give a whole number from 0 up (as in -n "
         "1000)"},
        {"SeedBeyond32Bits",
         {"--seed", "4294967296"},
         "--seed: 4294967296 is out of range; give a whole number from 0 to 4294967295 (as in --seed 42)"},
        {"SeedNegative",
         {"--seed", "-1"},
         "--seed: -1 is below 0; give a whole number from 0 to 4294967295 (as in --seed 42)"},
        {"SeedMissing", {"--seed"}, "--seed needs a value N, as in --seed 42"},
        {"MinimumAboveBound",
         {"--min", "1441"},
         "--min: 1441 is out of range; give whole minutes from 0 to 1440 (as in --min 30)"},
        {"MaximumAboveBound",
         {"--max=99999"},
         "--max: 99999 is out of range; give whole minutes from 0 to 1440 (as in --max 120)"},
        {"MaximumFraction",
         {"--max", "90.5"},
         "--max: '90.5' is not a whole number; give whole minutes from 0 to 1440 (as in --max 120)"},
        {"WindowOneHour",
         {"--window", "22"},
         "--window: '22' is not a range of hours; give START-END, whole hours from 0 to 23 (as in --window 22-4)"},
        {"WindowHourAboveBound",
         {"--window", "22-24"},
         "--window: 22-24 is out of range; give START-END, whole hours from 0 to 23 (as in --window 22-4)"},
        {"WindowThreeHours",
         {"--window", "1-2-3"},
         "--window: '1-2-3' is not a range of hours; give START-END, whole hours from 0 to 23 (as in --window 22-4)"},
        {"WindowNoStart",
         {"--window", "-4"},
         "--window: '-4' is not a range of hours; give START-END, whole hours from 0 to 23 (as in --window 22-4)"},
        {"WindowWords",
         {"--window", "night"},
         "--window: 'night' is not a range of hours; give START-END, whole hours from 0 to 23 (as in --window 22-4)"},
        {"NoWindowWithValue",
         {"--no-window=1"},
         "--no-window takes no value; write it alone, as in --no-window --min 1 --max 5"},
        {"StartNoDay",
         {"--start", "2050-02-30"},
         "--start: '2050-02-30' is not a date; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss from "
         "1900-01-01 to 9999-12-31 "
         "(as in --start 2050-01-03T01:22:10)"},
        {"StartNotLeap",
         {"--start", "2100-02-29"},
         "--start: '2100-02-29' is not a date; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss from "
         "1900-01-01 to 9999-12-31 "
         "(as in --start 2050-01-03T01:22:10)"},
        {"StartBeforeFirstDate",
         {"--start", "1899-12-31"},
         "--start: 1899-12-31 is out of range; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss from "
         "1900-01-01 to 9999-12-31 "
         "(as in --start 2050-01-03T01:22:10)"},
        {"StartFiveDigitYear",
         {"--start", "10000-01-01"},
         "--start: '10000-01-01' is not a date; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss from "
         "1900-01-01 to 9999-12-31 "
         "(as in --start 2050-01-03T01:22:10)"},
        {"StartOneDigitMonth",
         {"--start", "2050-1-01"},
         "--start: '2050-1-01' is not a date; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss from 1900-01-01 "
         "to 9999-12-31 "
         "(as in --start 2050-01-03T01:22:10)"},
        {"StartLocaleOrder",
         {"--start", "01/01/2050"},
         "--start: '01/01/2050' is not a date; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss from "
         "1900-01-01 to 9999-12-31 "
         "(as in --start 2050-01-03T01:22:10)"},
        {"StartHour24",
         {"--start", "2050-01-01T24:00:00"},
         "--start: '2050-01-01T24:00:00' is not a date; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss from "
         "1900-01-01 to "
         "9999-12-31 (as in --start 2050-01-03T01:22:10)"},
        {"StartZoneWithoutTime",
         {"--start", "2050-01-01Z"},
         "--start: '2050-01-01Z' is not a date; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss from "
         "1900-01-01 "
         "to 9999-12-31 (as in --start 2050-01-03T01:22:10)"},
        {"StartLastSecondBeforeTheFirstDate",
         {"--start", "1899-12-31T23:59:59"},
         "--start: 1899-12-31T23:59:59 is out of range; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss from "
         "1900-01-01 to 9999-12-31 (as in --start 2050-01-03T01:22:10)"},
        {"ElementUnknown",
         {"--first", "hour"},
         "--first: 'hour' is not an element; give time, date or neither (as in --first date)"},
        {"ElementIndex",
         {"--last", "1"},
         "--last: '1' is not an element; give time, date or neither (as in --last time)"},
        {"TextOfTwoLines",
         {"--in-front", "a\nb"},
         "--in-front: the text must be one line; give it without line breaks (as in --in-front '- ')"},
        {"PatternWithCarriageReturn",
         {"--date-pattern", "\"a\rb\""},
         "--date-pattern: the date pattern must be one line; give it without line breaks "
         "(as in --date-pattern 'dddd, d mmmm yyyy')"},
        {"SettingsEmpty",
         {"--settings="},
         "--settings: the file name is empty; give the path of a settings file (as in --settings "
         "fixtures/horalog.INI)"},
        {"IsoWithValue", {"--iso=yes"}, "--iso takes no value; write it alone, as in --iso -n 3"},
        {"StrftimeUnknownConversion",
         {"--strftime", "%F %Q"},
         "--strftime: '%Q' is not a conversion; give %Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N "
         "%9N %p %P %a %A %b %B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%, %E and %O before the letters "
         "glibc takes them with (as in --strftime '%a %d %b %Y %H:%M:%S')"},
        // The line --strftime makes is whole: an option of the line beside it is refused, in
        // either order.
        {"StrftimeWithIso",
         {"--iso", "--strftime", "%F"},
         "--strftime makes the whole line, so --iso would change nothing; give one of the two"},
        {"StrftimeWithAText",
         {"--strftime", "%F", "--after", "!"},
         "--strftime makes the whole line, so --after would change nothing; give one of the two"},
        {"StrftimeWithAnElement",
         {"--strftime", "%F", "--last", "date"},
         "--strftime makes the whole line, so --last would change nothing; give one of the two"},
        {"HelpWithValue", {"--help=me"}, "--help takes no value; write it alone, as in --help"},
        // --stamp makes a stamp a line and keeps each line's ending.
        {"StampWithCount",
         {"-n", "5", "--stamp", "chat.txt"},
         "--stamp makes one stamp for each line it reads, so --count would change nothing; give one of the two"},
        {"StampWithCrLf",
         {"--stamp", "--crlf"},
         "--stamp keeps the ending of each line it reads, so --crlf would change nothing; give one of the two"},
        {"SeparatorWithoutStamp",
         {"--separator", ";"},
         "--separator goes between a stamp and the line it stamps, so it needs --stamp"},
        {"StampEmptyFileName",
         {"--stamp="},
         "--stamp: the file name is empty; give the path of a text file, or - for standard input (as in --stamp "
         "chat.txt --iso)"},
        {"SeparatorOfTwoLines",
         {"--stamp", "--separator", "a\nb"},
         "--separator: the separator must be one line; give it without line breaks (as in --stamp --separator ' | ')"},
        // ---- The schedule.
        {"DaysUnknown",
         {"--days", "weekdays"},
         "--days: 'weekdays' is not a set of weekdays; give mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, "
         "or seven 0/1 from Monday to Sunday (1111100) (as in --days sun-thu)"},
        {"HoursOverlapping",
         {"--hours", "09:00-13:00,12:00-17:00"},
         "--hours: 09:00-13:00 and 12:00-17:00 overlap on Monday; give ranges that do not (as in --hours "
         "09:00-12:00,13:00-17:30)"},
        {"ClosedBackwards",
         {"--closed", "2050-01-05..2050-01-01"},
         "--closed: '2050-01-05..2050-01-01' ends before it starts; give the earlier date first (as in --closed "
         "@holidays.ics --closed 2050-12-24)"},
        {"ClosedNoFileName",
         {"--closed", "@"},
         "--closed: the file name after @ is empty; give @ and the path of a file of closed dates (as in --closed "
         "@holidays.ics --closed 2050-12-24)"},
        {"UntilNotADate",
         {"--until", "tomorrow"},
         "--until: 'tomorrow' is not a date nor a stamp; give yyyy-mm-dd, yyyy-mm-ddThh:mm or "
         "yyyy-mm-ddThh:mm:ss (as in --until 2050-07-01)"},
        {"SpreadWithValue",
         {"--spread=1"},
         "--spread takes no value; write it alone, as in --spread --until 2050-04-01 -n 60"},
        // The hours --hours gives leave the window nothing to do, in either order.
        {"WindowWithHours",
         {"--window", "8-17", "--hours", "09:00-17:00"},
         "--hours gives the working hours, so --window would change nothing; give one of the two"},
        {"HoursWithNoWindow",
         {"--hours", "09:00-17:00", "--no-window"},
         "--hours gives the working hours, so --no-window would change nothing; give one of the two"},
        {"HoursOrHelp", {"--h"}, "option '--h' is ambiguous; it could be --hours or --help (see horalog-cli --help)"},
    };
    return cases;
}

class Refused : public ::testing::TestWithParam<RefusedCase> {};

// Looks at the message alone; what the parser put into the options before it met the fault is left
// open. Where a row holds two faults, such as -n x --bogus, the exact comparison also settles
// which of them is reported.
TEST_P(Refused, WithItsMessage) {
    const RefusedCase &c = GetParam();
    const ParsedArguments parsed = ParseArguments(c.arguments);
    EXPECT_EQ(parsed.error, QString::fromUtf8(c.message));
}

INSTANTIATE_TEST_SUITE_P(Arguments, Refused, ::testing::ValuesIn(RefusedCases()),
                         [](const ::testing::TestParamInfo<RefusedCase> &info) {
                             return std::string(info.param.name);
                         });

// Every option has a description and an example that the parser takes (the manual page shows
// them).
TEST(Help, EveryOptionWithAnExampleThatParses) {
    // Serves to obtain the option table; its values are not looked at. It is declared before
    // command and so is destroyed after it, which keeps it alive for anything in the table that
    // refers to it.
    CliOptions listed;
    const CommandLineDescription command = CliCommandLine(listed);
    for (const Option &option : command.options) {
        EXPECT_FALSE(option.description.isEmpty()) << option.Name().toStdString();
        // The example's arguments, without a redirection, parse without a fault.
        QString arguments = option.example;
        // With no redirection indexOf gives -1, and left(-1) returns the whole text, so such an
        // example passes through unchanged. The cut is made at the first > wherever it stands, so
        // an example cannot hold one inside a quoted text.
        arguments = arguments.left(arguments.indexOf(u'>')).trimmed();
        // The example has to show the option itself: its name anywhere in the text, or its short
        // form at the very beginning, as in -n 1000. The null test keeps options without a short
        // name out of the second way.
        EXPECT_TRUE(arguments.contains(option.Name()) ||
                    (!option.shortName.isNull() && arguments.startsWith(QStringLiteral("-") + option.shortName)))
            << option.example.toStdString();
        // Split as the shell splits it: at blanks, a quoted text one word.
        QStringList split;
        QString word;
        bool quoted = false;
        // Kept apart from word, because an empty word can still be an argument: a pair of quotes
        // with nothing between them counts as one.
        bool inWord = false;
        for (const QChar c : arguments) {
            // A quote is not copied, it just switches the meaning of blanks. The example
            // --in-front '- ' therefore splits into two words, --in-front and a dash with its
            // blank, which is what the shell would pass on.
            if (c == u'\'') {
                quoted = !quoted;
                inWord = true;
            } else if (c == u' ' && !quoted) {
                // A second blank in a row finds inWord false and adds nothing. std::exchange hands
                // over the finished word and leaves an empty one for the next.
                if (inWord)
                    split << std::exchange(word, QString());
                inWord = false;
            } else {
                word += c;
                inWord = true;
            }
        }
        // The last word has no blank after it to end it, so it is added here; without this, -n
        // 1000 would lose its value and the parse would fail.
        if (inWord)
            split << word;
        // The example must be a complete command that stands by itself: the one for --separator,
        // for instance, needs --stamp in it, or the parser would refuse it.
        EXPECT_EQ(ParseArguments(split).error, QString()) << option.example.toStdString();
    }
}

// The help lists the options in groups, as GNU programs do: each option once, on a line of its
// names with its summary beside them, in the group of its kind; within 79 columns.
TEST(Help, OptionsGroupedEachOnceWithItsSummary) {
    // Reads the help from top to bottom, remembering the latest group title and filing each option
    // line under it. The names found are then held against the option table from both sides, so
    // neither a stray name nor a forgotten option gets through.
    const QStringList lines = HelpText().split(u'\n');
    CliOptions listed;
    const CommandLineDescription command = CliCommandLine(listed);
    QStringList titles;
    std::map<QString, QString> groupOf; // an option's long name: its group's title
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A title starts in the first column with a capital and has nothing after its colon. "Text
        // of the line:" is one, while "Usage: horalog-cli [OPTION]..." is not. The colon stays out
        // of the captured text.
        static const QRegularExpression title(QStringLiteral("^([A-Z][a-z ]+):$"));
        if (const QRegularExpressionMatch match = title.match(lines[i]); match.hasMatch()) {
            titles << match.captured(1);
            continue;
        }
        // "  -n, --count N ...": the option's names from column 2 or 6.
        static const QRegularExpression header(QStringLiteral("^(?:  -\\w, |      )--([\\w-]+)"));
        const QRegularExpressionMatch match = header.match(lines[i]);
        // Lines of running text and the further lines of a summary are skipped here: they are
        // indented deeper or have no -- at column 6, where both forms of the pattern expect the
        // long name.
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(1);
        // Must come before the assignment below, which would itself enter the name and overwrite
        // the group of an earlier listing.
        EXPECT_EQ(groupOf.count(name), 0u) << "listed twice: " << name.toStdString();
        // Has to stop the test, since back() on an empty list is undefined.
        ASSERT_FALSE(titles.isEmpty()) << lines[i].toStdString();
        groupOf[name] = titles.back();
        const auto option = std::find_if(command.options.begin(), command.options.end(),
                                         [&](const Option &o) { return o.longName == name; });
        // Stops the test for a name that the table does not hold, because the iterator is
        // dereferenced next.
        ASSERT_NE(option, command.options.end()) << name.toStdString();
        // The summary begins beside the names (or on the next line when they are long).
        const QString summaryStart = OptionSummary(*option).section(u' ', 0, 1);
        // Summaries start at column 30. The next line is accepted just when the names reach column
        // 28 or more and leave less than two blanks in between; a short line whose summary has
        // slipped down is a failure. mid(30) of a shorter line is empty and does not match.
        EXPECT_TRUE(lines[i].mid(30).startsWith(summaryStart) ||
                    (lines[i].size() >= 28 && lines[i + 1].mid(30).startsWith(summaryStart)))
            << lines[i].toStdString();
    }
    // The order counts as well as the titles, so a new or moved group has to be entered here.
    EXPECT_EQ(titles,
              (QStringList{"Input", "Stamps", "Schedule", "Text of the line", "Output", "Other", "Exit status"}));
    // Closes the check: the names found are all in the table and none was listed twice, so equal
    // counts mean that no option is left out of the help.
    EXPECT_EQ(groupOf.size(), command.options.size());
    // Samples of the grouping, at least one for each group of options, not the full list; a new
    // option needs no row here.
    const std::pair<const char *, const char *> kinds[] = {
        {"stamp", "Input"},
        {"count", "Stamps"},
        {"no-window", "Stamps"},
        {"closed", "Schedule"},
        {"strftime", "Text of the line"},
        {"crlf", "Output"},
        {"help", "Other"},
        {"version", "Other"},
    };
    // operator[] adds an empty entry for a name that is not listed, which then fails the
    // comparison. This is why the size of groupOf is compared earlier.
    for (const auto &[name, group] : kinds)
        EXPECT_EQ(groupOf[QLatin1StringView(name)], QLatin1StringView(group)) << name;
    // The details are the manual page's: no example in the help.
    EXPECT_FALSE(HelpText().contains(QStringLiteral("Example:")));
    // The help leaves the details out, so it has to tell the reader where they are.
    EXPECT_TRUE(HelpText().contains(QStringLiteral("man horalog-cli")));
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 79) << line.toStdString();
}

// The version, then the copyright and the licence as GNU programs print theirs.
TEST(Version, NamesTheProgramTheProjectVersionAndTheLicence) {
    // The number comes from kVersion, so a new version needs no change here. The rest is fixed
    // text and must match to the last line break.
    EXPECT_EQ(VersionText(),
              QStringLiteral(
                  "horalog-cli (Horalog) %1\n"
                  "Copyright (C) 2026 The Horalog developers.\n"
                  "License Apache-2.0: Apache License, Version 2.0 <https://www.apache.org/licenses/LICENSE-2.0>.\n"
                  "This is free software: you are free to change and redistribute it.\n"
                  "There is NO WARRANTY, to the extent permitted by law.\n")
                  .arg(QLatin1StringView(horalog::kVersion)));
}

} // namespace
