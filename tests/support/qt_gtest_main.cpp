// Entry point of every test program: a headless application object, then GoogleTest.
// An error box that no test expected would block a headless run, so the default hook
// records nothing and fails the running test instead.
#include "Application.h"
#include "engine/FormatSettings.h"
#include "engine/ProgramPaths.h"
#include "uHoralog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    horalog::Application app(argc, argv);
    horalog::SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
    // Tests render under US English unless they say otherwise, whatever the machine's locale.
    horalog::SetCurrentFormatSettings(horalog::FormatSettings::UsEnglish());
    horalog::SetMessageBoxHook([](const QString &, const QString &text) {
        ADD_FAILURE() << "unexpected error box: " << text.toStdString();
    });
    horalog::SetBeepHook([] {});
    // Settings and help files are looked up beside the program: point it at an empty
    // folder so that no test reads or writes a file beside the real test program.
    QTemporaryDir programFolder;
    horalog::SetProgramFilePath(programFolder.filePath(QStringLiteral("horalog")));
    return RUN_ALL_TESTS();
}
