// Entry point of the engine's test programs: a Qt Core application without a display, then
// GoogleTest. These programs link the engine alone, so any use of a GUI or widget class by
// the engine fails to link here.
#include "engine/FormatSettings.h"
#include "engine/ProgramPaths.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    // Tests render under US English unless they say otherwise, whatever the machine's locale.
    horalog::SetCurrentFormatSettings(horalog::FormatSettings::UsEnglish());
    // Settings files are looked up beside the program: point it at an empty folder so that
    // no test reads or writes a file beside the real test program.
    QTemporaryDir programFolder;
    horalog::SetProgramFilePath(programFolder.filePath(QStringLiteral("horalog")));
    return RUN_ALL_TESTS();
}
