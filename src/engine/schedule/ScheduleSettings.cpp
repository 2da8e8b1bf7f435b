// SPDX-License-Identifier: Apache-2.0
// Reading and writing the [Schedule] section, key by key, each through the parser of its text.
#include "engine/schedule/ScheduleSettings.h"

#include "engine/format/IsoStamp.h"
#include "engine/program/Errors.h"
#include "engine/settings/IniValues.h"
#include "engine/schedule/WorkingTime.h"

#include <QDir>
#include <QFileInfo>

namespace horalog {

namespace {

// The key's text, trimmed; nullopt when the key is missing or empty.
std::optional<QString> Text(const ProfileFile &file, const char *key) {
    std::optional<QString> value = file.ReadValue(kSectionSchedule, key);
    if (value)
        *value = value->trimmed();
    // Text of blanks alone counts as missing. WriteScheduleSettings relies on this: it writes
    // empty text for hours, closed dates or an end that are not set, and they read back as not
    // given.
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

QString KeyFault(const char *key, const QString &fault) {
    return QStringLiteral("[%1] %2: %3").arg(QLatin1StringView(kSectionSchedule), QLatin1StringView(key), fault);
}

} // namespace

ScheduleSettingsRead ReadScheduleSettings(const ProfileFile &file) {
    ScheduleSettingsRead read;
    // Looks at the raw values, not through Text, so a key whose value trims to nothing can still
    // mark the section as present.
    for (const char *key : {"Enabled", "Days", "Hours", "Closed", "ClosedFile", "Until", "Spread"})
        read.present = read.present || file.ReadValue(kSectionSchedule, key).has_value();
    ScheduleSettings &settings = read.value;
    // Each key in turn: its text through its parser into its member; the first fault stops.
    const auto take = [&](const char *key, auto parse, auto assign) {
        // After a fault the remaining calls do nothing, so the order of the calls below decides
        // which key is reported.
        if (!read.fault.isEmpty())
            return;
        const std::optional<QString> text = Text(file, key);
        if (!text)
            return;
        // The parser returns either the value or a fault; on a fault assign is not called, and the
        // member keeps its default.
        auto parsed = parse(*text);
        if (const QString *fault = std::get_if<QString>(&parsed))
            read.fault = KeyFault(key, *fault);
        else
            assign(std::get<0>(std::move(parsed)));
    };
    // Any integer other than 0 turns the flag on; only text that does not read as an integer gets
    // the message.
    const auto flag = [](const QString &text) -> Parsed<bool> {
        const std::optional<std::int32_t> value = ParseProfileInteger(text);
        if (!value)
            return QStringLiteral("'%1' is not 0 or 1").arg(text);
        return *value != 0;
    };
    take("Enabled", flag, [&](bool value) { settings.enabled = value; });
    take("Days", ParseDays, [&](const WeekDays &days) { settings.schedule.days = days; });
    take("Hours", ParseHours, [&](const WeekHours &hours) {
        settings.schedule.hours = hours;
        // Set together with the hours: without it, EffectiveSchedule and the summary would replace
        // them with the window's.
        settings.hoursGiven = true;
    });
    take("Closed", ParseClosedDates, [&](const ClosedDates &closed) { settings.schedule.closed = closed; });
    // Any text names a file; whether it can be read is the reader's to say.
    settings.closedFile = Text(file, "ClosedFile").value_or(QString());
    take("Until", ParseUntil, [&](TDateTime until) {
        settings.schedule.until = until;
        // ParseUntil returns only the stamp, so the text is read a second time for its offset.
        // This runs only after ParseUntil has accepted the text, so the key is known to hold some.
        settings.untilOffset = ReadIsoStampAndOffset(Text(file, "Until")->trimmed())->offset;
    });
    take("Spread", flag, [&](bool value) { settings.schedule.spread = value; });
    // Checked once all keys are read, since it joins two of them, and only without an earlier
    // fault: an Until that cannot be read also leaves until empty, and its own message must not be
    // replaced by this one.
    if (read.fault.isEmpty() && settings.schedule.spread && !settings.schedule.until)
        read.fault = KeyFault("Spread", QStringLiteral("the stamps are spread up to an end; give Until too"));
    return read;
}

// Measures the text as it would be written, so many scattered dates count for more than one long
// span; a text of exactly the limit still fits.
QString ClosedValueFault(const ClosedDates &closed) {
    if (ClosedDatesText(closed).size() <= kMaxProfileValueLength)
        return QString();
    return KeyFault("Closed", QStringLiteral("the closed dates take more than %1 characters; keep them in a "
                                             "file named by ClosedFile")
                                  .arg(kMaxProfileValueLength));
}

void WriteScheduleSettings(ProfileFile &file, const ScheduleSettings &settings) {
    // A value longer than the file gives back would be read cut, and refused.
    const QString hours = settings.hoursGiven ? HoursText(settings.schedule.hours) : QString();
    // Both length checks stand before the first write. A write moved above them could leave the
    // section half updated when one throws.
    if (hours.size() > kMaxProfileValueLength)
        throw Error(KeyFault(
            "Hours",
            QStringLiteral("the hours take more than %1 characters; give fewer ranges").arg(kMaxProfileValueLength)));
    if (const QString fault = ClosedValueFault(settings.schedule.closed); !fault.isEmpty())
        throw Error(fault);
    const QString closed = ClosedDatesText(settings.schedule.closed);
    WriteBool(file, kSectionSchedule, "Enabled", settings.enabled);
    file.WriteString(kSectionSchedule, "Days", DaysMaskText(settings.schedule.days));
    file.WriteString(kSectionSchedule, "Hours", hours);
    file.WriteString(kSectionSchedule, "Closed", closed);
    WriteText(file, kSectionSchedule, "ClosedFile", settings.closedFile);
    QString until = settings.schedule.until ? UntilText(*settings.schedule.until) : QString();
    // An offset without an end is not written. An end at midnight on 2050-03-31, whose text is the
    // date alone, becomes 2050-03-31T00:00:00+01:00 with an offset of one hour, the form from
    // which ReadScheduleSettings takes the offset back.
    if (settings.schedule.until && settings.untilOffset) {
        const OffsetText offset = ColonOffsetText(*settings.untilOffset);
        // A date alone is its midnight, which the offset follows as a time.
        if (!until.contains(u'T'))
            until += QStringLiteral("T00:00:00");
        until += QStringView(offset.data(), static_cast<qsizetype>(offset.size()));
    }
    // Written even when empty, so that an end saved earlier is cleared.
    file.WriteString(kSectionSchedule, "Until", until);
    WriteBool(file, kSectionSchedule, "Spread", settings.schedule.spread);
}

QString ClosedFilePath(const QString &settingsPath, const QString &closedFile) {
    return QFileInfo(closedFile).isAbsolute() ? closedFile : QFileInfo(settingsPath).dir().filePath(closedFile);
}

Parsed<Schedule> EffectiveSchedule(const ScheduleSettings &settings, const GeneratorInputs &window,
                                   const ClosedDates &fromClosedFile) {
    // Works on a copy, so the settings keep their own hours and closed dates and can be written
    // back unchanged.
    Schedule schedule = settings.schedule;
    if (!settings.hoursGiven)
        schedule.hours = WindowHours(window);
    schedule.closed.Add(fromClosedFile);
    // Asked last, because the window's hours and the added closed dates can each decide whether
    // any working time is left.
    if (QString fault = NoWorkingTimeFault(schedule); !fault.isEmpty())
        return fault;
    return schedule;
}

} // namespace horalog
