// Program entry: seed the generator, title the application, create the main window and
// then the hidden format dialog (which loads the settings), and run until the main
// window closes.
#include "platform/Application.h"
#include "platform/ProgramIcon.h"
#include "engine/Random.h"
#include "uHoralog.h"

int main(int argc, char **argv) {
    horalog::Randomize();
    horalog::Application app(argc, argv);
    horalog::SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
    app.setWindowIcon(horalog::ProgramIcon());
    std::unique_ptr<THoralog> mainWindow = CreateHoralogWindows();
    mainWindow->show();
    return app.exec();
}
