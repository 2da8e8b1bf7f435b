#pragma once
// One run of horalog-cli: the settings file read by the window's rules, the options laid over
// it, and the stamps streamed to standard output.
#include "cli/CliOptions.h"
#include "engine/DateFormatter.h"
#include "engine/Generator.h"
#include "engine/SettingsTable.h"
#include "engine/StampFormat.h"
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
    // With --stamp: the file whose lines are stamped ("-" for standard input), in the place of
    // the count, and the text between a stamp and its line.
    std::optional<QString> stampFile;
    QString separator;
};

// The run the options ask for on the settings read from the file, or the one-line fault when
// they leave the minimum gap above the maximum.
std::variant<StampRun, QString> PlanRun(const CliOptions &options, const SettingsValue &settings);

// The window program's settings file, as the window finds it: horalog.INI beside this program,
// so that one installed folder shares one file, or in a package build the user's
// $XDG_CONFIG_HOME/horalog/horalog.INI (SettingsFilePathOf).
QString DefaultSettingsFilePath();

// Lines gathered in one large buffer, written to a file descriptor when the next would not
// fit. A run writes each line straight into the buffer (a CopyingOutput, StampRun.h). A write
// that fails stops all later writing; when the descriptor is a regular file (a full disk, a
// file size limit), what it took of a line that it did not take whole is cut off again, so
// that the file holds whole lines.
class LineWriter {
public:
    explicit LineWriter(int fd, qsizetype capacity = 1 << 16);
    // Where a line of at most room bytes goes: the buffer is written out first when it has not
    // that much room left, and grows for a line longer than it.
    char *Reserve(qsizetype room);
    // Takes the bytes written from Reserve's place to end. False once the output has failed.
    bool Commit(char *end);
    // Takes size bytes from data, through the buffer however long they are. False once the
    // output has failed.
    bool Copy(const char *data, qsizetype size);
    // Writes what is gathered. False once the output has failed.
    bool Flush();
    // The errno of the failed write, or 0.
    int Failure() const { return failure_; }

private:
    bool WriteAll(const char *data, qsizetype size);
    void CutPartialLine(qsizetype partial) const;

    int fd_;
    qsizetype capacity_;
    std::unique_ptr<char[]> buffer_;
    qsizetype used_ = 0;
    int failure_ = 0;
    qsizetype sinceLineEnd_ = 0; // bytes written after the last line feed
};

// Reads a file descriptor for StampLines (StampRun.h). A read that fails ends the input there
// and is kept.
class FdReader {
public:
    explicit FdReader(int fd) : fd_(fd) {}
    qsizetype Read(char *buffer, qsizetype size);
    // The errno of the failed read, or 0.
    int Failure() const { return failure_; }

private:
    int fd_;
    int failure_ = 0;
};

// The run's stamps after stamp (MakeStamps, StampRun.h), each line written with its ending as
// it is made. Stops at the first failed write. Throws Error(LastDateMessage()) when a stamp
// would pass 31 December 9999, after the lines before it have been handed to out; stamp is
// then the last stamp made.
void StreamStamps(const StampRun &run, RandomSource &random, LineWriter &out, TDateTime &stamp);

// The run's stamps in front of the lines in gives (StampLines, StampRun.h), each followed by
// the run's separator and its line as it stands. Returns the stamps made; stops and throws as
// StreamStamps does.
std::uint64_t StreamStampedLines(const StampRun &run, FdReader &in, RandomSource &random, LineWriter &out,
                                 TDateTime &stamp);

// The whole program on arguments (those after its name): returns the exit status. Writes the
// lines, the help or the version to fd 1 and messages to standard error.
int RunCli(const QStringList &arguments);

} // namespace horalog::cli
