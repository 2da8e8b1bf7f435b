#pragma once
// One run of horalog-cli: the settings file read by the window's rules, the options laid over
// it, and the stamps streamed to standard output.
#include "cli/CliOptions.h"
#include "engine/DateFormatter.h"
#include "engine/Generator.h"
#include "engine/Schedule.h"
#include "engine/ScheduleSettings.h"
#include "engine/SettingsTable.h"
#include "engine/StampFormat.h"
#include "engine/StampRun.h"
#include "engine/StrftimeFormat.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

namespace horalog::cli {

// The exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitUnfinished = 1; // the stamps would pass 9999-12-31, or the output failed
inline constexpr int kExitUsage = 2;      // a fault in the options, or an unreadable settings file

// Everything the stamps of a run are made from.
struct StampRun {
    GeneratorInputs inputs; // the gaps and the window of valid hours
    StampFormat format;
    std::optional<StrftimeFormat> strftime; // the whole line, in the place of format
    TDateTime start = 0; // the running stamp before the first stamp
    std::uint64_t count = 0;
    bool crlf = false;
    // The effective schedule, when one is on (PlanSchedule): the gaps are then counted in its
    // working time, and the window gives no more than its hours.
    std::optional<Schedule> schedule;
};

// The run the options ask for on the settings read from the file, or the one-line fault when
// they leave the minimum gap above the maximum.
std::variant<StampRun, QString> PlanRun(const CliOptions &options, const SettingsValue &settings);

// Lays the run's schedule over run: the [Schedule] section read from the settings file at
// settingsPath, each schedule option given in the place of its key; none when the section has
// Enabled=0 (or none) and no schedule option is given. Reads the files of closed dates: a
// relative @FILE from the current folder, a relative ClosedFile from the settings file's.
// Returns the one-line fault, or an empty text: a key that cannot be read, an end not after
// the start, a spread without an end, the window beside hours that replace it, a file of
// closed dates that cannot be read, or a schedule without working time.
QString PlanSchedule(const CliOptions &options, const ScheduleSettingsRead &read, const QString &settingsPath,
                     StampRun &run);

// horalog.INI beside this program: the file the window finds beside itself, so that one
// installed folder shares one file.
QString DefaultSettingsFilePath();

// Lines gathered in one large buffer, written to a file descriptor when the next would not
// fit. A run writes each line straight into the buffer (a LineOutput, StampRun.h). A write
// that fails stops all later writing.
class LineWriter {
public:
    explicit LineWriter(int fd, qsizetype capacity = 1 << 16);
    // Where a line of at most room bytes goes: the buffer is written out first when it has not
    // that much room left, and grows for a line longer than it.
    char *Reserve(qsizetype room);
    // Takes the line written from Reserve's place to end. False once the output has failed.
    bool Commit(char *end);
    // Writes what is gathered. False once the output has failed.
    bool Flush();
    // The errno of the failed write, or 0.
    int Failure() const { return failure_; }

private:
    bool WriteAll(const char *data, qsizetype size);

    int fd_;
    qsizetype capacity_;
    std::unique_ptr<char[]> buffer_;
    qsizetype used_ = 0;
    int failure_ = 0;
};

// The run's stamps after stamp (MakeStamps, or MakeScheduledStamps with a schedule, StampRun.h),
// each line written with its ending as it is made. Stops at the first failed write, and at the
// schedule's end. Returns how many stamps were made, and a spread's fault (nothing made).
// Throws Error(LastDateMessage()) when a stamp would pass 31 December 9999, after the lines
// before it have been handed to out; stamp is then the last stamp made.
ScheduledRunResult StreamStamps(const StampRun &run, RandomSource &random, LineWriter &out, TDateTime &stamp);

// The whole program on arguments (those after its name): returns the exit status. Writes the
// lines, the help or the version to fd 1 and messages to standard error.
int RunCli(const QStringList &arguments);

} // namespace horalog::cli
