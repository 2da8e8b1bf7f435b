// SPDX-License-Identifier: Apache-2.0
#pragma once
// The tests' one way in to the rhythm dialog's controls, which the dialog keeps to itself:
// Ui(dialog).eBusy, by the names the dialog gives them.
#include "uDlgRhythm.h"

struct RhythmDialogControls {
    static const TDlgRhythm::Widgets &Widgets(const TDlgRhythm &dialog) { return dialog.widgets_; }
};

inline const TDlgRhythm::Widgets &Ui(const TDlgRhythm &dialog) { return RhythmDialogControls::Widgets(dialog); }
