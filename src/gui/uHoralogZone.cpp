// SPDX-License-Identifier: Apache-2.0
// The main window's time zone: the format dialog's pick put in force, and the instant the
// running stamp stands for.
#include "uHoralog.h"

#include "uDlgFormatting.h"

using namespace horalog;

void THoralog::TimeZone1Click() { FormatDialog().ShowZonePage(); }

void THoralog::ZoneChanged() {
    zone_ = ZoneRules::Named(FormatDialog().ZoneName());
    // An instant of the zone before is no instant of this one's readings.
    runningInstant_.reset();
}

std::int64_t THoralog::RunningInstantOf(TDateTime stamp) const {
    return runningInstant_ && runningInstant_->stamp == stamp ? runningInstant_->instant : StartInstant(*zone_, stamp);
}

std::optional<ZonedRun> THoralog::ZonedFromCurrentStamp(std::int64_t *last) const {
    if (!zone_)
        return std::nullopt;
    const std::int64_t start = RunningInstantOf(CurrentStamp);
    // The schedule's end, at the offset it was given with.
    const std::optional<TDateTime> until = schedule_.enabled ? schedule_.schedule.until : std::nullopt;
    ZonedRun zoned = ZonedRunTo({&*zone_, false}, start, until, schedule_.untilOffset);
    // A run refused before it starts (a rhythm in a zone) leaves the start as it was.
    if (last)
        *last = start;
    zoned.last = last;
    return zoned;
}

void THoralog::KeepRunningInstant(const std::optional<ZonedRun> &zoned, std::int64_t last) {
    if (zoned)
        runningInstant_ = RunningInstant{CurrentStamp, last};
    else
        runningInstant_.reset();
}
