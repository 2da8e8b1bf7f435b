// SPDX-License-Identifier: Apache-2.0
// Reading and writing the [Rhythm] section, key by key, each through the parser of its text.
#include "engine/run/RhythmSettings.h"

#include "engine/program/Errors.h"

namespace horalog {

namespace {

QString KeyFault(const char *key, const QString &fault) {
    return QStringLiteral("[%1] %2: %3").arg(QLatin1StringView(kSectionRhythm), QLatin1StringView(key), fault);
}

} // namespace

RhythmSettingsRead ReadRhythmSettings(const ProfileFile &file) {
    RhythmSettingsRead read;
    const std::optional<QString> gaps = file.ReadValue(kSectionRhythm, "Gaps");
    const std::optional<QString> busy = file.ReadValue(kSectionRhythm, "Busy");
    read.present = gaps || busy;
    if (gaps && !gaps->trimmed().isEmpty()) {
        const Parsed<GapDistribution> parsed = ParseGaps(*gaps);
        if (const QString *fault = std::get_if<QString>(&parsed)) {
            read.fault = KeyFault("Gaps", *fault);
            return read;
        }
        read.value.gaps = std::get<GapDistribution>(parsed);
    }
    if (busy && !busy->trimmed().isEmpty()) {
        Parsed<WeekRates> parsed = ParseBusy(*busy);
        if (const QString *fault = std::get_if<QString>(&parsed)) {
            read.fault = KeyFault("Busy", *fault);
            return read;
        }
        Rhythm withRates = read.value;
        withRates.busy = std::get<WeekRates>(std::move(parsed));
        if (const QString fault = RhythmFault(withRates); !fault.isEmpty()) {
            read.fault = KeyFault("Busy", fault + QStringLiteral("; give Gaps=exponential too"));
            return read;
        }
        read.value = std::move(withRates);
    }
    return read;
}

void WriteRhythmSettings(ProfileFile &file, const Rhythm &rhythm) {
    // Rates longer than the file gives back would be read cut: refused or, cut after a whole
    // range, other rates.
    const QString busy = rhythm.busy ? rhythm.busy->Text() : QString();
    if (busy.size() > kMaxProfileValueLength)
        throw Error(KeyFault(
            "Busy",
            QStringLiteral("the rates take more than %1 characters; give fewer ranges").arg(kMaxProfileValueLength)));
    file.WriteString(kSectionRhythm, "Gaps", GapsText(rhythm.gaps));
    file.WriteString(kSectionRhythm, "Busy", busy);
}

} // namespace horalog
