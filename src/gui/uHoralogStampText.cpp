// SPDX-License-Identifier: Apache-2.0
// The Stamp text command: the dialog that holds the lines, and the lines stamped as Generate
// makes its stamps.
#include "uHoralog.h"

#include "Application.h"
#include "uDlgStampText.h"

using namespace horalog;

// Stamps the lines held in a modal dialog: the dialog calls back into StampText, which hands
// RunListCommand one function that makes the stamped lines and another that reports on the run.
void THoralog::Stamptext1Click() {
    TDlgStampText dialog(this);
    dialog.SetStamper([this](const QString &text, std::uint64_t &stamped) { StampText(text, &stamped); });
    dialog.exec();
}

void THoralog::StampText(const QString &text, std::uint64_t *stamped) {
    RunListCommand(
        [this, &text, stamped](const SettingsValue &inputs, const Schedule *schedule, QString &lines) {
            return MakeStampedLines(inputs.generator, text, lines, schedule, stamped);
        },
        [this, &text](const ScheduledRunResult &run) {
            // A run that ended is reported only if the schedule has an end to name. The total
            // counts line breaks, so "a\nb\n" gives 2.
            if (run.ended && ScheduleInForce().schedule.until)
                ShowNote(THoralog::tr("The schedule ends at %1: %2 of the %3 lines were stamped, and the rest "
                                      "left out.")
                             .arg(UntilText(*ScheduleInForce().schedule.until))
                             .arg(run.made)
                             .arg(text.count(u'\n')));
        });
}
