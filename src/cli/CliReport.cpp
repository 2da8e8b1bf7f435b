// SPDX-License-Identifier: Apache-2.0
// The report of a run of horalog-cli: its messages on standard error and how a run ended.
#include "cli/CliReport.h"

#include "cli/CliOpen.h"
#include "engine/format/IsoStamp.h"
#include "engine/program/Language.h"
#include "engine/run/RhythmReport.h"
#include "engine/time/WholeSeconds.h"
#include "engine/time/ZoneRules.h"

#include <cerrno>
#include <unistd.h>

namespace horalog::cli {

namespace {

// The offset of an instant as a line after a stamp shows it (+01:00).
QString OffsetText(int offset) {
    const horalog::OffsetText text = ColonOffsetText(offset);
    return QString(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
}

} // namespace

void Tell(QString message) {
    message.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    const QByteArray line = QStringLiteral("%1: %2\n").arg(QLatin1StringView(kProgramName), message).toUtf8();
    WriteFully(STDERR_FILENO, line.constData(), line.size());
}

int Print(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    const int failure = WriteFully(STDOUT_FILENO, bytes.constData(), bytes.size());
    if (failure != 0 && failure != EPIPE) {
        Tell(translate("horalog-cli", "cannot write to standard output: %1").arg(ErrorText(failure)));
        return kExitUnfinished;
    }
    return kExitDone;
}

int PrintExplanation(const StampRun &run, const QString &settingsPath) {
    // The report is the steady week of the rhythm, which a zone's changes of the clocks break.
    if (run.zone) {
        Tell(translate("horalog-cli",
                       "--explain reports the steady week of a run on a clock that does not change, and "
                       "in a time zone the weeks of a change of the clocks differ from it; give --explain "
                       "without --zone (and without [Settings] TimeZone in %1)")
                 .arg(settingsPath));
        return kExitUsage;
    }
    const Schedule *schedule = run.schedule ? &*run.schedule : nullptr;
    return Print(RhythmReportText(ExplainRhythm(run.inputs, schedule, run.rhythm, run.start), run.inputs, schedule,
                                  run.rhythm, run.count));
}

int ReportRun(const CliOptions &options, const StampRun &run, const StreamedRun &streamed, TDateTime stamp,
              LineWriter &out, const FdReader &in, const QString &inputName) {
    // A spread that does not fit has made nothing.
    if (!streamed.made.fault.isEmpty()) {
        Tell(streamed.made.fault);
        return kExitUsage;
    }
    out.Flush();
    // A reader that stops early (| head) is no failure of this run: end quietly.
    if (out.Failure() == EPIPE)
        return kExitDone;
    if (out.Failure() != 0) {
        Tell(translate("horalog-cli", "cannot write to standard output: %1").arg(ErrorText(out.Failure())));
        return kExitUnfinished;
    }
    if (!streamed.stopped.isEmpty()) {
        Tell(streamed.stopped);
        return kExitUnfinished;
    }
    if (in.Failure() != 0) {
        Tell(translate("horalog-cli", "cannot read %1: %2").arg(inputName, ErrorText(in.Failure())));
        return kExitUnfinished;
    }
    if (streamed.linesReplaced > 0)
        Tell(translate("horalog-cli",
                       "%1 of the lines held bytes that are not UTF-8, which JSON cannot carry: each such "
                       "sequence is U+FFFD in their line")
                 .arg(streamed.linesReplaced));
    if (streamed.made.ended && run.stampFile)
        Tell(
            translate("horalog-cli", "%1 lines stamped: the schedule ends at %2, and the lines after them are left out")
                .arg(streamed.made.made)
                .arg(UntilText(*run.schedule->until)));
    else if (streamed.made.ended && run.streams > 0)
        Tell(
            translate("horalog-cli", "%1 stamps made, fewer than %2 a stream for some streams: the schedule ends at %3")
                .arg(streamed.made.made)
                .arg(run.count)
                .arg(UntilText(*run.schedule->until)));
    else if (streamed.made.ended)
        Tell(translate("horalog-cli", "%1 of %2 stamps made: the schedule ends at %3")
                 .arg(streamed.made.made)
                 .arg(run.count)
                 .arg(UntilText(*run.schedule->until)));
    if (options.verbose && streamed.made.made > 0) {
        // In a zone, with the offset, which names the instant to continue after.
        QString last = IsoText(stamp);
        if (run.zone) {
            const std::int64_t reading = StampSeconds(stamp);
            last = IsoStampText(reading) + (TimeOfDay(stamp) == 0 ? QStringLiteral("T00:00:00") : QString()) +
                   OffsetText(run.utc ? 0 : run.zone->OffsetAt(run.zone->FirstInstantReaching(reading)));
        }
        Tell(translate("horalog-cli", "the last stamp is %1 (continue after it with --start %1)").arg(last));
    }
    return kExitDone;
}

} // namespace horalog::cli
