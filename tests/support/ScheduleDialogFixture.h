// SPDX-License-Identifier: Apache-2.0
#pragma once
// The schedule dialog shown on its own, as the main window shows it, measured against the
// designed inputs of the main window: for the tests of the dialog and of what it keeps.
#include "ScheduleDialogControls.h"
#include "Stamps.h"
#include "TestSeams.h"
#include "engine/run/Generator.h"
#include "uDlgSchedule.h"

#include <QListWidget>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

inline horalog::GeneratorInputs Gaps(int minMinutes, int maxMinutes, bool window = true, int startHour = 22,
                                     int endHour = 4) {
    horalog::GeneratorInputs inputs;
    inputs.validateHourRange = window;
    inputs.validStartHour = static_cast<std::int16_t>(startHour);
    inputs.validEndHour = static_cast<std::int16_t>(endHour);
    inputs.minBetween = static_cast<std::int16_t>(minMinutes);
    inputs.maxBetween = static_cast<std::int16_t>(maxMinutes);
    return inputs;
}

// Monday 3 January 2050 is the start; the designed gaps (30 to 120 minutes) and window of
// valid hours (22 to 4), 20 stamps a Generate.
inline ScheduleContext Context(std::uint64_t quantity = 20, horalog::GeneratorInputs gaps = Gaps(30, 120)) {
    return ScheduleContext{Day(2050, 1, 3), gaps, quantity, QString()};
}

class ScheduleDialogTest : public ::testing::Test {
protected:
    void Show(const horalog::ScheduleSettings &settings, const ScheduleContext &context = Context()) {
        dialog = std::make_unique<TDlgSchedule>();
        dialog->ShowSchedule(settings, context);
    }
    QStringList ClosedList() const {
        QStringList items;
        for (int row = 0; row < Ui(dialog).lbClosed->count(); ++row)
            items << Ui(dialog).lbClosed->item(row)->text();
        return items;
    }

    SeamRecorder seams;
    std::unique_ptr<TDlgSchedule> dialog;
};
