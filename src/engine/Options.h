#pragma once
// Command-line options: each program writes its own table (the names, the value, the help
// and an example of each option, and what its value sets); the parser, its messages and the
// layout of the help are written here once for every program.
#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace horalog {

struct Option {
    QString longName;  // without the dashes
    QChar shortName;   // null when the option has none
    QString valueName; // empty for a switch
    QString description;
    QString example; // the option as it is written on a command line
    // Takes the value (empty for a switch): the fault, or an empty text when it is taken.
    std::function<QString(const QString &value)> apply;
    // --help and --version: the arguments after it are not looked at.
    bool endsParse = false;

    QString Name() const { return QStringLiteral("--") + longName; }
};

// A program's options in the order its help lists them. A program's table is made for the
// value its options fill (each apply writes into it), so a table made only to be listed is
// made for a value that is thrown away.
using OptionTable = std::vector<Option>;

// Which arguments are the program's.
enum class OptionArguments {
    // Every argument is an option; "--" ends the options, and no argument may follow it.
    All,
    // Only "--name" arguments are the program's; every other argument is left to the caller
    // (the toolkit, which takes its own such as "-style NAME").
    SharedWithToolkit,
};

// The faults as a program words them: each template may hold {argument} (as it was
// written), {option} (the long name with its dashes), {value} (the value's name), {example}
// and {fault} (what the option's apply said).
struct OptionMessages {
    QString unknownOption;    // {argument}
    QString unexpected;       // {argument}, with OptionArguments::All
    QString needsValue;       // {option} {value} {example}
    QString takesNoValue;     // {argument} {option} {example}
    QString faultyValue;      // {option} {fault} {example}
};

struct ParsedOptions {
    QString error; // one line naming the argument and what is accepted; empty when all are taken
    // With OptionArguments::SharedWithToolkit: the positions in the arguments of those left to the caller.
    std::vector<qsizetype> left;
};

// arguments: what follows the program's name. "--name value" and "--name=value" both give a
// value (which may start with "-"), and so do "-n 5" and "-n5". The first fault ends the
// parse.
ParsedOptions ParseOptions(const OptionTable &table, const QStringList &arguments, OptionArguments which,
                           const OptionMessages &messages);

// The message for an argument that is not an option, or for an unknown option.
QString UnknownOptionMessage(const QString &argument, const OptionMessages &messages);
QString UnexpectedArgumentMessage(const QString &argument, const OptionMessages &messages);

// The options as help lists them: each option's names and value, its description wrapped
// within 79 columns, and its example as a command line of program.
QString OptionsHelp(const OptionTable &table, const QString &program);

} // namespace horalog
