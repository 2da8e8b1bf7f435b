// SPDX-License-Identifier: Apache-2.0
#pragma once
// Command-line options: each program describes its own command line (its options in one
// table: names, value, help, an example, and what the value sets); the parser, its messages
// and the layout of the help are written here once for both programs, and the manual pages
// and shell completions are made from the same description.
#include "engine/program/WholeNumber.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace horalog {

// Takes an option's value (empty for a switch): the fault, or an empty text when it is taken.
using OptionApply = std::function<QString(const QString &value)>;

// What completes an option's value in a shell.
enum class ValueKind {
    Other,  // nothing is offered
    File,   // file names
    Word,   // one of the option's words
    AtFile, // a value of its own, or "@" and a file name: file names after "@"
    Listed, // the lines that the program prints for its option listedBy
};

struct Option {
    QString longName;  // without the dashes
    QChar shortName;   // null when the option has none
    QString valueName; // empty for a switch
    QString description;
    QString example; // the option as it is written on a command line
    OptionApply apply;
    // --help and --version: the arguments after it are not looked at.
    bool endsParse = false;
    ValueKind valueKind = ValueKind::Other;
    QStringList words = {}; // with ValueKind::Word: the values a shell offers
    // Set for a value that may be left out: what the option takes then. Such a value is given
    // as "--name=value", or as the next argument unless that starts with "-" and is more
    // than "-" (an option).
    std::optional<QString> valueIfAbsent = std::nullopt;
    QString listedBy = {}; // with ValueKind::Listed: the long name of the option that lists the values

    QString Name() const { return QStringLiteral("--") + longName; }
    // The value as the help and the manual page show it: "FILE", or "[FILE]" when it may be
    // left out.
    QString ValueShown() const { return valueIfAbsent ? u'[' + valueName + u']' : valueName; }
};

// A program's options in the order its help lists them. A table is made for the value its
// options fill (each apply writes into it), so a table made only to be listed or printed is
// made for a value that is thrown away.
using OptionTable = std::vector<Option>;

// Which arguments are the program's.
enum class OptionArguments {
    // Every argument is an option; "--" ends the options, and no argument may follow it.
    All,
    // The program's are "--name" arguments and runs of its short options ("-h"); every other
    // argument is left to the caller (the toolkit, which takes its own such as "-style NAME").
    SharedWithToolkit,
};

// A titled part of the help and of the manual page after the options ("Exit status",
// "Files", "Examples"). Each paragraph is wrapped, except one that starts with "$ ": a
// command line, shown as it stands.
struct HelpSection {
    QString title;
    QStringList paragraphs;
    bool inHelp = true; // false: the manual page alone has it (the files, the examples)
};

// A titled group of options in the help ("Input", "Schedule"), as GNU programs group theirs:
// the options named, by their long names, in the order named. The group marked rest takes,
// before them, every option that no group names, in the table's order (so that --help and
// --version, named last, stay last).
struct HelpGroup {
    QString title;
    QStringList options;
    bool rest = false;
};

// Everything a program's help, manual page and completions say about its command line.
struct CommandLineDescription {
    QString program;         // "horalog-cli"
    QString summary;         // what it does, in a few words (the manual page's NAME line)
    QStringList description; // paragraphs before the options
    OptionArguments arguments = OptionArguments::All;
    OptionTable options;
    std::vector<HelpSection> sections;
    // The help's groups of options; without them the help lists the options under "Options"
    // in the table's order.
    std::vector<HelpGroup> groups = {};
};

struct ParsedOptions {
    QString error; // one line naming the argument and what is accepted; empty when all are taken
    // With OptionArguments::SharedWithToolkit: the positions of the arguments left to the caller.
    std::vector<qsizetype> left;
};

// arguments: what follows the program's name. A long option may be shortened to any
// beginning that names it alone ("--verb" for --verbose). "--name value" and "--name=value"
// both give a value (which may start with "-"; for a value that may be left out, see
// Option::valueIfAbsent), and so do "-n 5" and "-n5". Short options
// without a value may run together ("-vh"); one with a value ends the run ("-vn5"). The first
// fault ends the parse.
ParsedOptions ParseOptions(const CommandLineDescription &command, const QStringList &arguments);

// The message for an argument the toolkit left: an unknown option when it starts with "-"
// (and is more than "-"), else an unexpected argument.
QString LeftArgumentMessage(const CommandLineDescription &command, const QString &argument);

// An option's description cut to what a summary shows (the help's line, a completion menu):
// up to the first full stop, colon or semicolon that ends a clause outside parentheses,
// without it.
QString OptionSummary(const Option &option);

// The help: the usage line, the description, the options in their groups (each with its
// names and value, and its summary beside them, within 79 columns), then the sections. The
// manual page has each option's whole description and its example.
QString HelpText(const CommandLineDescription &command);

// "<program> (Horalog) <version>", then the copyright and the licence as GNU programs give them.
QString VersionText(const QString &program);

// The options both programs have: --help (-h) and --version, each setting what it is given.
Option HelpOption(std::function<void()> set);
Option VersionOption(std::function<void()> set);

// Reads a whole number from 0 to maximum into target; what names the unit ("whole minutes").
template <class T>
OptionApply TakeWholeNumber(std::optional<T> &target, std::uint64_t maximum, const QString &what) {
    return [&target, maximum, what](const QString &text) {
        std::uint64_t value = 0;
        if (const NumberFault fault = ReadWholeNumber(text, maximum, value); fault != NumberFault::None)
            return WholeNumberMessage(fault, text, what, maximum);
        target = static_cast<T>(value);
        return QString();
    };
}

} // namespace horalog
