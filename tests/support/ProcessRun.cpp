// SPDX-License-Identifier: Apache-2.0
// Running a built program as a child process and collecting what it wrote.
#include "ProcessRun.h"

#include <QProcess>

#include <gtest/gtest.h>

// Copies this process's environment and sets LC_ALL, which outranks LANG and the other LC_
// variables, so a child that RunProcess starts with it runs in the C locale.
QProcessEnvironment CLocaleEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return environment;
}

ProcessRun RunProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                      std::chrono::milliseconds timeout) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProcessRun run;
    // False also when the program could not be started, not only when the timeout ran out.
    run.finished = process.waitForFinished(static_cast<int>(timeout.count()));
    if (!run.finished) {
        ADD_FAILURE() << "did not end: " << program.toStdString() << ' ' << arguments.join(u' ').toStdString();
        process.kill();
        // Waits for the killed child to end, so that its exit status and the output it wrote until
        // then can be collected below.
        process.waitForFinished();
    }
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    // An exit code means nothing after a crash, so -1 stands in for it.
    run.exitCode = run.crashed ? -1 : process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
