// SPDX-License-Identifier: Apache-2.0
#pragma once
// A built program run as a child process, as a user or a script runs it: its exit, standard
// output and standard error.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

struct ProcessRun {
    bool finished = false; // false: it was killed after the time allowed, and the test failed
    bool crashed = false;
    int exitCode = -1; // -1 when it crashed
    QByteArray out;
    QByteArray err;
};

// The test's own environment under the C locale, so that names and separators are the same
// on every machine.
QProcessEnvironment CLocaleEnvironment();

// Runs program with the arguments and environment given, waiting at most timeout; a program
// that has not ended by then is killed and fails the test.
ProcessRun RunProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                      std::chrono::milliseconds timeout);
