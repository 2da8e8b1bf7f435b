// SPDX-License-Identifier: Apache-2.0
#pragma once
// The window program's command line: its own options print a text and end the program
// before any window (or display) is needed; Qt's options are left to Qt.
#include "engine/program/Options.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace horalog {

struct CommandLine {
    // False: the program ends with exitStatus, after printing the two texts, and opens nothing.
    bool run = true;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
    // With run: the positions of the arguments left for Qt, the program's name (0) first.
    std::vector<int> toolkitArguments{0};
    // --seed N: the random generator starts from N instead of the clock.
    std::optional<std::uint32_t> seed;
};

// argv as text, in the system's encoding.
QStringList ArgumentList(int argc, char **argv);

// The program's command line (its options, help, manual page and completions), the options
// filling result.
CommandLineDescription WindowCommandLine(CommandLine &result);

// arguments[0] is the program. Options of the form "--name" (and "--seed N" or "--seed=N"),
// and "-h", are the program's own and must be known; every other argument is left for Qt,
// which takes its own ("-style NAME", "-platform NAME", ...) when the application object is
// created.
CommandLine ReadCommandLine(const QStringList &arguments);

// The arguments Qt's application object left (its arguments(), the program first): none
// may remain, so run stays true only when the program's name is all there is.
CommandLine RefuseLeftArguments(const QStringList &left);

// The arguments of argv left for Qt, ending in the null pointer that argv ends in; the
// application object takes (and removes) Qt's own from it and needs it while it lives.
std::vector<char *> ToolkitArgv(const CommandLine &commandLine, char **argv);

// Seeds the program's random generator once at start-up: with the seed of --seed, else from
// the clock.
void SeedRandom(const CommandLine &commandLine);

// Prints the texts and returns the exit status.
int Finish(const CommandLine &commandLine);

} // namespace horalog
