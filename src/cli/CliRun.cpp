// SPDX-License-Identifier: Apache-2.0
// One run of horalog-cli, from the arguments to the exit status.
#include "cli/CliRun.h"
#include "cli/CliData.h"

#include "engine/program/Errors.h"
#include "engine/format/FormatChoices.h"
#include "engine/format/IsoStamp.h"
#include "engine/settings/ProfileFile.h"
#include "engine/io/ProgramPaths.h"
#include "engine/run/Random.h"
#include "engine/run/RhythmReport.h"
#include "engine/run/RhythmRun.h"
#include "engine/settings/SettingsFile.h"
#include "engine/run/StampRun.h"
#include "engine/io/WholeFile.h"
#include "engine/time/WholeSeconds.h"
#include "ical/ClosedDatesFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <vector>
#include <unistd.h>

#ifndef HORALOG_WINDOW_PROGRAM
#error "HORALOG_WINDOW_PROGRAM (the file name of the window program) must be defined by the build"
#endif

namespace horalog::cli {

namespace {

// Writes all of bytes to fd, through interrupted and partial writes. Returns 0 or the errno;
// done counts the bytes written.
int WriteFully(int fd, const char *data, qsizetype size, qsizetype *done = nullptr) {
    qsizetype written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, static_cast<std::size_t>(size - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        written += n;
    }
    if (done)
        *done = written;
    return written < size ? errno : 0;
}

// A message on standard error, one line, after the program's name. A message may quote an
// argument, which can hold a line break: it is shown as \r or \n, so one fault stays one line.
void Tell(QString message) {
    message.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    const QByteArray line = QStringLiteral("%1: %2\n").arg(QLatin1StringView(kProgramName), message).toUtf8();
    WriteFully(STDERR_FILENO, line.constData(), line.size());
}

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why a settings file named on the command line cannot be read, or an empty text. The window's
// reader takes only a regular file within the size limit and reads anything else as no file
// at all; a file named on purpose is refused instead, rather than giving the defaults. Asking
// the file's own reader means the file is read once, for this and for the settings.
QString UnreadableReason(const ProfileFile &file) {
    const QString &path = file.path();
    if (QFileInfo(path).isDir())
        return QStringLiteral("it is a folder");
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
        return ErrorText(errno);
    return WholeFileFault(file.ReadStatus(), kMaxProfileFileSize);
}

// Opens the lines to stamp: standard input for "-", else the file; a folder is refused before
// it is read. Returns the descriptor, or -1 with the reason; name is what messages call it.
int OpenStampInput(const QString &file, QString &name, QString &reason) {
    const bool standardInput = file == QStringLiteral("-");
    name = standardInput ? QStringLiteral("standard input") : file;
    const int fd = standardInput ? STDIN_FILENO : ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = ErrorText(errno);
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        reason = QStringLiteral("it is a folder");
        if (!standardInput)
            ::close(fd);
        return -1;
    }
    return fd;
}

// The number of lines fd gives from where it stands (a last line without an ending counts too),
// fd then to be read again from there: a file is sought back; what cannot be sought (a pipe) is
// copied on the way into an unnamed scratch file, which fd then is (the one it was is closed,
// standard input left open). Memory stays that of one piece. Nothing, with the errno, when
// reading, copying or seeking fails.
std::optional<std::uint64_t> CountLines(int &fd, int &error) {
    const off_t start = ::lseek(fd, 0, SEEK_CUR);
    int spool = -1;
    if (start < 0) {
        QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/horalog-stamp-XXXXXX"));
        spool = ::mkstemp(name.data());
        if (spool < 0) {
            error = errno;
            return std::nullopt;
        }
        ::unlink(name.constData());
    }
    const auto fail = [&] {
        error = errno;
        if (spool >= 0)
            ::close(spool);
        return std::nullopt;
    };
    std::vector<char> buffer(static_cast<std::size_t>(kStampLinesChunk));
    std::uint64_t feeds = 0;
    char last = '\n';
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail();
        if (n == 0)
            break;
        feeds += static_cast<std::uint64_t>(std::count(buffer.data(), buffer.data() + n, '\n'));
        last = buffer[static_cast<std::size_t>(n - 1)];
        if (spool >= 0 && WriteFully(spool, buffer.data(), n) != 0)
            return fail();
    }
    if (spool < 0) {
        if (::lseek(fd, start, SEEK_SET) < 0)
            return fail();
    } else {
        if (::lseek(spool, 0, SEEK_SET) < 0)
            return fail();
        if (fd > STDERR_FILENO)
            ::close(fd);
        fd = spool;
    }
    return feeds + (last != '\n' ? 1 : 0);
}

// Closes the file of the lines to stamp at the end of the run (standard input stays open).
struct InputCloser {
    int fd;
    ~InputCloser() {
        if (fd > STDERR_FILENO)
            ::close(fd);
    }
};

// Where a gap came from, for the message when the two clash.
QString GapSource(bool fromOption, const char *option) {
    return fromOption ? QLatin1StringView(option) : QStringLiteral("the settings file");
}

} // namespace

std::variant<StampRun, QString> PlanRun(const CliOptions &options, const SettingsValue &settings) {
    StampRun run;
    run.inputs = settings.generator;
    GeneratorInputs &inputs = run.inputs;
    inputs.minBetween = options.minBetween.value_or(inputs.minBetween);
    inputs.maxBetween = options.maxBetween.value_or(inputs.maxBetween);
    inputs.validateHourRange = options.validateHourRange.value_or(inputs.validateHourRange);
    inputs.validStartHour = options.validStartHour.value_or(inputs.validStartHour);
    inputs.validEndHour = options.validEndHour.value_or(inputs.validEndHour);
    if (!GapsInOrder(inputs))
        return QStringLiteral("the minimum gap, %1 minutes from %2, is above the maximum gap, %3 minutes from %4; "
                              "give a minimum at most the maximum (as in --min 30 --max 120)")
            .arg(inputs.minBetween)
            .arg(GapSource(options.minBetween.has_value(), "--min"))
            .arg(inputs.maxBetween)
            .arg(GapSource(options.maxBetween.has_value(), "--max"));

    run.format = options.iso ? IsoStampFormat() : StampFormatOf(settings.format);
    if (options.datePattern)
        run.format.datePattern = StampPattern(*options.datePattern);
    if (options.timePattern)
        run.format.timePattern = StampPattern(*options.timePattern);
    LineTemplate &line = run.format.line;
    line.inFront = options.inFront.value_or(line.inFront);
    line.between = options.between.value_or(line.between);
    line.after = options.after.value_or(line.after);
    line.firstElement = options.firstElement.value_or(line.firstElement);
    line.lastElement = options.lastElement.value_or(line.lastElement);

    run.strftime = options.strftime;
    run.start = options.start.value_or(settings.startDate);
    run.count = options.count.value_or(settings.StampCount());
    run.crlf = options.crlf;
    run.stampFile = options.stampFile;
    run.separator = options.separator.value_or(QString::fromUtf16(kStampSeparator));
    run.output = options.output;
    run.columns = options.columns.value_or(DefaultColumns(options.streams.has_value(), options.stampFile.has_value()));
    run.streams = options.streams.value_or(0);
    if (options.streams)
        run.only = options.only.value_or(StreamRange{0, *options.streams - 1});
    return run;
}

// ---- The time zone ----

std::optional<ZonedRun> ZonedRunOf(const StampRun &run, std::optional<TDateTime> until) {
    if (!run.zone)
        return std::nullopt;
    return ZonedRunTo({&*run.zone, run.utc}, StartInstant(*run.zone, run.start, run.startOffset), until,
                      run.untilOffset);
}

namespace {

// A text as --strftime copies it: every "%" doubled.
QString Literal(const QString &text) {
    QString literal = text;
    return literal.replace(u'%', QStringLiteral("%%"));
}

// The offset of an instant as a line after a stamp shows it (+01:00).
QString OffsetText(int offset) {
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(QChar(offset < 0 ? u'-' : u'+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString PlanZone(const CliOptions &options, const ZoneSettingRead &read, const QString &settingsPath, StampRun &run) {
    run.zone.reset();
    run.utc = options.utc;
    run.startOffset = options.start ? options.startOffset : std::nullopt;
    if (options.zone) {
        run.zone = ZoneRules::Named(*options.zone);
    } else if (!read.fault.isEmpty()) {
        return QStringLiteral("%1: %2; give a name that horalog-cli --zones lists, or leave it empty for none")
            .arg(settingsPath, read.fault);
    } else {
        run.zone = read.rules;
    }
    const bool zoned = run.zone.has_value();
    if (options.utc && !zoned)
        return QStringLiteral("--utc shows the instants of the stamps in UTC, and without a zone they have none; "
                              "give --zone too (as in --zone Europe/Berlin --utc)");
    if (run.strftime && run.strftime->NeedsZone() && !zoned)
        return QStringLiteral("--strftime: %1; give --zone (as in --zone Europe/Berlin), or [Settings] TimeZone "
                              "in the settings file")
            .arg(StrftimeFormat::NoZoneMessage());
    if (zoned && options.iso) {
        // RFC 3339: the offset after the time, which the patterns cannot write.
        const std::pair<bool, const char *> patternOptions[] = {
            {options.datePattern.has_value(), "--date-pattern"}, {options.timePattern.has_value(), "--time-pattern"},
            {options.between.has_value(), "--between"},          {options.firstElement.has_value(), "--first"},
            {options.lastElement.has_value(), "--last"},
        };
        for (const auto &[given, name] : patternOptions)
            if (given)
                return QStringLiteral("--iso with a zone writes the RFC 3339 stamp whole, so %1 would change it; "
                                      "give --strftime instead (as in --strftime '%Y-%m-%dT%H:%M:%S%:z')")
                    .arg(QLatin1StringView(name));
        QString fault;
        run.strftime = StrftimeFormat::Compile(
            Literal(run.format.line.inFront) + QStringLiteral("%Y-%m-%dT%H:%M:%S%:z") + Literal(run.format.line.after),
            fault);
    }
    return QString();
}

// ---- The schedule ----

namespace {

// Adds the closed dates of the file at path to closed; else the fault, after what named it.
QString AddClosedFile(const QString &path, DateSpan horizon, const QString &namedBy, ClosedDates &closed) {
    const Parsed<ClosedDates> dates = ReadClosedDatesFile(path, horizon);
    if (const QString *fault = std::get_if<QString>(&dates))
        return QStringLiteral("%1: %2").arg(namedBy, *fault);
    closed.Add(std::get<ClosedDates>(dates));
    return QString();
}

} // namespace

QString PlanSchedule(const CliOptions &options, const ScheduleSettingsRead &read, const QString &settingsPath,
                     StampRun &run) {
    run.schedule.reset();
    if (!read.fault.isEmpty())
        return QStringLiteral("%1: %2").arg(settingsPath, read.fault);
    ScheduleSettings settings = read.value;
    if (!settings.enabled && !options.ScheduleGiven())
        return QString();
    // What the file's keys hold and the options give, each option in the place of its key.
    const QString fileKey = QStringLiteral("%1: [%2] %3").arg(settingsPath, QLatin1StringView(kSectionSchedule));
    Schedule &schedule = settings.schedule;
    if (options.days)
        schedule.days = *options.days;
    if (options.hours) {
        schedule.hours = *options.hours;
        settings.hoursGiven = true;
    }
    // The end's offset, where it was given with one, names its instant in a zone.
    run.untilOffset = settings.untilOffset;
    if (options.until) {
        schedule.until = options.until;
        run.untilOffset = options.untilOffset;
    }
    schedule.spread = schedule.spread || options.spread;

    if (schedule.spread && !schedule.until)
        return QStringLiteral("--spread: the stamps are spread up to an end; give --until too (as in --spread "
                              "--until 2050-04-01 -n 60)");
    // In a zone the instants are compared; without one, the readings.
    const std::optional<ZonedRun> zoned = ZonedRunOf(run, schedule.until);
    const std::int64_t start = StampSeconds(run.start);
    if (schedule.until && (zoned ? *zoned->until <= zoned->start : StampSeconds(*schedule.until) <= start))
        return QStringLiteral("%1: %2 is not after the start, %3; give an end after it")
            .arg(options.until ? QStringLiteral("--until") : fileKey.arg(QStringLiteral("Until")),
                 UntilText(*schedule.until), IsoStampText(start));
    if (options.validateHourRange && settings.hoursGiven)
        return QStringLiteral("%1 would change nothing: the working hours come from [%2] Hours in %3; give them "
                              "with --hours instead")
            .arg(*options.validateHourRange ? QStringLiteral("--window") : QStringLiteral("--no-window"),
                 QLatin1StringView(kSectionSchedule), settingsPath);

    const DateSpan horizon = CalendarHorizon(run.start, schedule.until);
    ClosedDates fromFiles;
    if (options.closedGiven) {
        schedule.closed = options.closed;
        for (const QString &path : options.closedFiles) {
            if (QString fault = AddClosedFile(path, horizon, QStringLiteral("--closed"), fromFiles); !fault.isEmpty())
                return fault;
        }
    } else if (!settings.closedFile.isEmpty()) {
        if (QString fault = AddClosedFile(ClosedFilePath(settingsPath, settings.closedFile), horizon,
                                          fileKey.arg(QStringLiteral("ClosedFile")), fromFiles);
            !fault.isEmpty())
            return fault;
    }

    Parsed<Schedule> effective = EffectiveSchedule(settings, run.inputs, fromFiles);
    if (const QString *fault = std::get_if<QString>(&effective))
        return QStringLiteral("%1; give working days with hours that are not all closed (--days, --hours, --closed)")
            .arg(*fault);
    run.schedule = std::get<Schedule>(std::move(effective));
    return QString();
}

// ---- end of the schedule ----

QString PlanRhythm(const CliOptions &options, const RhythmSettingsRead &read, const QString &settingsPath,
                   StampRun &run) {
    if (!read.fault.isEmpty())
        return QStringLiteral("%1: %2").arg(settingsPath, read.fault);
    Rhythm rhythm = read.value;
    if (options.gaps)
        rhythm.gaps = *options.gaps;
    if (options.busy)
        rhythm.busy = options.busy;
    if (const QString fault = RhythmFault(rhythm); !fault.isEmpty()) {
        const QString example = QStringLiteral("(as in --gaps exponential:60 --busy '%1')").arg(BusyExample());
        if (options.busy && options.gaps)
            return QStringLiteral("--busy: %1 %2").arg(fault, example);
        if (options.busy)
            return QStringLiteral("--busy: %1; give --gaps exponential[:MEAN] too %2").arg(fault, example);
        return QStringLiteral("--gaps: %1, and [%2] Busy in %3 gives rates; give --gaps exponential[:MEAN]")
            .arg(fault, QLatin1StringView(kSectionRhythm), settingsPath);
    }
    if (!rhythm.IsDesigned() && run.schedule && run.schedule->spread)
        return QStringLiteral("--spread: %1").arg(SpreadRhythmFault());
    run.rhythm = std::move(rhythm);
    return QString();
}

std::variant<PreparedRun, QString> PrepareRun(const CliOptions &options, const QString &defaultSettings,
                                              const std::function<void(QString)> &tell) {
    // The window's reading rules: a missing default file gives the designed defaults, and so
    // does every missing or unreadable key. A file named on purpose must be there.
    const QString path = options.settingsFile ? *options.settingsFile : defaultSettings;
    const ProfileFile file(path);
    if (options.settingsFile) {
        if (const QString reason = UnreadableReason(file); !reason.isEmpty())
            return QStringLiteral("--settings: cannot read %1 (%2); give a settings file that can be read")
                .arg(path, reason);
    }
    const LoadedSettings loaded = LoadSettingsFile(file);
    // As in the window: the fault is told and the designed start date stands in for it.
    if (loaded.startDateError && !options.start)
        tell(QStringLiteral("%1: %2; starting from %3 instead")
                 .arg(path, loaded.startDateError->message(), IsoText(loaded.value.startDate)));

    std::variant<StampRun, QString> planned = PlanRun(options, loaded.value);
    if (QString *fault = std::get_if<QString>(&planned))
        return std::move(*fault);
    PreparedRun prepared{std::get<StampRun>(std::move(planned)), path,
                         options.seed.value_or(MillisecondsSinceMidnightUtc())};
    StampRun &run = prepared.run;
    if (QString fault = PlanZone(options, ReadZoneSetting(file), path, run); !fault.isEmpty())
        return fault;
    if (QString fault = PlanSchedule(options, ReadScheduleSettings(file), path, run); !fault.isEmpty())
        return fault;
    if (QString fault = PlanRhythm(options, ReadRhythmSettings(file), path, run); !fault.isEmpty())
        return fault;
    return prepared;
}

QString DefaultSettingsFilePath() {
    const QDir folder = QFileInfo(ProgramFilePath()).absoluteDir();
    return SettingsFilePathOf(folder.filePath(QStringLiteral(HORALOG_WINDOW_PROGRAM)));
}

LineWriter::LineWriter(int fd, qsizetype capacity, RecordEnds ends)
    : fd_(fd), capacity_(capacity), buffer_(std::make_unique<char[]>(static_cast<std::size_t>(capacity))), ends_(ends) {
}

char *LineWriter::Reserve(qsizetype room) {
    if (capacity_ - used_ < room) {
        Flush();
        if (capacity_ < room) {
            // A line longer than the buffer (very long texts): the buffer grows to hold it.
            capacity_ = room;
            buffer_ = std::make_unique<char[]>(static_cast<std::size_t>(capacity_));
        }
    }
    return buffer_.get() + used_;
}

bool LineWriter::Commit(char *end) {
    // After a failure the lines are still made into the buffer, and dropped.
    used_ = failure_ == 0 ? end - buffer_.get() : 0;
    return failure_ == 0;
}

bool LineWriter::Copy(const char *data, qsizetype size) {
    while (failure_ == 0 && size > 0) {
        if (used_ == capacity_)
            Flush();
        const qsizetype piece = std::min(size, capacity_ - used_);
        std::memcpy(buffer_.get() + used_, data, static_cast<std::size_t>(piece));
        used_ += piece;
        data += piece;
        size -= piece;
    }
    if (failure_ != 0)
        used_ = 0;
    return failure_ == 0;
}

bool LineWriter::Flush() {
    if (failure_ != 0)
        return false;
    const qsizetype size = used_;
    used_ = 0;
    return WriteAll(buffer_.get(), size);
}

bool LineWriter::WriteAll(const char *data, qsizetype size) {
    qsizetype written = 0;
    failure_ = WriteFully(fd_, data, size, &written);
    if (ends_ == RecordEnds::CsvRecords) {
        // Each write is of whole records, as they are committed: only a failed one is cut.
        if (failure_ != 0)
            CutPartialLine(data + written - CsvRecordsEnd(data, written));
        return failure_ == 0;
    }
    const auto *feed = static_cast<const char *>(::memrchr(data, '\n', static_cast<std::size_t>(written)));
    const qsizetype partial = feed ? data + written - (feed + 1) : sinceLineEnd_ + written;
    if (failure_ == 0) {
        sinceLineEnd_ = partial;
        return true;
    }
    CutPartialLine(partial);
    return false;
}

const char *LineWriter::CsvRecordsEnd(const char *data, qsizetype size) {
    // The bytes start at a record's start, outside any quoted field; a quote inside a field
    // is doubled, so each quote opens or closes one.
    const char *end = data;
    bool inQuotes = false;
    for (const char *at = data; at < data + size; ++at) {
        if (*at == '"')
            inQuotes = !inQuotes;
        else if (*at == '\n' && !inQuotes)
            end = at + 1;
    }
    return end;
}

void LineWriter::CutPartialLine(qsizetype partial) const {
    // Only a regular file can take bytes back; a pipe's reader has them already.
    struct stat status {};
    if (partial <= 0 || ::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))
        return;
    const off_t end = ::lseek(fd_, 0, SEEK_CUR);
    if (end >= partial && ::ftruncate(fd_, end - partial) == 0)
        ::lseek(fd_, end - partial, SEEK_SET);
}

bool FdReader::Ready() const {
    pollfd input{fd_, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&input, 1, 0);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

qsizetype FdReader::Read(char *buffer, qsizetype size) {
    if (failure_ != 0)
        return 0;
    if (flushWhenIdle_ && !Ready())
        flushWhenIdle_->Flush();
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, static_cast<std::size_t>(size));
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            failure_ = errno;
            return 0;
        }
    }
}

namespace {

// The run's line, compiled, with ending after each stamp.
void CompileLines(std::optional<Utf8LineFormat> &lines, const StampRun &run, QStringView ending) {
    if (run.strftime)
        lines.emplace(*run.strftime, CurrentFormatSettings(), ending);
    else
        lines.emplace(run.format, CurrentFormatSettings(), ending);
}

} // namespace

ScheduledRunResult StreamStampedLines(const StampRun &run, FdReader &in, std::uint64_t lineCount, RandomSource &random,
                                      LineWriter &out, TDateTime &stamp) {
    std::optional<Utf8LineFormat> lines;
    CompileLines(lines, run, run.separator);
    const std::optional<ZonedRun> zoned = ZonedRunOf(run, run.schedule ? run.schedule->until : std::nullopt);
    const Schedule *schedule = run.schedule ? &*run.schedule : nullptr;
    return StampRhythmLines(run.inputs, schedule, run.rhythm, *lines, lineCount, in, stamp, random, out,
                            zoned ? &*zoned : nullptr);
}

ScheduledRunResult StreamStamps(const StampRun &run, RandomSource &random, LineWriter &out, TDateTime &stamp) {
    std::optional<Utf8LineFormat> lines;
    CompileLines(lines, run, run.crlf ? u"\r\n" : u"\n");
    const std::optional<ZonedRun> zoned = ZonedRunOf(run, run.schedule ? run.schedule->until : std::nullopt);
    const Schedule *schedule = run.schedule ? &*run.schedule : nullptr;
    return MakeRhythmStamps(run.inputs, schedule, run.rhythm, *lines, run.count, stamp, random, out,
                            zoned ? &*zoned : nullptr);
}

namespace {

int Print(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    const int failure = WriteFully(STDOUT_FILENO, bytes.constData(), bytes.size());
    if (failure != 0 && failure != EPIPE) {
        Tell(QStringLiteral("cannot write to standard output: %1").arg(ErrorText(failure)));
        return kExitUnfinished;
    }
    return kExitDone;
}

} // namespace

int RunCli(const QStringList &arguments) {
    const ParsedArguments parsed = ParseArguments(arguments);
    if (!parsed.error.isEmpty()) {
        Tell(parsed.error);
        return kExitUsage;
    }
    const CliOptions &options = parsed.options;
    if (options.command == Command::Help)
        return Print(HelpText());
    if (options.command == Command::Version)
        return Print(VersionText());
    if (options.command == Command::Zones)
        return Print(ZoneRules::Names().join(u'\n') + u'\n');

    std::variant<PreparedRun, QString> prepared =
        PrepareRun(options, options.settingsFile ? QString() : DefaultSettingsFilePath(), Tell);
    if (const QString *fault = std::get_if<QString>(&prepared)) {
        Tell(*fault);
        return kExitUsage;
    }
    const QString path = std::get<PreparedRun>(prepared).settingsPath;
    const std::uint32_t seed = std::get<PreparedRun>(prepared).seed;
    StampRun &run = std::get<PreparedRun>(prepared).run;
    if (options.explain) {
        // The report is the steady week of the rhythm, which a zone's changes of the clocks break.
        if (run.zone) {
            Tell(QStringLiteral("--explain reports the steady week of a run on a clock that does not change, and "
                                "in a time zone the weeks of a change of the clocks differ from it; give --explain "
                                "without --zone (and without [Settings] TimeZone in %1)")
                     .arg(path));
            return kExitUsage;
        }
        const Schedule *schedule = run.schedule ? &*run.schedule : nullptr;
        return Print(RhythmReportText(ExplainRhythm(run.inputs, schedule, run.rhythm, run.start), run.inputs, schedule,
                                      run.rhythm, run.count));
    }

    // The lines to stamp must be there before anything is written.
    int input = -1;
    QString inputName;
    if (run.stampFile) {
        QString reason;
        input = OpenStampInput(*run.stampFile, inputName, reason);
        if (input < 0) {
            Tell(QStringLiteral("--stamp: cannot read %1 (%2); give a text file that can be read, or - for standard "
                                "input")
                     .arg(inputName, reason));
            return kExitUsage;
        }
    }
    InputCloser closer{input};
    // A spread spreads its stamps for the number of lines, counted before any is stamped.
    if (run.stampFile && run.schedule && run.schedule->spread) {
        int error = 0;
        const std::optional<std::uint64_t> lines = CountLines(closer.fd, error);
        if (!lines) {
            Tell(QStringLiteral("--stamp: cannot count the lines of %1 for --spread (%2)")
                     .arg(inputName, ErrorText(error)));
            return kExitUsage;
        }
        run.count = *lines;
    }
    input = closer.fd;

    if (options.verbose) {
        Tell(QFileInfo::exists(path) ? QStringLiteral("settings from %1").arg(path)
                                     : QStringLiteral("no settings file at %1: the designed settings").arg(path));
        Tell(QStringLiteral("seed %1 (make the same lines again with --seed %1)").arg(seed));
    }

    RandomSource random(seed);
    // A CSV record's quoted fields may hold line feeds (JSON writes its own as \n).
    LineWriter out(STDOUT_FILENO, kLineWriterBuffer,
                   run.output == OutputKind::Csv ? RecordEnds::CsvRecords : RecordEnds::LineFeed);
    FdReader in(input, &out);
    TDateTime stamp = run.start;
    QString stopped;
    ScheduledRunResult made;
    std::uint64_t linesReplaced = 0;
    try {
        if (run.output != OutputKind::Text || run.streams > 0) {
            const RecordsResult records = StreamRecords(run, seed, in, out, stamp);
            made = records.made;
            linesReplaced = records.linesReplaced;
        } else if (run.stampFile) {
            made = StreamStampedLines(run, in, run.count, random, out, stamp);
        } else {
            made = StreamStamps(run, random, out, stamp);
        }
    } catch (const Error &e) {
        stopped = WithFullStop(e.message());
    }
    // A spread that does not fit has made nothing.
    if (!made.fault.isEmpty()) {
        Tell(made.fault);
        return kExitUsage;
    }
    out.Flush();
    // A reader that stops early (| head) is no failure of this run: end quietly.
    if (out.Failure() == EPIPE)
        return kExitDone;
    if (out.Failure() != 0) {
        Tell(QStringLiteral("cannot write to standard output: %1").arg(ErrorText(out.Failure())));
        return kExitUnfinished;
    }
    if (!stopped.isEmpty()) {
        Tell(stopped);
        return kExitUnfinished;
    }
    if (in.Failure() != 0) {
        Tell(QStringLiteral("cannot read %1: %2").arg(inputName, ErrorText(in.Failure())));
        return kExitUnfinished;
    }
    if (linesReplaced > 0)
        Tell(QStringLiteral("%1 of the lines held bytes that are not UTF-8, which JSON cannot carry: each such "
                            "sequence is U+FFFD in their line")
                 .arg(linesReplaced));
    if (made.ended && run.stampFile)
        Tell(QStringLiteral("%1 lines stamped: the schedule ends at %2, and the lines after them are left out")
                 .arg(made.made)
                 .arg(UntilText(*run.schedule->until)));
    else if (made.ended && run.streams > 0)
        Tell(QStringLiteral("%1 stamps made, fewer than %2 a stream for some streams: the schedule ends at %3")
                 .arg(made.made)
                 .arg(run.count)
                 .arg(UntilText(*run.schedule->until)));
    else if (made.ended)
        Tell(QStringLiteral("%1 of %2 stamps made: the schedule ends at %3")
                 .arg(made.made)
                 .arg(run.count)
                 .arg(UntilText(*run.schedule->until)));
    if (options.verbose && made.made > 0) {
        // In a zone, with the offset, which names the instant to continue after.
        QString last = IsoText(stamp);
        if (run.zone) {
            const std::int64_t reading = StampSeconds(stamp);
            last = IsoStampText(reading) + (TimeOfDay(stamp) == 0 ? QStringLiteral("T00:00:00") : QString()) +
                   OffsetText(run.utc ? 0 : run.zone->OffsetAt(run.zone->FirstInstantReaching(reading)));
        }
        Tell(QStringLiteral("the last stamp is %1 (continue after it with --start %1)").arg(last));
    }
    return kExitDone;
}

} // namespace horalog::cli
