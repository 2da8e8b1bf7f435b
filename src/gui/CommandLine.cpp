// The window program's options and the texts it prints for them.
#include "CommandLine.h"

#include "engine/Random.h"
#include "engine/Version.h"
#include "engine/WholeNumber.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>

namespace horalog {

namespace {

constexpr const char *kProgramName = "horalog";
constexpr int kUsageError = 2;

// Ends the program with status after printing the texts.
void EndWith(CommandLine &result, int status, const QString &output, const QString &error = {}) {
    result.run = false;
    result.exitStatus = status;
    result.standardOutput = output;
    result.standardError = error;
}

void Help(CommandLine &result, const QString &);
void Version(CommandLine &result, const QString &) {
    EndWith(result, 0, QStringLiteral("Horalog %1\n").arg(QLatin1StringView(kVersion)));
}
void Seed(CommandLine &result, const QString &value) {
    std::uint64_t seed = 0;
    const std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
    if (const NumberFault fault = ReadWholeNumber(value, largest, seed); fault != NumberFault::None) {
        const QString accepted = WholeNumberRange(QStringLiteral("a whole number"), largest);
        EndWith(result, kUsageError, QString(),
                QStringLiteral("%1: --seed: %2\n").arg(QLatin1StringView(kProgramName), WholeNumberMessage(fault, value, accepted)));
        return;
    }
    result.seed = static_cast<std::uint32_t>(seed);
}

struct Option {
    const char *name;
    const char *valueName; // null for an option without a value
    const char *description;
    void (*apply)(CommandLine &result, const QString &value);
};

// The program's own options, in the order --help lists them.
constexpr Option kOptions[] = {
    {"--help", nullptr, "show this help and exit", Help},
    {"--version", nullptr, "show the version and exit", Version},
    {"--seed", "N", "start the random generator from N (0 to 4294967295) instead of the\n"
                    "              clock, to make the same lists again; horalog-cli --seed N makes\n"
                    "              them too",
     Seed},
};

void Help(CommandLine &result, const QString &) {
    QString text = QStringLiteral("Usage: %1 [OPTION]...\n"
                                  "Opens the Horalog window, which makes lists of random date-time stamps in\n"
                                  "increasing order; the settings are kept in an .INI file beside the program.\n\n")
                       .arg(QLatin1StringView(kProgramName));
    for (const Option &option : kOptions) {
        QString name = QLatin1StringView(option.name);
        if (option.valueName)
            name += u' ' + QLatin1StringView(option.valueName);
        text += QStringLiteral("  %1%2\n").arg(name, -12).arg(QLatin1StringView(option.description));
    }
    text += QStringLiteral("\nQt's own options, such as -style NAME, are passed to Qt.\n");
    EndWith(result, 0, text);
}

CommandLine Refuse(const QString &argument) {
    const QString what = argument.startsWith(u'-') ? QStringLiteral("unknown option") : QStringLiteral("unexpected argument");
    CommandLine result;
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
    for (int i = 1; i < arguments.size() && result.run; ++i) {
        const QString &argument = arguments[i];
        if (!argument.startsWith(QStringLiteral("--"))) {
            result.toolkitArguments.push_back(i);
            continue;
        }
        // "--seed N" or "--seed=N"; an option without a value is its name alone.
        const qsizetype equals = argument.indexOf(u'=');
        const QStringView name = QStringView(argument).left(equals < 0 ? argument.size() : equals);
        const auto known = std::find_if(std::begin(kOptions), std::end(kOptions),
                                        [&name](const Option &option) { return name == QLatin1StringView(option.name); });
        if (known == std::end(kOptions) || (!known->valueName && equals >= 0))
            return Refuse(argument);
        QString value;
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (known->valueName) {
            if (i + 1 == arguments.size()) {
                CommandLine missing;
                EndWith(missing, kUsageError, QString(),
                        QStringLiteral("%1: %2 needs a value %3; see %1 --help\n")
                            .arg(QLatin1StringView(kProgramName), argument, QLatin1StringView(known->valueName)));
                return missing;
            }
            value = arguments[++i];
        }
        known->apply(result, value);
    }
    return result;
}

CommandLine RefuseLeftArguments(const QStringList &left) {
    if (left.size() > 1)
        return Refuse(left[1]);
    return {};
}

std::vector<char *> ToolkitArgv(const CommandLine &commandLine, char **argv) {
    std::vector<char *> toolkitArgv;
    for (int i : commandLine.toolkitArguments)
        toolkitArgv.push_back(argv[i]);
    toolkitArgv.push_back(nullptr);
    return toolkitArgv;
}

void SeedRandom(const CommandLine &commandLine) {
    if (commandLine.seed)
        SetRandSeed(*commandLine.seed);
    else
        Randomize();
}

int Finish(const CommandLine &commandLine) {
    std::fputs(commandLine.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.standardError.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    return commandLine.exitStatus;
}

} // namespace horalog
