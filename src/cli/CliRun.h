// SPDX-License-Identifier: Apache-2.0
#pragma once
// One run of horalog-cli: the settings file read by the window's rules, the options laid over
// it, and the stamps streamed to standard output.
#include "cli/CliOptions.h"
#include "engine/data/Records.h"
#include "engine/data/Streams.h"
#include "engine/format/DateFormatter.h"
#include "engine/run/Generator.h"
#include "engine/run/Rhythm.h"
#include "engine/run/RhythmSettings.h"
#include "engine/schedule/Schedule.h"
#include "engine/schedule/ScheduleSettings.h"
#include "engine/settings/SettingsTable.h"
#include "engine/format/StampFormat.h"
#include "engine/run/StampRun.h"
#include "engine/format/StrftimeFormat.h"
#include "engine/settings/ZoneSetting.h"
#include "engine/time/ZoneRules.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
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
    TDateTime start = 0;                    // the running stamp before the first stamp
    std::uint64_t count = 0;
    bool crlf = false;
    // With --stamp: the file whose lines are stamped ("-" for standard input), in the place of
    // the count, and the text between a stamp and its line.
    std::optional<QString> stampFile;
    QString separator;
    // The effective schedule, when one is on (PlanSchedule): the gaps are then counted in its
    // working time, and the window gives no more than its hours.
    std::optional<Schedule> schedule;
    // The time zone the stamps are made in (PlanZone), whether they are shown in UTC, and the
    // offset that --start gave, which names the start's instant.
    std::optional<ZoneRules> zone;
    bool utc = false;
    std::optional<int> startOffset;
    std::optional<int> untilOffset; // the offset --until or [Schedule] Until gave, which names the end's instant
    // The rhythm (PlanRhythm): the designed one makes the designed lines.
    Rhythm rhythm;
    // Stamps as data: records instead of lines, and many streams, each of count stamps, merged.
    OutputKind output = OutputKind::Text;
    Columns columns;
    std::uint32_t streams = 0; // none: one sequence, drawn from the seed itself
    StreamRange only;          // the streams printed
};

// The run the options ask for on the settings read from the file, or the one-line fault when
// they leave the minimum gap above the maximum.
std::variant<StampRun, QString> PlanRun(const CliOptions &options, const SettingsValue &settings);

// Lays the run's time zone over run: --zone, else the settings file's [Settings] TimeZone
// (read), else none. Returns the one-line fault, or an empty text: a TimeZone that is no
// zone's, --utc without a zone, a --strftime that shows a zone without one; --iso with a zone
// becomes the RFC 3339 line (the texts in front and after kept), and refuses the other
// options of the line.
QString PlanZone(const CliOptions &options, const ZoneSettingRead &read, const QString &settingsPath, StampRun &run);

// The run's zone, the instant it starts from and the instant of until (the schedule's end), or
// none without a zone.
std::optional<ZonedRun> ZonedRunOf(const StampRun &run, std::optional<TDateTime> until);

// Lays the run's schedule over run: the [Schedule] section read from the settings file at
// settingsPath, each schedule option given in the place of its key; none when the section has
// Enabled=0 (or none) and no schedule option is given. Reads the files of closed dates: a
// relative @FILE from the current folder, a relative ClosedFile from the settings file's.
// Returns the one-line fault, or an empty text: a key that cannot be read, an end not after
// the start, a spread without an end, the window beside hours that replace it, a file of
// closed dates that cannot be read, or a schedule without working time.
QString PlanSchedule(const CliOptions &options, const ScheduleSettingsRead &read, const QString &settingsPath,
                     StampRun &run);

// Lays the run's rhythm over run (after PlanSchedule): the [Rhythm] section read from the
// settings file at settingsPath, --gaps and --busy each in the place of its key. Returns the
// one-line fault, or an empty text: a key that cannot be read, rates beside gaps other than
// exponential, or a rhythm beside a spread.
QString PlanRhythm(const CliOptions &options, const RhythmSettingsRead &read, const QString &settingsPath,
                   StampRun &run);
// A run ready to go: the options laid over the settings file, and the seed.
struct PreparedRun {
    StampRun run;
    QString settingsPath;
    std::uint32_t seed = 0;
};

// The settings file read by the window's rules (the file named by --settings must be there;
// else defaultSettings, which may be missing), the run planned on it (PlanRun, PlanSchedule),
// the seed given or the clock's. tell gets what the run goes on without (a start date in the
// file that cannot be read). Returns the one-line fault, for exit status 2.
std::variant<PreparedRun, QString> PrepareRun(const CliOptions &options, const QString &defaultSettings,
                                              const std::function<void(QString)> &tell);

// The window program's settings file, as the window finds it: horalog.INI beside this program,
// so that one installed folder shares one file, or in a package build the user's
// $XDG_CONFIG_HOME/horalog/horalog.INI (SettingsFilePathOf).
QString DefaultSettingsFilePath();

// Lines gathered in one large buffer, written to a file descriptor when the next would not
// fit. A run writes each line straight into the buffer (a CopyingOutput, StampRun.h). A write
// that fails stops all later writing; when the descriptor is a regular file (a full disk, a
// file size limit), what it took of a record that it did not take whole is cut off again, so
// that the file holds whole records: lines, or records such as CSV's, whose quoted fields
// may hold line feeds.
enum class RecordEnds : std::uint8_t {
    LineFeed,   // each line feed ends a record
    CsvRecords, // CSV records, each taken whole by one Commit (RecordOutput): a line feed
                // outside a quoted field ends one
};
inline constexpr qsizetype kLineWriterBuffer = 1 << 16;
class LineWriter {
public:
    explicit LineWriter(int fd, qsizetype capacity = kLineWriterBuffer, RecordEnds ends = RecordEnds::LineFeed);
    // Where a line of at most room bytes goes: the buffer is written out first when it has not
    // that much room left, and grows for a line longer than it.
    // Both are called once a line, so they are inline: the call cost as much as their work.
    char *Reserve(qsizetype room) {
        if (capacity_ - used_ < room) [[unlikely]]
            MakeRoom(room);
        return buffer_.get() + used_;
    }
    // Takes the bytes written from Reserve's place to end. False once the output has failed.
    bool Commit(char *end) {
        // After a failure the lines are still made into the buffer, and dropped.
        used_ = failure_ == 0 ? end - buffer_.get() : 0;
        return failure_ == 0;
    }
    // Takes size bytes from data, through the buffer however long they are. False once the
    // output has failed.
    bool Copy(const char *data, qsizetype size);
    // Writes what is gathered. False once the output has failed.
    bool Flush();
    // The errno of the failed write, or 0.
    int Failure() const { return failure_; }

private:
    // Writes out what is gathered, and grows the buffer for a line longer than it.
    void MakeRoom(qsizetype room);
    bool WriteAll(const char *data, qsizetype size);
    // Past the last whole record of the CSV records that start at data (data when there is none).
    static const char *CsvRecordsEnd(const char *data, qsizetype size);
    void CutPartialLine(qsizetype partial) const;

    int fd_;
    qsizetype capacity_;
    std::unique_ptr<char[]> buffer_;
    qsizetype used_ = 0;
    int failure_ = 0;
    RecordEnds ends_;
    qsizetype sinceLineEnd_ = 0; // bytes written after the last record's end
};

// Reads a file descriptor for StampLines (StampRun.h). A read that fails ends the input there
// and is kept. Given a writer, it writes out what the writer holds whenever the input has
// nothing ready, before waiting for it: a slow pipe or a terminal is stamped line by line as
// its lines come, while a file, always ready, streams in whole buffers.
class FdReader {
public:
    explicit FdReader(int fd, LineWriter *flushWhenIdle = nullptr) : fd_(fd), flushWhenIdle_(flushWhenIdle) {}
    qsizetype Read(char *buffer, qsizetype size);
    // The errno of the failed read, or 0.
    int Failure() const { return failure_; }

private:
    // Whether a read would return at once (with bytes, the end or a fault).
    bool Ready() const;

    int fd_;
    LineWriter *flushWhenIdle_;
    int failure_ = 0;
};

// The run's stamps after stamp (MakeStamps, or MakeScheduledStamps with a schedule, StampRun.h),
// each line written with its ending as it is made. Stops at the first failed write, and at the
// schedule's end. Returns how many stamps were made, and a spread's fault (nothing made).
// Throws Error(LastDateMessage()) when a stamp would pass 31 December 9999, after the lines
// before it have been handed to out; stamp is then the last stamp made.
ScheduledRunResult StreamStamps(const StampRun &run, RandomSource &random, LineWriter &out, TDateTime &stamp);

// The run's stamps in front of the lines in gives (StampLines, StampRun.h), each followed by
// the run's separator and its line as it stands; with a schedule, its stamps
// (StampScheduledLines), lineCount being the number of lines in gives, for which a spread
// spreads its stamps. Returns and stops as StreamStamps does, a schedule's end leaving the
// lines after it out; throws as it does.
ScheduledRunResult StreamStampedLines(const StampRun &run, FdReader &in, std::uint64_t lineCount, RandomSource &random,
                                      LineWriter &out, TDateTime &stamp);

// The whole program on arguments (those after its name): returns the exit status. Writes the
// lines, the help or the version to fd 1 and messages to standard error.
int RunCli(const QStringList &arguments);

} // namespace horalog::cli
