// SPDX-License-Identifier: Apache-2.0
#pragma once
// The tests' one way in to the format dialog's controls, which the dialog keeps to itself:
// Ui(dialog).rbDay1, by the names the dialog's design gives them.
#include "uDlgFormatting.h"

#include <memory>

struct FormatDialogControls {
    static const TDlgFormatting::Widgets &Widgets(const TDlgFormatting &dialog) { return dialog.widgets_; }
};

// For a dialog, a pointer to it or the owner of it; preferred to the main window's Ui.
inline const TDlgFormatting::Widgets &Ui(const TDlgFormatting &dialog) { return FormatDialogControls::Widgets(dialog); }
inline const TDlgFormatting::Widgets &Ui(const TDlgFormatting *dialog) {
    return FormatDialogControls::Widgets(*dialog);
}
inline const TDlgFormatting::Widgets &Ui(TDlgFormatting *dialog) { return FormatDialogControls::Widgets(*dialog); }
inline const TDlgFormatting::Widgets &Ui(const std::unique_ptr<TDlgFormatting> &dialog) {
    return FormatDialogControls::Widgets(*dialog);
}
