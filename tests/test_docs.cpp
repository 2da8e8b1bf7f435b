// SPDX-License-Identifier: Apache-2.0
// The manual page and completion writers on texts that would break them: roff's control
// characters and escapes, and descriptions whose first clause is cut for a menu.
#include "EngineSeams.h"
#include "docs/Completions.h"
#include "docs/ManPage.h"

#include <gtest/gtest.h>

using namespace horalog;

namespace {

TEST(RoffText, EscapesWhatRoffWouldRead) {
    const struct {
        const char *text;
        const char *roff;
    } cases[] = {
        {"plain text", "plain text"},
        {"--count -n", "\\-\\-count \\-n"},                 // minus signs, as typed
        {"C:\\path\\fB", "C:\\epath\\efB"},                 // a backslash is no escape
        {".INI beside it", "\\&.INI beside it"},            // a leading dot is no request
        {"'quoted' first", "\\&'quoted' first"},            // nor a leading quote
        {"mid. 'text'", "mid. 'text'"},                     // only at the start of a line
        {"Größe", "Gr\\[u00F6]\\[u00DF]e"},                 // outside ASCII by its code
        {"\xF0\x9F\x95\x93 U+1F553", "\\[u1F553] U+1F553"}, // a surrogate pair as one character
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoffText(QString::fromUtf8(c.text)), QString::fromUtf8(c.roff)) << c.text;
}

TEST(ManPage, OptionsAndSectionsFromTheDescription) {
    CommandLineDescription command{
        QStringLiteral("prog"),
        QStringLiteral("do a thing"),
        {QStringLiteral(".dot first"), QStringLiteral("$ prog -x --y")},
        OptionArguments::All,
        {Option{QStringLiteral("y"), u'x', QStringLiteral("N"), QStringLiteral("Why."), QStringLiteral("-x 1"), {}}},
        {{QStringLiteral("Exit status"), {QStringLiteral("0.")}},
         {QStringLiteral("See also"), {QStringLiteral("x(1)")}, false}},
    };
    EXPECT_EQ(ManPage(command, QStringLiteral("9.9")),
              QStringLiteral(
                  ".TH \"PROG\" 1 \"\" \"Horalog 9.9\" \"User Commands\"\n"
                  ".nh\n"
                  ".SH NAME\nprog \\- do a thing\n"
                  ".SH SYNOPSIS\n\\fBprog\\fR [\\fIOPTION\\fR]...\n"
                  ".SH DESCRIPTION\n.PP\n\\&.dot first\n.PP\n.RS 4\n.nf\n$ prog \\-x \\-\\-y\n.fi\n.RE\n"
                  ".SH OPTIONS\n.TP\n\\fB\\-x\\fR, \\fB\\-\\-y\\fR \\fIN\\fR\nWhy.\n.br\nExample: \\fBprog \\-x 1\\fR\n"
                  ".SH \"EXIT STATUS\"\n.PP\n0.\n"
                  ".SH \"SEE ALSO\"\n.PP\nx(1)\n"));
}

TEST(OptionSummary, TheFirstClauseOutsideParentheses) {
    const struct {
        const char *description;
        const char *summary;
    } cases[] = {
        {"Print N stamps. Default: the file's.", "Print N stamps"},
        {"Seed it with N, from 0 to 9: the same seed", "Seed it with N, from 0 to 9"},
        {"Start at DATE (yyyy-mm-dd; or a stamp), from 1900. More.",
         "Start at DATE (yyyy-mm-dd; or a stamp), from 1900"},
        {"From START:00:00 to END:00:00; more", "From START:00:00 to END:00:00"}, // a colon within a word
        {"ISO 8601 lines such as 2050-01-01T00:52:22: the date", "ISO 8601 lines such as 2050-01-01T00:52:22"},
        {"No stop at all", "No stop at all"},
        {"Ends in a stop.", "Ends in a stop"},
        {"Unclosed (paren. Still", "Unclosed (paren. Still"},
    };
    for (const auto &c : cases) {
        Option option;
        option.description = QString::fromUtf8(c.description);
        EXPECT_EQ(OptionSummary(option), QString::fromUtf8(c.summary)) << c.description;
    }
}

// A quote in a description reaches each shell as text.
TEST(Completions, QuotesInDescriptionsStayText) {
    CommandLineDescription command{QStringLiteral("prog"),
                                   {},
                                   {},
                                   OptionArguments::All,
                                   {Option{QStringLiteral("it"),
                                           {},
                                           QStringLiteral("WORD"),
                                           QStringLiteral("The window's [100] words"),
                                           QStringLiteral("--it a"),
                                           {},
                                           false,
                                           ValueKind::Word,
                                           {QStringLiteral("a"), QStringLiteral("b'c")}}},
                                   {}};
    EXPECT_TRUE(FishCompletion(command).contains(
        QStringLiteral("complete -c prog -l it -x -a 'a b\\'c' -d 'The window\\'s [100] words'\n")));
    EXPECT_TRUE(ZshCompletion(command).contains(QStringLiteral(
        "'--it=[The window'\\''s \\[100\\] words]:WORD:{_prog_words '\\''a'\\'' '\\''b'\\''\\'\\'''\\''c'\\''}'")))
        << ZshCompletion(command).toStdString();
    EXPECT_TRUE(BashCompletion(command).contains(
        QStringLiteral("--it) COMPREPLY=($(compgen -W 'a b'\\''c' -- \"${cur,,}\")) ;;")));
}

// A file that may be left out: shown in brackets, optional for zsh, not required by fish, which
// offers files after "--in" as well as after "--in=".
TEST(Completions, AFileThatMayBeLeftOut) {
    Option input{QStringLiteral("in"),
                 {},
                 QStringLiteral("FILE"),
                 QStringLiteral("Read FILE."),
                 QStringLiteral("--in a"),
                 {},
                 false,
                 ValueKind::File,
                 {},
                 QStringLiteral("-")};
    const CommandLineDescription command{QStringLiteral("prog"), {}, {}, OptionArguments::All, {input}, {}};
    EXPECT_TRUE(ManPage(command, QStringLiteral("1")).contains(QStringLiteral("\\fB\\-\\-in\\fR [\\fIFILE\\fR]\n")));
    EXPECT_TRUE(ZshCompletion(command).contains(QStringLiteral("'--in=[Read FILE]::FILE:_files'")));
    EXPECT_TRUE(FishCompletion(command).contains(QStringLiteral("complete -c prog -l in -F -d 'Read FILE'\n"
                                                                "complete -c prog -n '__fish_prev_arg_in --in' -F\n")));
}

} // namespace
