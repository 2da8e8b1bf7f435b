// Program entry: seed the generator, title the application, create the windows, run.
#include "platform/Application.h"
#include "platform/Random.h"

int main(int argc, char **argv) {
    horalog::Randomize();
    horalog::Application app(argc, argv);
    horalog::SetApplicationTitle(QStringLiteral("Kelvar Trisk's Horalog"));
    return 0;
}
