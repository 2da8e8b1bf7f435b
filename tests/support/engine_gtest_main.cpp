// SPDX-License-Identifier: Apache-2.0
// Entry point of the engine's test programs: a Qt Core application without a display, then
// GoogleTest. These programs link the engine alone, so any use of a GUI or widget class by
// the engine fails to link here.
#include "ProgramFolder.h"
#include "engine/format/FormatSettings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    // Tests render under US English unless they say otherwise, whatever the machine's locale.
    horalog::SetCurrentFormatSettings(horalog::FormatSettings::UsEnglish());
    // No test reads or writes a settings file beside the real test program.
    const ProgramFolder programFolder;
    return RUN_ALL_TESTS();
}
