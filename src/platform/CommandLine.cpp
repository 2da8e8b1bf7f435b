// The window program's options and the texts it prints for them.
#include "platform/CommandLine.h"

#include "engine/Version.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace horalog {

namespace {

// Sorts the arguments into options handled here, unknown "--" options, which are refused, and the
// rest, whose positions are kept for Qt. ReadCommandLine starts with run as the result type sets
// it, and EndWith clears it once there is something to print and an exit status to give. Finish
// then writes the texts, while ToolkitArgv turns the kept positions back into an argument vector.
// RefuseLeftArguments rejects what is left over in the same way as an unknown option.
constexpr const char *kProgramName = "horalog";
constexpr int kUsageError = 2;

// Ends the program with status after printing the texts.
void EndWith(CommandLine &result, int status, const QString &output, const QString &error = {}) {
    result.run = false;
    result.exitStatus = status;
    result.standardOutput = output;
    result.standardError = error;
}

// Declared ahead because kOptions needs its address, while its body walks kOptions.
void Help(CommandLine &result);
void Version(CommandLine &result) { EndWith(result, 0, QStringLiteral("Horalog %1\n").arg(QLatin1StringView(kVersion))); }

struct Option {
    const char *name;
    const char *description;
    void (*apply)(CommandLine &result);
};

// The program's own options, in the order --help lists them.
constexpr Option kOptions[] = {
    {"--help", "show this help and exit", Help},
    {"--version", "show the version and exit", Version},
};

void Help(CommandLine &result) {
    QString text = QStringLiteral("Usage: %1 [OPTION]...\n"
                                  "Opens the Horalog window, which makes lists of random date-time stamps in\n"
                                  "increasing order; the settings are kept in an .INI file beside the program.\n\n")
                       .arg(QLatin1StringView(kProgramName));
    // The width -12 pads names on the right, so "--help" gets six blanks and the descriptions line
    // up; a longer name is not cut.
    for (const Option &option : kOptions)
        text += QStringLiteral("  %1%2\n").arg(QLatin1StringView(option.name), -12).arg(QLatin1StringView(option.description));
    text += QStringLiteral("\nQt's own options, such as -style NAME, are passed to Qt.\n");
    EndWith(result, 0, text);
}

CommandLine Refuse(const QString &argument) {
    const QString what = argument.startsWith(u'-') ? QStringLiteral("unknown option") : QStringLiteral("unexpected argument");
    CommandLine result;
    // All three values go in with one arg call, so a "%1" typed by the user is printed as it
    // stands.
    EndWith(result, kUsageError, QString(),
            QStringLiteral("%1: %2 '%3'; see %1 --help\n").arg(QLatin1StringView(kProgramName), what, argument));
    return result;
}

} // namespace

QStringList ArgumentList(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine ReadCommandLine(const QStringList &arguments) {
    CommandLine result;
    // Starts after the program name and stops once an option clears run: "--help --bogus" shows
    // the help, "--bogus --help" is refused.
    for (int i = 1; i < arguments.size() && result.run; ++i) {
        const QString &argument = arguments[i];
        if (!argument.startsWith(QStringLiteral("--"))) {
            result.toolkitArguments.push_back(i);
            continue;
        }
        const auto known = std::find_if(std::begin(kOptions), std::end(kOptions),
                                        [&argument](const Option &option) { return argument == QLatin1StringView(option.name); });
        if (known == std::end(kOptions))
            return Refuse(argument);
        known->apply(result);
    }
    return result;
}

CommandLine RefuseLeftArguments(const QStringList &left) {
    if (left.size() > 1)
        return Refuse(left[1]);
    return {};
}

std::vector<char *> ToolkitArgv(const CommandLine &commandLine, char **argv) {
    // The pointers are argv's own, so argv must outlive the vector and be the one the positions
    // were counted in.
    std::vector<char *> toolkitArgv;
    for (int i : commandLine.toolkitArguments)
        toolkitArgv.push_back(argv[i]);
    // The closing null follows the argv convention; the argument count is therefore the size less
    // one.
    toolkitArgv.push_back(nullptr);
    return toolkitArgv;
}

int Finish(const CommandLine &commandLine) {
    std::fputs(commandLine.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.standardError.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    return commandLine.exitStatus;
}

} // namespace horalog
