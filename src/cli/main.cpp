// SPDX-License-Identifier: Apache-2.0
// Entry of horalog-cli: a Qt Core application (no display), then one run.
#include "cli/CliRun.h"
#include "engine/io/StandardFiles.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char **argv) {
    // Before anything opens a file: a closed standard descriptor is held, so that writing to
    // it fails as it would closed rather than reaching a file opened later in its place.
    horalog::HoldClosedStandardFiles();
    // A reader that stops early (| head) closes the pipe; the next write then fails with EPIPE
    // and the run ends quietly, where SIGPIPE would kill it.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    return horalog::cli::RunCli(QCoreApplication::arguments().mid(1));
}
