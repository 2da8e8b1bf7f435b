// SPDX-License-Identifier: Apache-2.0
// The main window for a screen reader and the keyboard: the newest lines kept in view, the
// names and descriptions a screen reader announces, and the keyboard commands beyond the menus.
#include "uHoralog.h"

#include "Accessibility.h"
#include "CalendarKeys.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>

#include <utility>

void THoralog::ShowLastLine() {
    // The list has no scroll bars, so nothing would tell the user that new lines lie below
    // the visible part. Scrolling leaves the caret and the selection where they are.
    QScrollBar *bar = widgets_.mTimes->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void THoralog::CreateAccessibility() {
    // The check box in front of the spinner is its caption, but only a label can be a buddy.
    widgets_.udValidStart->setAccessibleName(horalog::SpokenCaption(widgets_.cbValidStart->text()));
    widgets_.mTimes->setAccessibleName(THoralog::tr("Generated stamps"));
    // The unit after a field describes it.
    const Widgets &w = widgets_;
    for (const auto &[field, unit] : {std::pair{w.udValidStart, w.Label8}, std::pair{w.udValidEnd, w.Label9},
                                      std::pair{w.udMinBetween, w.Label4}, std::pair{w.udMaxBetween, w.Label6}})
        field->setAccessibleDescription(unit->text());
}

void THoralog::CreateKeyboardCommands() { widgets_.dtStartDate->installEventFilter(new CalendarKeys(this)); }
