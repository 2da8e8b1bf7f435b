// SPDX-License-Identifier: Apache-2.0
// The command-line parser, its messages and the help layout both programs share.
#include "engine/program/Options.h"

#include "engine/program/Language.h"

#include "engine/program/Version.h"

namespace horalog {

namespace {

// The widest a wrapped help line may be, in terminal columns; a single word too long for it still
// stands unbroken.
constexpr int kHelpWidth = 79;

QString SeeHelp(const CommandLineDescription &command) {
    return translate("Options", "(see %1 --help)").arg(command.program);
}

QString UnknownOption(const CommandLineDescription &command, const QString &option) {
    // Both places are filled by one call to arg, so that a "%2" typed within the option stays as
    // typed instead of being replaced.
    return translate("Options", "unknown option '%1' %2").arg(option, SeeHelp(command));
}

QString UnexpectedArgument(const CommandLineDescription &command, const QString &argument) {
    return translate("Options", "unexpected argument '%1'; every input is given by an option %2")
        .arg(argument, SeeHelp(command));
}

// The option a long name names: the one of that name, else the one it is the beginning of.
// nullptr with an empty fault when none is, and with the message when several are.
const Option *FindLong(const CommandLineDescription &command, const QString &name, QString &fault) {
    // An empty name, as in "--=5", is the beginning of every name and would otherwise be reported
    // as ambiguous.
    if (name.isEmpty())
        return nullptr;
    std::vector<const Option *> named;
    for (const Option &option : command.options) {
        // An exact name wins at once, even after longer names were collected: "file" is found
        // although "file-type" begins with it too.
        if (option.longName == name)
            return &option;
        if (option.longName.startsWith(name))
            named.push_back(&option);
    }
    if (named.size() == 1)
        return named.front();
    if (named.size() > 1) {
        // The last name is split off for the "or": three candidates read "a, b or c".
        QStringList names;
        for (const Option *option : named)
            names << option->Name();
        const QString last = names.takeLast();
        fault = translate("Options", "option '--%1' is ambiguous; it could be %2 or %3 %4")
                    .arg(name, names.join(QStringLiteral(", ")), last, SeeHelp(command));
    }
    return nullptr;
}

const Option *FindShort(const CommandLineDescription &command, QChar name) {
    // Options without a letter hold a null QChar; without the first test a null character in an
    // argument would match them.
    for (const Option &option : command.options)
        if (!option.shortName.isNull() && option.shortName == name)
            return &option;
    return nullptr;
}

// Whether argument is a run of the program's short options: each letter one of them, up to
// the end or to one that takes a value (the rest is then its value).
bool IsShortRun(const CommandLineDescription &command, const QString &argument) {
    if (argument.size() < 2 || argument[0] != u'-' || argument[1] == u'-')
        return false;
    for (qsizetype i = 1; i < argument.size(); ++i) {
        const Option *option = FindShort(command, argument[i]);
        if (!option)
            return false;
        // What follows this letter is its value and may hold anything. With a switch h and a value
        // option o, "-ho5" is a run, while "-h5" is not unless 5 is a letter too.
        if (!option->valueName.isEmpty())
            return true;
    }
    return true;
}

// text broken into lines of at most kHelpWidth columns between blanks, each after indent
// blanks.
QString Wrapped(const QString &text, int indent) {
    // Words are gathered in line until the next would not fit. Runs of blanks in text shrink to
    // one.
    const QString margin(indent, u' ');
    QString out;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word. At indent 30 a line of 40 columns still takes a word
        // of 8 (79 in all), but not one of 9. An empty line takes any word, so that an overlong
        // one gets a line to itself.
        if (!line.isEmpty() && indent + TerminalColumns(line) + 1 + TerminalColumns(word) > kHelpWidth) {
            out += margin + line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The last line is added even when it is empty, so the result always begins with the margin,
    // which HelpLine cuts off.
    return out + margin + line + u'\n';
}

QString Paragraphs(const QStringList &paragraphs, int indent) {
    QStringList out;
    // A paragraph that begins with "$ " is set two columns deeper and never wrapped, so it stays
    // on one line.
    for (const QString &paragraph : paragraphs)
        out << (paragraph.startsWith(QStringLiteral("$ ")) ? QString(indent + 2, u' ') + paragraph + u'\n'
                                                           : Wrapped(paragraph, indent));
    // Each piece already ends its line, so the joining newline makes a blank line between
    // paragraphs.
    return out.join(u'\n');
}

} // namespace

qsizetype TerminalColumns(QStringView text) {
    qsizetype columns = 0;
    // Converted to whole code points first, so that a surrogate pair is measured as one character
    // and can match the ranges above U+FFFF.
    for (const char32_t c : text.toUcs4()) {
        const bool wide =
            (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0xA4CF) ||
            (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
            (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        columns += wide ? 2 : 1;
    }
    return columns;
}

QString LeftArgumentMessage(const CommandLineDescription &command, const QString &argument) {
    // A lone "-" is no option and is reported as an unexpected argument.
    if (argument.size() > 1 && argument.startsWith(u'-'))
        return UnknownOption(command, argument);
    return UnexpectedArgument(command, argument);
}

// Walks the arguments once and applies each option as it is met, so those before a fault have
// already taken effect when the error is returned. Later options are applied after earlier ones,
// in the order given.
ParsedOptions ParseOptions(const CommandLineDescription &command, const QStringList &arguments) {
    ParsedOptions parsed;
    const auto fail = [&parsed](const QString &message) {
        parsed.error = message;
        return parsed;
    };
    // When the arguments are shared with the toolkit, those this parser does not recognise are
    // collected by index in parsed.left instead of being faults.
    const bool shared = command.arguments == OptionArguments::SharedWithToolkit;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Gives option its value: the one attached, else the next argument when it takes one.
        // False when the parse ends here, at a fault or at an option that ends it.
        const auto take = [&](const Option &option, const std::optional<QString> &attached) {
            QString value;
            if (!option.valueName.isEmpty()) {
                // An attached value counts even when it is empty: "--name=" passes an empty text
                // and leaves the next argument alone.
                if (attached) {
                    value = *attached;
                } else if (option.valueIfAbsent) {
                    // An optional value is taken from the next argument only if that does not look
                    // like an option; "-" alone does count as a value. One such as "-5" has to be
                    // attached.
                    const bool next = i + 1 < arguments.size() &&
                                      (!arguments[i + 1].startsWith(u'-') || arguments[i + 1] == QStringLiteral("-"));
                    value = next ? arguments[++i] : *option.valueIfAbsent;
                } else if (i + 1 < arguments.size()) {
                    // A required value is taken whatever it begins with, even "--help". Advancing
                    // i here keeps the outer loop from reading the value as an argument of its
                    // own.
                    value = arguments[++i];
                } else {
                    parsed.error = translate("Options", "%1 needs a value %2, as in %3")
                                       .arg(option.Name(), option.valueName, option.example);
                    return false;
                }
            }
            // apply answers with the text of the fault, empty when it accepted the value. A switch
            // is given an empty value.
            if (const QString fault = option.apply(value); !fault.isEmpty()) {
                parsed.error = translate("Options", "%1: %2 (as in %3)").arg(option.Name(), fault, option.example);
                return false;
            }
            // False without an error is how an option such as help stops the parse: the caller
            // returns parsed as it is, and arguments after it are never looked at.
            return !option.endsParse;
        };

        // This test comes first so that bare words and unknown single-dash arguments are left to
        // the toolkit. Arguments beginning with "--" do not pass here, so a misspelt long option
        // is still reported.
        if (shared && !argument.startsWith(QStringLiteral("--")) && !IsShortRun(command, argument)) {
            parsed.left.push_back(i);
            continue;
        }
        // Bare words are faults here, and so is whatever follows "--", even when it begins with a
        // dash, since inputs come only through options.
        if (optionsEnded || argument.size() < 2 || argument[0] != u'-')
            return fail(UnexpectedArgument(command, argument));
        // In shared mode "--" is no end marker; it goes on to FindLong with an empty name and is
        // reported as unknown.
        if (argument == QStringLiteral("--") && !shared) {
            optionsEnded = true;
            continue;
        }

        if (argument.startsWith(QStringLiteral("--"))) {
            // The first "=" splits name from value, so the value may hold more of them. For
            // "--year=2024" equals is 6, and the name is the 4 characters from position 2.
            const qsizetype equals = argument.indexOf(u'=');
            QString fault;
            const Option *option = FindLong(command, argument.mid(2, equals < 0 ? -1 : equals - 2), fault);
            // Looked at before the null test, because an ambiguous name also yields nullptr and
            // has its own message.
            if (!fault.isEmpty())
                return fail(fault);
            if (!option)
                return fail(UnknownOption(command, argument));
            if (option->valueName.isEmpty() && equals >= 0)
                return fail(translate("Options", "%1 takes no value; write it alone, as in %2")
                                .arg(option->Name(), option->example));
            if (!take(*option, equals >= 0 ? std::optional(argument.mid(equals + 1)) : std::nullopt))
                return parsed;
            continue;
        }

        // A run of short options: switches, up to one that takes the rest as its value.
        for (qsizetype letter = 1; letter < argument.size(); ++letter) {
            // In shared mode IsShortRun has already vouched for the letters up to a value option.
            // Otherwise an unknown letter can turn up in mid-run, after the switches before it
            // were applied.
            const Option *option = FindShort(command, argument[letter]);
            if (!option) {
                const QString named = QStringLiteral("-") + argument[letter];
                return fail(argument.size() == 2 ? UnknownOption(command, named)
                                                 : translate("Options", "unknown option '%1' in '%2' %3")
                                                       .arg(named, argument, SeeHelp(command)));
            }
            const bool takesValue = !option->valueName.isEmpty();
            // With a value option o, "-o5" attaches "5"; when o is the last letter nothing is
            // attached, and take turns to the next argument.
            const bool valueAttached = takesValue && letter + 1 < argument.size();
            if (!take(*option, valueAttached ? std::optional(argument.mid(letter + 1)) : std::nullopt))
                return parsed;
            // The remaining letters were the value, so they must not be read as options.
            if (takesValue)
                break;
        }
    }
    return parsed;
}

QString OptionSummary(const Option &option) {
    const QString &text = option.description;
    qsizetype end = 0;
    int depth = 0; // within parentheses, a stop does not end the summary
    for (; end < text.size(); ++end) {
        const QChar c = text[end];
        // A closing parenthesis without an opening one is ignored, so depth never falls below 0.
        depth += c == u'(' ? 1 : c == u')' && depth > 0 ? -1 : 0;
        // A stop counts only before a blank or at the end of the text, so "14:30" and "1.5" do not
        // cut the summary short.
        if (depth == 0 && (c == u'.' || c == u':' || c == u';') && (end + 1 == text.size() || text[end + 1] == u' '))
            break;
        // A translation's ideographic full stop ends a sentence without a blank after it.
        if (depth == 0 && c == u'\u3002')
            break;
    }
    // The stop itself is left out; a text without one is its own summary in full.
    return text.left(end);
}

namespace {

// The column of the options' summaries in the help.
constexpr int kSummaryColumn = 30;

// An option's line in the help: its names and value, its summary beside them from
// kSummaryColumn on (below them when they reach it), wrapped.
QString HelpLine(const Option &option) {
    // The six blanks are as wide as "  -h, ", which lines up the long names of options with and
    // without a letter.
    QString names =
        option.shortName.isNull() ? QStringLiteral("      ") : QStringLiteral("  -%1, ").arg(option.shortName);
    names += option.Name();
    if (!option.valueName.isEmpty())
        names += u' ' + option.ValueShown();
    const QString summary = Wrapped(OptionSummary(option), kSummaryColumn);
    // At least two blanks must part names and summary: 28 characters still fit beside it, 29 put
    // the summary on the next line.
    if (names.size() + 2 > kSummaryColumn)
        return names + u'\n' + summary;
    // The summary's first line begins with a margin of kSummaryColumn blanks; the padded names
    // take its place, and the further lines keep theirs.
    return names.leftJustified(kSummaryColumn) + summary.mid(kSummaryColumn);
}

// The options in the groups the help shows them in: each group's title and options.
std::vector<std::pair<QString, std::vector<const Option *>>> HelpGroups(const CommandLineDescription &command) {
    std::vector<std::pair<QString, std::vector<const Option *>>> groups;
    if (command.groups.empty()) {
        groups.emplace_back(translate("Options", "Options"), std::vector<const Option *>{});
        for (const Option &option : command.options)
            groups.back().second.push_back(&option);
        return groups;
    }
    // Whether some group lists the option, be it this group or a later one; what none lists is
    // left for a group marked rest.
    const auto named = [&](const QString &name) {
        for (const HelpGroup &group : command.groups)
            if (group.options.contains(name))
                return true;
        return false;
    };
    for (const HelpGroup &group : command.groups) {
        std::vector<const Option *> options;
        // Options that no group names appear in the help only through such a group, ahead of those
        // it names itself. Without one, a new option has to be added to a group's list to be
        // shown.
        if (group.rest)
            for (const Option &option : command.options)
                if (!named(option.longName))
                    options.push_back(&option);
        // The order is that of the group's list, not of command.options. A name that matches no
        // option is skipped.
        for (const QString &name : group.options)
            for (const Option &option : command.options)
                if (option.longName == name)
                    options.push_back(&option);
        // A group that ends up without options is dropped, so that no title stands over nothing.
        if (!options.empty())
            groups.emplace_back(group.title, std::move(options));
    }
    return groups;
}

} // namespace

QString HelpText(const CommandLineDescription &command) {
    QString text =
        translate("Options", "Usage: %1 [OPTION]...\n").arg(command.program) + Paragraphs(command.description, 0);
    for (const auto &[title, options] : HelpGroups(command)) {
        text += QStringLiteral("\n%1:\n").arg(title);
        for (const Option *option : options)
            text += HelpLine(*option);
    }
    text += translate("Options", "\nEvery option in full, with an example: man %1\n").arg(command.program);
    // Sections not marked inHelp are skipped here.
    for (const HelpSection &section : command.sections)
        if (section.inHelp)
            text += QStringLiteral("\n%1:\n").arg(section.title) + Paragraphs(section.paragraphs, 2);
    return text;
}

QString VersionText(const QString &program) {
    // The lines GNU programs print after their version, for this licence.
    return translate("Options", "%1 (Horalog) %2\n%3.\nLicense Apache-2.0: %4 <%5>.\n"
                                "This is free software: you are free to change and redistribute it.\n"
                                "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(program, QLatin1StringView(kVersion), QLatin1StringView(kCopyright), QLatin1StringView(kLicenceName),
             QLatin1StringView(kLicenceUrl));
}

// The description is translated when this is called, so the language must be loaded before the
// options are built. set is copied into the option, and what it refers to must live until parsing
// is over.
Option HelpOption(std::function<void()> set) {
    return {QStringLiteral("help"),
            u'h',
            {},
            translate("Options", "Print this help and exit."),
            QStringLiteral("--help"),
            [set](const QString &) {
                set();
                // An empty text tells ParseOptions that there was no fault.
                return QString();
            },
            true};
}

// It has no short letter, so FindShort passes it over; it is reached by "--version" or an
// unambiguous beginning of it.
Option VersionOption(std::function<void()> set) {
    return {QStringLiteral("version"),
            {},
            {},
            translate("Options", "Print the version and exit."),
            QStringLiteral("--version"),
            [set](const QString &) {
                set();
                return QString();
            },
            true};
}

} // namespace horalog
