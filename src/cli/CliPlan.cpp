// SPDX-License-Identifier: Apache-2.0
// The plan of a run of horalog-cli: the settings file read by the window's rules and the
// options laid over it, the time zone, the schedule and the rhythm.
#include "cli/CliRun.h"

#include "cli/CliOpen.h"
#include "engine/format/FormatChoices.h"
#include "engine/format/IsoStamp.h"
#include "engine/io/ProgramPaths.h"
#include "engine/program/Language.h"
#include "engine/settings/ProfileFile.h"
#include "engine/settings/SettingsFile.h"
#include "engine/time/WholeSeconds.h"
#include "ical/ICalendar.h"

#include <QDir>
#include <QFileInfo>

#ifndef HORALOG_WINDOW_PROGRAM
#error "HORALOG_WINDOW_PROGRAM (the file name of the window program) must be defined by the build"
#endif

namespace horalog::cli {

namespace {

// Where a gap came from, for the message when the two clash.
QString GapSource(bool fromOption, const char *option) {
    // Only the phrase for the file is translated; an option is quoted as it is typed on the
    // command line.
    return fromOption ? QLatin1StringView(option) : translate("horalog-cli", "the settings file");
}

} // namespace

// Covers only what needs neither the zone, the schedule nor the rhythm; PrepareRun lays those over
// the result afterwards. An option that is not given leaves the value of the settings file in
// place.
std::variant<StampRun, QString> PlanRun(const CliOptions &options, const SettingsValue &settings) {
    StampRun run;
    run.inputs = settings.generator;
    // A reference into run, so each assignment below changes the run that is returned.
    GeneratorInputs &inputs = run.inputs;
    inputs.minBetween = options.minBetween.value_or(inputs.minBetween);
    inputs.maxBetween = options.maxBetween.value_or(inputs.maxBetween);
    inputs.validateHourRange = options.validateHourRange.value_or(inputs.validateHourRange);
    inputs.validStartHour = options.validStartHour.value_or(inputs.validStartHour);
    inputs.validEndHour = options.validEndHour.value_or(inputs.validEndHour);
    // Checked once both sources are merged, because two values that are fine apart can clash
    // together: --min 90 over a file whose maximum is 60 is refused, and the message then names
    // --min for the one and the settings file for the other.
    if (!GapsInOrder(inputs))
        return translate("horalog-cli",
                         "the minimum gap, %1 minutes from %2, is above the maximum gap, %3 minutes from %4; "
                         "give a minimum at most the maximum (as in --min 30 --max 120)")
            .arg(inputs.minBetween)
            .arg(GapSource(options.minBetween.has_value(), "--min"))
            .arg(inputs.maxBetween)
            .arg(GapSource(options.maxBetween.has_value(), "--max"));

    // The base must be chosen before the overrides below. With --iso the format of the settings
    // file is not consulted at all, so its patterns and texts cannot leak into the preset.
    run.format = options.iso ? IsoStampFormat() : StampFormatOf(settings.format);
    if (options.datePattern)
        run.format.datePattern = StampPattern(*options.datePattern);
    if (options.timePattern)
        run.format.timePattern = StampPattern(*options.timePattern);
    LineTemplate &line = run.format.line;
    // An option given as an empty text still counts as given and clears the text of the base; only
    // an absent one keeps it.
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
    // The default columns depend on whether streams are merged and whether lines are stamped, so a
    // run shows what it has without --columns.
    run.columns = options.columns.value_or(DefaultColumns(options.streams.has_value(), options.stampFile.has_value()));
    run.streams = options.streams.value_or(0);
    // Streams are numbered from 0: --streams 4 without --only prints 0 to 3. The subtraction is
    // unsigned and needs a count of at least 1.
    if (options.streams)
        run.only = options.only.value_or(StreamRange{0, *options.streams - 1});
    return run;
}

// ---- The time zone ----

std::optional<ZonedRun> ZonedRunOf(const StampRun &run, std::optional<TDateTime> until) {
    // Reads the zone, utc and both offsets from run, so PlanZone must have run before, and
    // untilOffset must already belong to the until passed in.
    if (!run.zone)
        return std::nullopt;
    return ZonedRunTo({&*run.zone, run.utc}, StartInstant(*run.zone, run.start, run.startOffset), until,
                      run.untilOffset);
}

namespace {

// A text as --strftime copies it: every "%" doubled.
QString Literal(const QString &text) {
    // A text of "5%" becomes "5%%", which the compiled format writes as "5%" again instead of
    // reading the sign as the start of a conversion.
    QString literal = text;
    return literal.replace(u'%', QStringLiteral("%%"));
}

} // namespace

// Runs after PlanRun, whose strftime and line texts it reads, and before PlanSchedule, which
// compares start and end as instants when a zone is set.
QString PlanZone(const CliOptions &options, const ZoneSettingRead &read, const QString &settingsPath, StampRun &run) {
    run.zone.reset();
    run.utc = options.utc;
    // An offset belongs to the time it was written with; when the start comes from the settings
    // file there is none to apply.
    run.startOffset = options.start ? options.startOffset : std::nullopt;
    // The fault of the file's TimeZone counts only when --zone does not replace it, so a bad key
    // there does not stop a run that names its own zone.
    if (options.zone) {
        run.zone = ZoneRules::Named(*options.zone);
    } else if (!read.fault.isEmpty()) {
        return translate("horalog-cli",
                         "%1: %2; give a name that horalog-cli --zones lists, or leave it empty for none")
            .arg(settingsPath, read.fault);
    } else {
        run.zone = read.rules;
    }
    const bool zoned = run.zone.has_value();
    if (options.utc && !zoned)
        return translate("horalog-cli",
                         "--utc shows the instants of the stamps in UTC, and without a zone they have none; "
                         "give --zone too (as in --zone Europe/Berlin --utc)");
    if (run.strftime && run.strftime->NeedsZone() && !zoned)
        return translate("horalog-cli",
                         "--strftime: %1; give --zone (as in --zone Europe/Berlin), or [Settings] TimeZone "
                         "in the settings file")
            .arg(StrftimeFormat::NoZoneMessage());
    if (zoned && options.iso) {
        // RFC 3339: the offset after the time, which the patterns cannot write.
        const std::pair<bool, const char *> patternOptions[] = {
            {options.datePattern.has_value(), "--date-pattern"}, {options.timePattern.has_value(), "--time-pattern"},
            {options.between.has_value(), "--between"},          {options.firstElement.has_value(), "--first"},
            {options.lastElement.has_value(), "--last"},
        };
        // The first option given, in the order of the table, is the one named. The texts in front
        // and after are not in it because the compiled line below keeps them.
        for (const auto &[given, name] : patternOptions)
            if (given)
                return translate("horalog-cli",
                                 "--iso with a zone writes the RFC 3339 stamp whole, so %1 would change it; "
                                 "give --strftime instead (as in --strftime '%Y-%m-%dT%H:%M:%S%:z')")
                    .arg(QLatin1StringView(name));
        QString fault;
        // From here the strftime format stands for the whole line. With "[" in front and "]"
        // after, the line reads like [2024-07-01T12:00:00+02:00]. Both texts come from the preset
        // or the options, since --iso left the file's format aside.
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
    // The dates are added only once the file has been read without a fault, so a failure leaves
    // closed as it was.
    const Parsed<ClosedDates> dates = ReadClosedDatesFile(path, horizon, ParseICalendar);
    if (const QString *fault = std::get_if<QString>(&dates))
        return QStringLiteral("%1: %2").arg(namedBy, *fault);
    closed.Add(std::get<ClosedDates>(dates));
    return QString();
}

} // namespace

// Needs the inputs from PlanRun and the zone from PlanZone. The changes are made on a local copy
// of the settings, and run.schedule is set only at the end, so a fault leaves the run without a
// schedule.
QString PlanSchedule(const CliOptions &options, const ScheduleSettingsRead &read, const QString &settingsPath,
                     StampRun &run) {
    run.schedule.reset();
    // Unlike a bad TimeZone beside --zone, a fault in this section ends the plan even when an
    // option would replace the key.
    if (!read.fault.isEmpty())
        return QStringLiteral("%1: %2").arg(settingsPath, read.fault);
    ScheduleSettings settings = read.value;
    // One schedule option is enough to turn on a section with Enabled=0, and the other values read
    // from that section then apply as well.
    if (!settings.enabled && !options.ScheduleGiven())
        return QString();
    // What the file's keys hold and the options give, each option in the place of its key.
    const QString fileKey = QStringLiteral("%1: [%2] %3").arg(settingsPath, QLatin1StringView(kSectionSchedule));
    // A reference into settings, so that EffectiveSchedule, which is given settings, sees what the
    // options changed.
    Schedule &schedule = settings.schedule;
    if (options.days)
        schedule.days = *options.days;
    if (options.hours) {
        schedule.hours = *options.hours;
        // Marks hours from the option like hours from the file; the check against --window and
        // --no-window below depends on it.
        settings.hoursGiven = true;
    }
    // The end's offset, where it was given with one, names its instant in a zone.
    run.untilOffset = settings.untilOffset;
    // The end and its offset are replaced together: an --until without an offset must also drop
    // the file's, which belonged to another time.
    if (options.until) {
        schedule.until = options.until;
        run.untilOffset = options.untilOffset;
    }
    // The option can only turn the spread on; one set in the file stays on.
    schedule.spread = schedule.spread || options.spread;

    if (schedule.spread && !schedule.until)
        return translate("horalog-cli",
                         "--spread: the stamps are spread up to an end; give --until too (as in --spread "
                         "--until 2050-04-01 -n 60)");
    // In a zone the instants are compared; without one, the readings.
    const std::optional<ZonedRun> zoned = ZonedRunOf(run, schedule.until);
    const std::int64_t start = StampSeconds(run.start);
    // An end equal to the start is refused too. When clocks go back from +02:00 to +01:00, a start
    // at 02:30+02:00 and an end at 02:30+01:00 have equal readings but lie an hour apart: the zone
    // accepts them, the bare readings would not.
    if (schedule.until && (zoned ? *zoned->until <= zoned->start : StampSeconds(*schedule.until) <= start))
        return translate("horalog-cli", "%1: %2 is not after the start, %3; give an end after it")
            .arg(options.until ? QStringLiteral("--until") : fileKey.arg(QStringLiteral("Until")),
                 UntilText(*schedule.until), IsoStampText(start));
    // Only the options clash with given hours; a window set in the settings file does not raise
    // this. Both the on and the off form count, as either would have no effect.
    if (options.validateHourRange && settings.hoursGiven)
        return translate("horalog-cli",
                         "%1 would change nothing: the working hours come from [%2] Hours in %3; give them "
                         "with --hours instead")
            .arg(*options.validateHourRange ? QStringLiteral("--window") : QStringLiteral("--no-window"),
                 QLatin1StringView(kSectionSchedule), settingsPath);

    // Taken after the end is settled, since the start and that end are what the horizon is made
    // from.
    const DateSpan horizon = CalendarHorizon(run.start, schedule.until);
    ClosedDates fromFiles;
    // With --closed, the file's ClosedFile is not even opened, so a missing one cannot stop the
    // run.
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

    // Merges the working hours, the window from the inputs and the dates from files. It comes last
    // because only the merged result shows whether any working time is left.
    Parsed<Schedule> effective = EffectiveSchedule(settings, run.inputs, fromFiles);
    if (const QString *fault = std::get_if<QString>(&effective))
        return translate("horalog-cli",
                         "%1; give working days with hours that are not all closed (--days, --hours, --closed)")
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
    // Judged on the merged rhythm, since --busy may meet the gaps of the file and --gaps the rates
    // of the file. The branches below pick the message by which options were given, so that it
    // names the side the user can change.
    if (const QString fault = RhythmFault(rhythm); !fault.isEmpty()) {
        const QString example =
            translate("horalog-cli", "(as in --gaps exponential:60 --busy '%1')").arg(BusyExample());
        if (options.busy && options.gaps)
            return translate("horalog-cli", "--busy: %1 %2").arg(fault, example);
        if (options.busy)
            return translate("horalog-cli", "--busy: %1; give --gaps exponential[:MEAN] too %2").arg(fault, example);
        return translate("horalog-cli", "--gaps: %1, and [%2] Busy in %3 gives rates; give --gaps exponential[:MEAN]")
            .arg(fault, QLatin1StringView(kSectionRhythm), settingsPath);
    }
    // Reads run.schedule, so PlanSchedule must have run. A spread is refused only beside a rhythm
    // other than the designed one.
    if (!rhythm.IsDesigned() && run.schedule && run.schedule->spread)
        return translate("horalog-cli", "--spread: %1").arg(SpreadRhythmFault());
    run.rhythm = std::move(rhythm);
    return QString();
}

std::variant<PreparedRun, QString> PrepareRun(const CliOptions &options, const QString &defaultSettings,
                                              const std::function<void(QString)> &tell) {
    // The window's reading rules: a missing default file gives the designed defaults, and so
    // does every missing or unreadable key. A file named on purpose must be there.
    const QString path = options.settingsFile ? *options.settingsFile : defaultSettings;
    // One ProfileFile serves the general settings, the zone, the schedule and the rhythm below.
    const ProfileFile file(path);
    if (options.settingsFile) {
        if (const QString reason = UnreadableReason(file); !reason.isEmpty())
            return translate("horalog-cli", "--settings: cannot read %1 (%2); give a settings file that can be read")
                .arg(path, reason);
    }
    const LoadedSettings loaded = LoadSettingsFile(file);
    // As in the window: the fault is told and the designed start date stands in for it.
    if (loaded.startDateError && !options.start)
        tell(translate("horalog-cli", "%1: %2; starting from %3 instead")
                 .arg(path, loaded.startDateError->message(), IsoText(loaded.value.startDate)));

    std::variant<StampRun, QString> planned = PlanRun(options, loaded.value);
    if (QString *fault = std::get_if<QString>(&planned))
        return std::move(*fault);
    // Without --seed the clock gives the seed; RunCli tells it with --verbose so that the same
    // lines can be made again.
    PreparedRun prepared{std::get<StampRun>(std::move(planned)), path,
                         options.seed.value_or(MillisecondsSinceMidnightUtc())};
    // Refers into prepared, so the three steps below fill in the run that is returned. Their order
    // matters: the schedule needs the zone, and the rhythm needs the schedule.
    StampRun &run = prepared.run;
    if (QString fault = PlanZone(options, ReadZoneSetting(file), path, run); !fault.isEmpty())
        return fault;
    if (QString fault = PlanSchedule(options, ReadScheduleSettings(file), path, run); !fault.isEmpty())
        return fault;
    if (QString fault = PlanRhythm(options, ReadRhythmSettings(file), path, run); !fault.isEmpty())
        return fault;
    return prepared;
}

// Starts from the folder of the running program, not the current one, so the result does not
// depend on where the command is called from.
QString DefaultSettingsFilePath() {
    const QDir folder = QFileInfo(ProgramFilePath()).absoluteDir();
    return SettingsFilePathOf(folder.filePath(QStringLiteral(HORALOG_WINDOW_PROGRAM)));
}

} // namespace horalog::cli
