// SPDX-License-Identifier: Apache-2.0
// horalog-docs: writes the manual pages and the shell completions of both programs from their
// option tables, at build time, into the folder it is given.
#include "commandline/CommandLine.h"
#include "cli/CliOptions.h"
#include "docs/Completions.h"
#include "docs/ManPage.h"
#include "engine/program/Version.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Writes text to folder/name, creating the folder; false with a message when it cannot.
bool Write(const QString &folder, const QString &name, const QString &text) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "horalog-docs: cannot make the folder %s\n", qPrintable(folder));
        return false;
    }
    QFile file(folder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "horalog-docs: cannot write %s: %s\n", qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: horalog-docs FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    horalog::CommandLine window;
    horalog::cli::CliOptions cli;
    const QString version = QLatin1StringView(horalog::kVersion);
    bool written = true;
    for (const horalog::CommandLineDescription &command :
         {horalog::WindowCommandLine(window), horalog::cli::CliCommandLine(cli)}) {
        const QString &program = command.program;
        written =
            Write(out + QStringLiteral("/man1"), program + QStringLiteral(".1"), horalog::ManPage(command, version)) &&
            Write(out + QStringLiteral("/bash"), program, horalog::BashCompletion(command)) &&
            Write(out + QStringLiteral("/zsh"), u'_' + program, horalog::ZshCompletion(command)) &&
            Write(out + QStringLiteral("/fish"), program + QStringLiteral(".fish"), horalog::FishCompletion(command)) &&
            written;
    }
    return written ? 0 : 1;
}
