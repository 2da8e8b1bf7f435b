// SPDX-License-Identifier: Apache-2.0
// The start-up baseline for horalog-cli: a QCoreApplication that is made and ends at once,
// so that the figure shows what the command adds to what any Qt console program pays.
#include <QCoreApplication>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    return 0;
}
