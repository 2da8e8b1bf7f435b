// SPDX-License-Identifier: Apache-2.0
// horalog-cli's language as the environment asks for it: the English of the sources, byte for
// byte, under the C locale or when English comes first; German when the locale asks for it.
#include "ProcessRun.h"
#include "cli/CliOptions.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

namespace {

const QString kProgram = QStringLiteral(HORALOG_CLI_PATH);

// The test's environment without any variable of the language, then those given.
ProcessRun RunIn(const std::map<QString, QString> &language, const QStringList &arguments) {
    QProcessEnvironment environment = CLocaleEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : language)
        environment.insert(name, value);
    return RunProcess(kProgram, arguments, environment, std::chrono::minutes(1));
}

std::string Shown(const std::map<QString, QString> &language) {
    QStringList shown;
    for (const auto &[name, value] : language)
        shown << name + u'=' + value;
    return shown.join(u' ').toStdString();
}

const QByteArray kUnknownOption = "horalog-cli: unknown option '--bogus' (see horalog-cli --help)\n";

const std::map<QString, QString> kGerman = {{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")},
                                            {QStringLiteral("LANGUAGE"), QStringLiteral("de")}};

TEST(CliLanguage, EnglishByteForByteWhenTheEnvironmentAsksForNoTranslation) {
    // This process loads no translation: its help is the English of the sources.
    const QByteArray english = horalog::cli::HelpText().toUtf8();
    const std::map<QString, QString> cases[] = {
        {},
        {{QStringLiteral("LC_ALL"), QStringLiteral("C")}},
        {{QStringLiteral("LC_ALL"), QStringLiteral("C")}, {QStringLiteral("LANGUAGE"), QStringLiteral("de")}},
        {{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}, {QStringLiteral("LC_ALL"), QStringLiteral("POSIX")}},
        {{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}, {QStringLiteral("LANGUAGE"), QStringLiteral("en")}},
        {{QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8")},
         {QStringLiteral("LANGUAGE"), QStringLiteral("en_US:ja")}},
        // A language the programs have no translation of.
        {{QStringLiteral("LANG"), QStringLiteral("nl_NL.UTF-8")}},
    };
    for (const auto &language : cases) {
        SCOPED_TRACE(Shown(language));
        const ProcessRun help = RunIn(language, {QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out, english);
        const ProcessRun wrong = RunIn(language, {QStringLiteral("--bogus")});
        EXPECT_EQ(wrong.exitCode, 2);
        EXPECT_EQ(wrong.err, kUnknownOption);
        EXPECT_TRUE(wrong.out.isEmpty());
    }
}

TEST(CliLanguage, GermanWhenTheLocaleAsksForIt) {
    const std::map<QString, QString> cases[] = {
        kGerman,
        {{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}},
        {{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
         {QStringLiteral("LC_MESSAGES"), QStringLiteral("de_AT.UTF-8")}},
        {{QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8")},
         {QStringLiteral("LANGUAGE"), QStringLiteral("nl:de")}},
    };
    for (const auto &language : cases) {
        SCOPED_TRACE(Shown(language));
        const ProcessRun wrong = RunIn(language, {QStringLiteral("--bogus")});
        EXPECT_EQ(wrong.exitCode, 2);
        EXPECT_TRUE(wrong.err.startsWith("horalog-cli: ")) << wrong.err.toStdString();
        EXPECT_NE(wrong.err, kUnknownOption);
        EXPECT_TRUE(wrong.err.contains("--bogus")) << wrong.err.toStdString();
    }
}

// In every language each line of the help fits 79 columns (a wide character taking two), and
// the help keeps its shape: the same number of options, each on a line of its own.
TEST(CliLanguage, TheHelpFitsItsColumnsInEveryLanguage) {
    const QString english = horalog::cli::HelpText();
    for (const char *language : {"de", "fr", "es", "ja"}) {
        SCOPED_TRACE(language);
        const QString name = QString::fromLatin1(language);
        const ProcessRun help =
            RunIn({{QStringLiteral("LANG"), name + u'_' + name.toUpper() + QStringLiteral(".UTF-8")},
                   {QStringLiteral("LANGUAGE"), name}},
                  {QStringLiteral("--help")});
        ASSERT_EQ(help.exitCode, 0);
        const QString text = QString::fromUtf8(help.out);
        for (const QString &line : text.split(u'\n'))
            EXPECT_LE(horalog::TerminalColumns(line), 79) << line.toStdString();
        const auto optionLines = [](const QString &help) {
            return help.count(
                QRegularExpression(QStringLiteral("^  (-., |    )--[a-z-]+"), QRegularExpression::MultilineOption));
        };
        EXPECT_GT(optionLines(english), 30);
        EXPECT_EQ(optionLines(text), optionLines(english));
    }
}

// The whole help is German: no option's English summary is left in it.
TEST(CliLanguage, TheGermanHelpHasNoEnglishSummaryLeft) {
    const ProcessRun help = RunIn(kGerman, {QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    const QString german = QString::fromUtf8(help.out);
    horalog::cli::CliOptions options;
    const horalog::CommandLineDescription command = horalog::cli::CliCommandLine(options);
    for (const horalog::Option &option : command.options) {
        const QString summary = horalog::OptionSummary(option);
        // The help wraps the summary at blanks: look for its first words.
        const QString start = summary.section(u' ', 0, 3);
        EXPECT_FALSE(german.contains(start)) << option.longName.toStdString() << ": " << start.toStdString();
    }
    for (const QString &paragraph : command.description)
        EXPECT_FALSE(german.contains(paragraph.section(u' ', 0, 5))) << paragraph.toStdString();
}

} // namespace
