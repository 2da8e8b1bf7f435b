// SPDX-License-Identifier: Apache-2.0
#pragma once
// The tests' one way in to the schedule dialog's controls, which the dialog keeps to itself:
// Ui(dialog).cbEnabled, by the names the dialog gives them.
#include "uDlgSchedule.h"

#include <memory>

struct ScheduleDialogControls {
    static const TDlgSchedule::Widgets &Widgets(const TDlgSchedule &dialog) { return dialog.widgets_; }
};

inline const TDlgSchedule::Widgets &Ui(const TDlgSchedule &dialog) { return ScheduleDialogControls::Widgets(dialog); }
inline const TDlgSchedule::Widgets &Ui(const TDlgSchedule *dialog) { return ScheduleDialogControls::Widgets(*dialog); }
inline const TDlgSchedule::Widgets &Ui(TDlgSchedule *dialog) { return ScheduleDialogControls::Widgets(*dialog); }
inline const TDlgSchedule::Widgets &Ui(const std::unique_ptr<TDlgSchedule> &dialog) {
    return ScheduleDialogControls::Widgets(*dialog);
}
