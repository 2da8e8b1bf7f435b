// SPDX-License-Identifier: Apache-2.0
// The manual page writer.
#include "docs/ManPage.h"

namespace horalog {

namespace {

QString Bold(const QString &text) { return QStringLiteral("\\fB%1\\fR").arg(RoffText(text)); }
QString Italic(const QString &text) { return QStringLiteral("\\fI%1\\fR").arg(RoffText(text)); }

// An argument of a macro, in double quotes (a quote inside doubled, as groff reads it).
QString MacroArgument(const QString &text) {
    return u'"' + RoffText(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A paragraph as the help gives it: filled text, or a command line shown as it stands.
QString Paragraph(const QString &paragraph) {
    if (paragraph.startsWith(QStringLiteral("$ ")))
        return QStringLiteral(".PP\n.RS 4\n.nf\n%1\n.fi\n.RE\n").arg(RoffText(paragraph));
    return QStringLiteral(".PP\n%1\n").arg(RoffText(paragraph));
}

} // namespace

QString RoffText(const QString &text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            out += QStringLiteral("\\e");
        } else if (c == u'-') {
            out += QStringLiteral("\\-"); // a minus, so that options and commands copy as typed
        } else if (c.unicode() < 0x80) {
            out += c;
        } else {
            char32_t code = c.unicode();
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                code = QChar::surrogateToUcs4(c, text[++i]);
            out += QStringLiteral("\\[u%1]").arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
        }
    }
    // A line starting with "." or "'" would be read as a request.
    if (out.startsWith(u'.') || out.startsWith(u'\''))
        out.prepend(QStringLiteral("\\&"));
    return out;
}

QString ManPage(const CommandLineDescription &command, const QString &version) {
    QString page =
        QStringLiteral(".TH %1 1 \"\" %2 \"User Commands\"\n")
            .arg(MacroArgument(command.program.toUpper()), MacroArgument(QStringLiteral("Horalog ") + version));
    // No word is broken at a line's end: a hyphen there could be read as part of an option.
    page += QStringLiteral(".nh\n");
    page += QStringLiteral(".SH NAME\n%1 \\- %2\n").arg(RoffText(command.program), RoffText(command.summary));
    page += QStringLiteral(".SH SYNOPSIS\n%1 [%2]...\n").arg(Bold(command.program), Italic(QStringLiteral("OPTION")));
    page += QStringLiteral(".SH DESCRIPTION\n");
    for (const QString &paragraph : command.description)
        page += Paragraph(paragraph);
    page += QStringLiteral(".SH OPTIONS\n");
    for (const Option &option : command.options) {
        QString names =
            option.shortName.isNull() ? QString() : Bold(QStringLiteral("-") + option.shortName) + QStringLiteral(", ");
        names += Bold(option.Name());
        if (!option.valueName.isEmpty())
            names += u' ' + (option.valueIfAbsent ? u'[' + Italic(option.valueName) + u']' : Italic(option.valueName));
        page += QStringLiteral(".TP\n%1\n%2\n.br\nExample: %3\n")
                    .arg(names, RoffText(option.description), Bold(command.program + u' ' + option.example));
    }
    for (const HelpSection &section : command.sections) {
        page += QStringLiteral(".SH %1\n").arg(MacroArgument(section.title.toUpper()));
        for (const QString &paragraph : section.paragraphs)
            page += Paragraph(paragraph);
    }
    return page;
}

} // namespace horalog
