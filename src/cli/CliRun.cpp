// One run of horalog-cli, from the arguments to the exit status.
#include "cli/CliRun.h"

#include "engine/Errors.h"
#include "engine/FormatChoices.h"
#include "engine/IsoStamp.h"
#include "engine/ProfileFile.h"
#include "engine/ProgramPaths.h"
#include "engine/Random.h"
#include "engine/SettingsFile.h"
#include "engine/StampRun.h"
#include "engine/WholeFile.h"
#include "engine/WholeSeconds.h"
#include "ical/ClosedDatesFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>

#ifndef HORALOG_WINDOW_PROGRAM
#error "HORALOG_WINDOW_PROGRAM (the file name of the window program) must be defined by the build"
#endif

namespace horalog::cli {

namespace {

// Writes all of bytes to fd, through interrupted and partial writes. Returns 0 or the errno.
int WriteFully(int fd, const char *data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
    }
    return 0;
}

// A message on standard error, one line, after the program's name.
void Tell(const QString &message) {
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
    switch (file.ReadStatus()) {
    case WholeFile::Status::Read:
        return QString();
    case WholeFile::Status::NotAFile:
        return QStringLiteral("it is not a regular file");
    case WholeFile::Status::TooLarge:
        return QStringLiteral("it holds more than %1 bytes").arg(kMaxProfileFileSize);
    case WholeFile::Status::Missing:
    case WholeFile::Status::CannotOpen:
        break;
    }
    return QStringLiteral("it cannot be opened");
}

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
    run.count = options.count.value_or(static_cast<std::uint64_t>(std::max<std::int16_t>(settings.quantity, 0)));
    run.crlf = options.crlf;
    return run;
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
    if (options.until)
        schedule.until = options.until;
    schedule.spread = schedule.spread || options.spread;

    if (schedule.spread && !schedule.until)
        return QStringLiteral("--spread: the stamps are spread up to an end; give --until too (as in --spread "
                              "--until 2050-04-01 -n 60)");
    const std::int64_t start = StampSeconds(run.start);
    if (schedule.until && StampSeconds(*schedule.until) <= start)
        return QStringLiteral("%1: %2 is not after the start, %3; give an end after it")
            .arg(options.until ? QStringLiteral("--until") : fileKey.arg(QStringLiteral("Until")),
                 UntilText(*schedule.until), IsoStampText(start));
    if (options.validateHourRange && settings.hoursGiven)
        return QStringLiteral("%1 would change nothing: the working hours come from [%2] Hours in %3; give them "
                              "with --hours instead")
            .arg(*options.validateHourRange ? QStringLiteral("--window") : QStringLiteral("--no-window"),
                 QLatin1StringView(kSectionSchedule), settingsPath);

    const DateSpan horizon =
        CalendarHorizon(DayOfSeconds(start), schedule.until ? std::optional(DayOfSeconds(StampSeconds(*schedule.until)))
                                                            : std::nullopt);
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

QString DefaultSettingsFilePath() {
    const QDir folder = QFileInfo(ProgramFilePath()).absoluteDir();
    return SettingsFilePathOf(folder.filePath(QStringLiteral(HORALOG_WINDOW_PROGRAM)));
}

LineWriter::LineWriter(int fd, qsizetype capacity)
    : fd_(fd), capacity_(capacity), buffer_(std::make_unique<char[]>(static_cast<std::size_t>(capacity))) {}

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

bool LineWriter::Flush() {
    if (failure_ != 0)
        return false;
    const qsizetype size = used_;
    used_ = 0;
    return WriteAll(buffer_.get(), size);
}

bool LineWriter::WriteAll(const char *data, qsizetype size) {
    failure_ = WriteFully(fd_, data, size);
    return failure_ == 0;
}

ScheduledRunResult StreamStamps(const StampRun &run, RandomSource &random, LineWriter &out, TDateTime &stamp) {
    const QStringView ending = run.crlf ? u"\r\n" : u"\n";
    std::optional<Utf8LineFormat> lines;
    if (run.strftime)
        lines.emplace(*run.strftime, CurrentFormatSettings(), ending);
    else
        lines.emplace(run.format, CurrentFormatSettings(), ending);
    if (run.schedule)
        return MakeScheduledStamps(run.inputs, *run.schedule, *lines, run.count, stamp, random, out);
    return {MakeStamps(run.inputs, *lines, run.count, stamp, random, out), QString()};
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

    // The window's reading rules: a missing default file gives the designed defaults, and so
    // does every missing or unreadable key. A file named on purpose must be there.
    const QString path = options.settingsFile.value_or(DefaultSettingsFilePath());
    const ProfileFile file(path);
    if (options.settingsFile) {
        if (const QString reason = UnreadableReason(file); !reason.isEmpty()) {
            Tell(QStringLiteral("--settings: cannot read %1 (%2); give a settings file that can be read")
                     .arg(path, reason));
            return kExitUsage;
        }
    }
    const LoadedSettings loaded = LoadSettingsFile(file);
    // As in the window: the fault is told and the designed start date stands in for it.
    if (loaded.startDateError && !options.start)
        Tell(QStringLiteral("%1: %2; starting from %3 instead")
                 .arg(path, loaded.startDateError->message(), IsoText(loaded.value.startDate)));

    const std::variant<StampRun, QString> planned = PlanRun(options, loaded.value);
    if (const QString *fault = std::get_if<QString>(&planned)) {
        Tell(*fault);
        return kExitUsage;
    }
    StampRun run = std::get<StampRun>(planned);
    if (const QString fault = PlanSchedule(options, ReadScheduleSettings(file), path, run); !fault.isEmpty()) {
        Tell(fault);
        return kExitUsage;
    }

    const std::uint32_t seed = options.seed.value_or(MillisecondsSinceMidnightUtc());
    if (options.verbose) {
        Tell(QFileInfo::exists(path) ? QStringLiteral("settings from %1").arg(path)
                                     : QStringLiteral("no settings file at %1: the designed settings").arg(path));
        Tell(QStringLiteral("seed %1 (make the same lines again with --seed %1)").arg(seed));
    }

    RandomSource random(seed);
    LineWriter out(STDOUT_FILENO);
    TDateTime stamp = run.start;
    QString stopped;
    ScheduledRunResult made;
    try {
        made = StreamStamps(run, random, out, stamp);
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
    if (run.schedule && run.schedule->until && made.made < run.count)
        Tell(QStringLiteral("%1 of %2 stamps made: the schedule ends at %3")
                 .arg(made.made)
                 .arg(run.count)
                 .arg(UntilText(*run.schedule->until)));
    if (options.verbose && made.made > 0)
        Tell(QStringLiteral("the last stamp is %1 (continue after it with --start %1)").arg(IsoText(stamp)));
    return kExitDone;
}

} // namespace horalog::cli
