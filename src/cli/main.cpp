// SPDX-License-Identifier: Apache-2.0
// Entry of horalog-cli: a Qt Core application (no display), then one run.
#include "cli/CliRun.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char **argv) {
    // A reader that stops early (| head) closes the pipe; the next write then fails with EPIPE
    // and the run ends quietly, where SIGPIPE would kill it.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    return horalog::cli::RunCli(QCoreApplication::arguments().mid(1));
}
