// SPDX-License-Identifier: Apache-2.0
#pragma once
// The command line of horalog-cli: its options (in one table: names, value, what each
// accepts, an example), read by the engine's option parser into a CliOptions or a one-line
// message, and the help and version texts made from the same table.
#include "engine/data/Records.h"
#include "engine/data/Streams.h"
#include "engine/time/DateTime.h"
#include "engine/program/Options.h"
#include "engine/run/Rhythm.h"
#include "engine/schedule/Schedule.h"
#include "engine/format/StrftimeFormat.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace horalog::cli {

inline constexpr char kProgramName[] = "horalog-cli";

enum class Command { Run, Help, Version, Zones };

// What the arguments ask for. An option that is not given leaves its input as the settings
// file has it; given twice, the later one counts.
struct CliOptions {
    Command command = Command::Run;
    std::optional<QString> settingsFile;
    std::optional<std::uint64_t> count;
    std::optional<std::uint32_t> seed;
    // The running stamp the first stamp follows: a midnight for a date alone.
    std::optional<TDateTime> start;
    // The offset written after --start's time (seconds east of UTC), which names its instant
    // in a zone; and --until's.
    std::optional<int> startOffset;
    std::optional<int> untilOffset;
    // The time zone the stamps are made in (an IANA name or "local"), in the place of the
    // settings file's [Settings] TimeZone; and whether they are shown in UTC.
    std::optional<QString> zone;
    bool utc = false;
    std::optional<std::int16_t> minBetween;
    std::optional<std::int16_t> maxBetween;
    std::optional<bool> validateHourRange;
    std::optional<std::int16_t> validStartHour;
    std::optional<std::int16_t> validEndHour;
    // The ISO preset is applied first; the pattern, text and element options then apply on
    // top of it, wherever they stand on the line.
    bool iso = false;
    std::optional<QString> datePattern;
    std::optional<QString> timePattern;
    std::optional<QString> inFront;
    std::optional<QString> between;
    std::optional<QString> after;
    std::optional<std::int32_t> firstElement;
    std::optional<std::int32_t> lastElement;
    // The whole line from a strftime-style format, instead of the patterns, texts and elements.
    std::optional<StrftimeFormat> strftime;
    bool crlf = false;
    bool verbose = false;
    // --stamp: the file whose lines are stamped, "-" for standard input; one stamp a line
    // instead of a count.
    std::optional<QString> stampFile;
    std::optional<QString> separator; // between a stamp and its line

    // Stamps as data: records of columns instead of text lines, and many streams merged.
    OutputKind output = OutputKind::Text;
    std::optional<Columns> columns;
    std::optional<std::uint32_t> streams; // how many, each making --count stamps
    std::optional<StreamRange> only;      // the streams printed, within 0 to streams - 1

    // The schedule. Each option given takes the place of its key of the settings file's
    // [Schedule] section, and any of them turns the schedule on.
    std::optional<WeekDays> days;
    std::optional<WeekHours> hours;
    // --closed, in the place of both the Closed and the ClosedFile key: the dates given, and
    // the files named by @FILE, which are read once the run's start and end are known.
    bool closedGiven = false;
    ClosedDates closed;
    QStringList closedFiles;
    std::optional<TDateTime> until;
    bool spread = false;

    // The rhythm, each in the place of its key of the settings file's [Rhythm] section; and
    // --explain: the report of what the run would do instead of its stamps.
    std::optional<GapDistribution> gaps;
    std::optional<WeekRates> busy;
    bool explain = false;

    // Whether an option of the schedule is given.
    bool ScheduleGiven() const { return days || hours || closedGiven || until || spread; }

    friend bool operator==(const CliOptions &, const CliOptions &) = default;
};

struct ParsedArguments {
    CliOptions options;
    QString error; // one line naming the option and what it accepts; empty when accepted
};

// horalog-cli's command line (its options, help, manual page and completions), the options
// filling options.
CommandLineDescription CliCommandLine(CliOptions &options);

// arguments: what follows the program's name, every one of them an option (ParseOptions says
// how they are written). The first fault ends the parse; --help and --version end it as soon
// as they are read.
ParsedArguments ParseArguments(const QStringList &arguments);

QString HelpText();
QString VersionText();

} // namespace horalog::cli
