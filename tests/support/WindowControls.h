// SPDX-License-Identifier: Apache-2.0
#pragma once
// The tests' one way in to the main window's controls, which the window keeps to itself: its
// widgets (Ui) and its menu items (Menu), by the names the window's design gives them.
#include "FormatDialogControls.h"
#include "uHoralog.h"

#include <memory>

struct WindowControls {
    static const THoralog::Widgets &Widgets(const THoralog &window) { return window.widgets_; }
    static const THoralog::Actions &Actions(const THoralog &window) { return window.actions_; }
    // The window's format dialog, built as opening it first builds it, but not shown.
    static TDlgFormatting &FormatDialog(THoralog &window) { return window.FormatDialog(); }
};

inline const THoralog &TheWindow(const THoralog &window) { return window; }
inline const THoralog &TheWindow(const THoralog *window) { return *window; }
inline const THoralog &TheWindow(const std::unique_ptr<THoralog> &window) { return *window; }

inline THoralog &TheWindow(THoralog &window) { return window; }
inline THoralog &TheWindow(THoralog *window) { return *window; }
inline THoralog &TheWindow(std::unique_ptr<THoralog> &window) { return *window; }

// Ui(w).bGo, Menu(w).Savesettings1, for a window, a pointer to it or the owner of it.
template <class Window>
const THoralog::Widgets &Ui(const Window &window) {
    return WindowControls::Widgets(TheWindow(window));
}
template <class Window>
const THoralog::Actions &Menu(const Window &window) {
    return WindowControls::Actions(TheWindow(window));
}

// FormatDialog(w).rbDay1: the window's format dialog, built on first use as Settings > Set
// Format... builds it.
template <class Window>
TDlgFormatting &FormatDialog(Window &window) {
    return WindowControls::FormatDialog(TheWindow(window));
}
