// SPDX-License-Identifier: Apache-2.0
// Program entry: answer the command line's own options without opening anything; then
// seed the generator (from --seed, or the clock), title the application, create the main
// window (which loads the settings; its dialogs are built when first opened), and run until
// the main window closes.
#include "Application.h"
#include "commandline/CommandLine.h"
#include "ProgramIcon.h"
#include "uHoralog.h"
#include "engine/io/StandardFiles.h"
#include "engine/program/Language.h"

#include <vector>

int main(int argc, char **argv) {
    // Before anything opens a file: a closed standard descriptor is held, so that what Qt or
    // the program writes there fails as it would closed rather than reaching a file opened
    // later in its place (the settings file).
    horalog::HoldClosedStandardFiles();
    horalog::UseRequestedLanguage();
    const horalog::CommandLine commandLine = horalog::ReadCommandLine(horalog::ArgumentList(argc, argv));
    if (!commandLine.run)
        return horalog::Finish(commandLine);
    std::vector<char *> toolkitArgv = horalog::ToolkitArgv(commandLine, argv);
    int toolkitArgc = int(toolkitArgv.size()) - 1;

    horalog::SeedRandom(commandLine);
    horalog::Application app(toolkitArgc, toolkitArgv.data());
    horalog::UseRequestedLanguage();
    if (const horalog::CommandLine left = horalog::RefuseLeftArguments(app.arguments()); !left.run)
        return horalog::Finish(left);
    horalog::SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
    app.setWindowIcon(horalog::ProgramIcon());
    std::unique_ptr<THoralog> mainWindow = CreateHoralogWindows();
    mainWindow->show();
    return app.exec();
}
