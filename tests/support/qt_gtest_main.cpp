// SPDX-License-Identifier: Apache-2.0
// Entry point of every test program: a headless application object, then GoogleTest.
// An error box that no test expected would block a headless run, so the default hook
// records nothing and fails the running test instead.
#include "Application.h"
#include "ProgramFolder.h"
#include "engine/format/FormatSettings.h"
#include "ical/CalendarModuleLoader.h"
#include "uHoralog.h"

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    horalog::Application app(argc, argv);
    horalog::SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
    // Tests render under US English unless they say otherwise, whatever the machine's locale.
    horalog::SetCurrentFormatSettings(horalog::FormatSettings::UsEnglish());
    horalog::SetMessageBoxHook(
        [](const QString &, const QString &text) { ADD_FAILURE() << "unexpected error box: " << text.toStdString(); });
    horalog::SetBeepHook([] {});
    // No test reads or writes a settings or help file beside the real test program.
    const ProgramFolder programFolder;
    // The windows read calendars through the build's calendar module, not one beside the test.
    horalog::SetCalendarModuleProgramFolder(QStringLiteral(HORALOG_PROGRAM_BUILD_FOLDER));
    return RUN_ALL_TESTS();
}
