// SPDX-License-Identifier: Apache-2.0
// The start-up baselines: the least a Qt Widgets program does to show a main window and,
// built with HORALOG_BENCH_WITH_LABEL, the same window showing one line of text, which is
// what first makes Qt load its font database.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
#ifdef HORALOG_BENCH_WITH_LABEL
    window.setCentralWidget(new QLabel(QStringLiteral("Horalog")));
#endif
    window.resize(390, 400);
    window.show();
    return app.exec();
}
