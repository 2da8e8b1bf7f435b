// The command-line parser and the help layout both programs share.
#include "engine/Options.h"

#include <optional>

namespace horalog {

namespace {

// Callers fill this by position, so the order of the members has to match the braces in
// ParseOptions and the two message functions.
struct MessageFields {
    QString argument;
    QString option;
    QString value;
    QString example;
    QString fault;
};

// The template with its fields filled in; a field's text is never read for fields again.
QString Worded(const QString &wording, const MessageFields &fields) {
    // Each name ends with its closing brace, so none is the start of another and the order of the
    // pairs does not matter.
    const std::pair<QStringView, const QString *> names[] = {{u"{argument}", &fields.argument},
                                                             {u"{option}", &fields.option},
                                                             {u"{value}", &fields.value},
                                                             {u"{example}", &fields.example},
                                                             {u"{fault}", &fields.fault}};
    QString out;
    for (qsizetype i = 0; i < wording.size();) {
        bool replaced = false;
        for (const auto &[name, text] : names) {
            if (QStringView(wording).mid(i).startsWith(name)) {
                out += *text;
                i += name.size();
                replaced = true;
                break;
            }
        }
        // A brace that opens no known field is copied like other text, so every round moves i on
        // by at least one.
        if (!replaced)
            out += wording[i++];
    }
    return out;
}

// The pointer leads into table, and the first of two equal names wins.
const Option *FindLong(const OptionTable &table, QStringView name) {
    for (const Option &option : table)
        if (option.longName == name)
            return &option;
    return nullptr;
}

const Option *FindShort(const OptionTable &table, QChar name) {
    // Without the null check, a null character in an argument would match an option that has no
    // short name.
    for (const Option &option : table)
        if (!option.shortName.isNull() && option.shortName == name)
            return &option;
    return nullptr;
}

// text broken into lines of at most width characters between blanks, each after indent blanks.
QString Wrapped(const QString &text, int indent, int width) {
    const QString margin(indent, u' ');
    QString out;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // width counts the indent: with 8 and 79, a line of 65 takes a word of 5 (8 + 65 + 1 + 5 =
        // 79), but a word of 6 starts a new line. A word too long for any line is not split and
        // runs past width.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            out += margin + line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return out + margin + line + u'\n';
}

} // namespace

// Only {argument} has a text here; any other field in the template comes out empty.
QString UnknownOptionMessage(const QString &argument, const OptionMessages &messages) {
    return Worded(messages.unknownOption, MessageFields{argument, {}, {}, {}, {}});
}

QString UnexpectedArgumentMessage(const QString &argument, const OptionMessages &messages) {
    return Worded(messages.unexpected, MessageFields{argument, {}, {}, {}, {}});
}

ParsedOptions ParseOptions(const OptionTable &table, const QStringList &arguments, OptionArguments which,
                           const OptionMessages &messages) {
    ParsedOptions parsed;
    const auto fail = [&parsed](const QString &message) {
        parsed.error = message;
        return parsed;
    };
    const bool shared = which == OptionArguments::SharedWithToolkit;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Toolkit values such as the NAME after "-style" land here too, as they do not start with
        // "--" either.
        if (shared && !argument.startsWith(QStringLiteral("--"))) {
            parsed.left.push_back(i);
            continue;
        }
        if (optionsEnded || argument.size() < 2 || argument[0] != u'-')
            return fail(UnexpectedArgumentMessage(argument, messages));
        // When the arguments are shared, "--" goes on to the look-up with an empty name instead of
        // ending the options.
        if (argument == QStringLiteral("--") && !shared) {
            optionsEnded = true;
            continue;
        }
        const Option *option = nullptr;
        std::optional<QString> attached; // the value written into the same argument
        if (argument.startsWith(QStringLiteral("--"))) {
            const qsizetype equals = argument.indexOf(u'=');
            // For "--name=5" equals is 6, so the name is the 4 characters from 2 and the value is
            // "5". "--name=" attaches an empty value, which still counts as given.
            option = FindLong(table, QStringView(argument).mid(2, equals < 0 ? -1 : equals - 2));
            if (equals >= 0)
                attached = argument.mid(equals + 1);
        } else {
            option = FindShort(table, argument[1]);
            if (argument.size() > 2)
                attached = argument.mid(2);
            if (option && option->valueName.isEmpty() && attached)
                option = nullptr; // "-hx": switches are not bundled
        }
        if (!option)
            return fail(UnknownOptionMessage(argument, messages));

        const MessageFields fields{argument, option->Name(), option->valueName, option->example, {}};
        QString value;
        if (option->valueName.isEmpty()) {
            if (attached)
                return fail(Worded(messages.takesNoValue, fields));
        } else if (attached) {
            value = *attached;
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, even "--help", and the loop then
            // passes over it, so it never appears in left.
            value = arguments[++i];
        } else {
            return fail(Worded(messages.needsValue, fields));
        }
        // Values are applied as they are met: those before a fault have already taken effect, and
        // a repeated option is applied again.
        if (QString fault = option->apply(value); !fault.isEmpty()) {
            MessageFields faulty = fields;
            faulty.fault = std::move(fault);
            return fail(Worded(messages.faultyValue, faulty));
        }
        // The arguments after this one are neither checked nor added to left.
        if (option->endsParse)
            return parsed;
    }
    return parsed;
}

QString OptionsHelp(const OptionTable &table, const QString &program) {
    QString text;
    for (const Option &option : table) {
        // Four blanks are as wide as "-h, ", which keeps the long names in one column.
        QString names = option.shortName.isNull() ? QStringLiteral("    ") : QStringLiteral("-%1, ").arg(option.shortName);
        names += option.Name();
        if (!option.valueName.isEmpty())
            names += u' ' + option.valueName;
        text += QStringLiteral("  %1\n").arg(names) + Wrapped(option.description, 8, 79) +
                QStringLiteral("        Example: %1 %2\n").arg(program, option.example);
    }
    return text;
}

} // namespace horalog
