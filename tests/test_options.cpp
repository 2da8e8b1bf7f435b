// SPDX-License-Identifier: Apache-2.0
// The engine's command-line pieces both programs share: the option parser on a small table
// of its own, the element names, and the ISO line.
#include "EngineSeams.h"
#include "engine/format/ElementNames.h"
#include "engine/format/IsoStamp.h"
#include "engine/program/Options.h"
#include "engine/format/StampFormat.h"

#include <gtest/gtest.h>

#include <optional>

using namespace horalog;

namespace {

// What the fixture's options were given, in the order they were taken.
struct Taken {
    QStringList values;
};

// Two options with a value (one with a short name), two switches with short names, and one
// ending the parse; two names begin alike (--size, --silent) and one is the beginning of
// another (--loud, --louder).
CommandLineDescription Fixture(Taken &taken, OptionArguments which = OptionArguments::All) {
    const auto record = [&taken](const QString &name) {
        return [&taken, name](const QString &value) {
            if (value == QStringLiteral("bad"))
                return QStringLiteral("'bad' is bad");
            taken.values << name + u'=' + value;
            return QString();
        };
    };
    const auto option = [&](const char *name, QChar shortName, const char *valueName, const char *example,
                            bool endsParse = false) {
        return Option{QString::fromUtf8(name),
                      shortName,
                      QString::fromUtf8(valueName),
                      QStringLiteral("About %1.").arg(QString::fromUtf8(name)),
                      QString::fromUtf8(example),
                      record(QString::fromUtf8(name)),
                      endsParse};
    };
    return {QStringLiteral("prog"),
            QStringLiteral("a fixture"),
            {QStringLiteral("What it does.")},
            which,
            {option("colour", u'c', "NAME", "-c red"), option("size", {}, "N", "--size 3"),
             option("silent", u's', "", "-s"), option("loud", u'l', "", "--loud"), option("louder", {}, "", "--louder"),
             option("stop", u'h', "", "--stop", true)},
            {{QStringLiteral("Exit status"), {QStringLiteral("0 always.")}},
             {QStringLiteral("Examples"), {QStringLiteral("$ prog -c red")}, false}}};
}

struct ParseCase {
    QStringList arguments;
    QStringList taken;
    QString error;
    OptionArguments which = OptionArguments::All;
    std::vector<qsizetype> left = {};
};

TEST(ParseOptions, TakesRefusesAndLeavesArguments) {
    using enum OptionArguments;
    const QString see = QStringLiteral(" (see prog --help)");
    const ParseCase cases[] = {
        // The forms of a value, and a value that looks like an option.
        {{"--colour", "red", "--size=3", "-cblue", "-c", "--loud"},
         {"colour=red", "size=3", "colour=blue", "colour=--loud"},
         {}},
        {{"--size="}, {"size="}, {}},
        // A name shortened to a beginning of it alone; the whole name wins over a longer one.
        {{"--col", "red", "--si", "1", "--siz=2", "--sil", "--loud", "--loude"},
         {"colour=red"},
         "option '--si' is ambiguous; it could be --size or --silent" + see},
        {{"--c=red", "--siz=2", "--sil", "--loud", "--loude"},
         {"colour=red", "size=2", "silent=", "loud=", "louder="},
         {}},
        {{"--Colour", "red"}, {}, "unknown option '--Colour'" + see},
        {{"--colours", "red"}, {}, "unknown option '--colours'" + see},
        // Short switches run together; one with a value ends the run, the rest its value.
        {{"-sl", "-lcred", "-sc", "blue"}, {"silent=", "loud=", "loud=", "colour=red", "silent=", "colour=blue"}, {}},
        {{"-sx"}, {"silent="}, "unknown option '-x' in '-sx'" + see},
        {{"-sc"}, {"silent="}, "--colour needs a value NAME, as in -c red"},
        // A switch ending the parse: what follows is not looked at, not even a fault.
        {{"-l", "--stop", "--bogus"}, {"loud=", "stop="}, {}},
        {{"-shl", "--bogus"}, {"silent=", "stop="}, {}},
        // "--" ends the options; an argument after it is refused like any other.
        {{"-l", "--"}, {"loud="}, {}},
        {{"--", "-l"}, {}, "unexpected argument '-l'; every input is given by an option" + see},
        {{"word"}, {}, "unexpected argument 'word'; every input is given by an option" + see},
        {{"-"}, {}, "unexpected argument '-'; every input is given by an option" + see},
        {{"--bogus=1"}, {}, "unknown option '--bogus=1'" + see},
        {{"--=1"}, {}, "unknown option '--=1'" + see},
        {{"-x"}, {}, "unknown option '-x'" + see},
        {{"--loud=yes"}, {}, "--loud takes no value; write it alone, as in --loud"},
        {{"--siz"}, {}, "--size needs a value N, as in --size 3"},
        {{"-l", "-c", "bad", "--bogus"}, {"loud="}, "--colour: 'bad' is bad (as in -c red)"},
        // Shared with the toolkit: the program's are "--name" and runs of its short options;
        // the rest are left, except a value that an option takes.
        {{"-style", "fusion", "--size", "-x", "file", "--loud", "-sl", "-"},
         {"size=-x", "loud=", "silent=", "loud="},
         {},
         SharedWithToolkit,
         {0, 1, 4, 7}},
        {{"-cred", "-lx", "-reverse"}, {"colour=red"}, {}, SharedWithToolkit, {1, 2}},
        {{"--"}, {}, "unknown option '--'" + see, SharedWithToolkit},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        Taken taken;
        const ParsedOptions parsed = ParseOptions(Fixture(taken, c.which), c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(taken.values, c.taken);
        if (c.error.isEmpty()) {
            EXPECT_EQ(parsed.left, c.left);
        }
    }
}

// A value that may be left out is the next argument unless that is an option; "-" is a value.
TEST(ParseOptions, AValueThatMayBeLeftOut) {
    const struct {
        QStringList arguments;
        QStringList taken;
    } cases[] = {
        {{"--input"}, {"input=-"}}, // left out at the end
        {{"--input", "a.txt", "-l"}, {"input=a.txt", "loud="}},
        {{"--input", "-", "-l"}, {"input=-", "loud="}},   // "-" names standard input, no option
        {{"--input", "-l"}, {"input=-", "loud="}},        // an option follows: the value is left out
        {{"--in", "--size", "3"}, {"input=-", "size=3"}}, // shortened, before a long option
        {{"--input=-l"}, {"input=-l"}},                   // attached, it may start with "-"
        {{"--input="}, {"input="}},                       // attached and empty: the option's to judge
        {{"--input", "--"}, {"input=-"}},                 // "--" ends the options, no value
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        Taken taken;
        CommandLineDescription command = Fixture(taken);
        command.options.push_back(command.options[1]); // --size, renamed
        Option &input = command.options.back();
        input.longName = QStringLiteral("input");
        input.valueName = QStringLiteral("FILE");
        input.valueIfAbsent = QStringLiteral("-");
        input.apply = [&taken](const QString &value) {
            taken.values << QStringLiteral("input=") + value;
            return QString();
        };
        EXPECT_EQ(ParseOptions(command, c.arguments).error, QString());
        EXPECT_EQ(taken.values, c.taken);
        EXPECT_TRUE(HelpText(command).contains(QStringLiteral("\n      --input [FILE]          About size\n")));
    }
}

// An argument the toolkit leaves is refused as an option when it looks like one.
TEST(ParseOptions, WhatTheToolkitLeaves) {
    Taken taken;
    const CommandLineDescription command = Fixture(taken, OptionArguments::SharedWithToolkit);
    EXPECT_EQ(LeftArgumentMessage(command, QStringLiteral("-bogus")),
              QStringLiteral("unknown option '-bogus' (see prog --help)"));
    EXPECT_EQ(LeftArgumentMessage(command, QStringLiteral("file.txt")),
              QStringLiteral("unexpected argument 'file.txt'; every input is given by an option (see prog --help)"));
    EXPECT_EQ(LeftArgumentMessage(command, QStringLiteral("-")),
              QStringLiteral("unexpected argument '-'; every input is given by an option (see prog --help)"));
}

// Without groups, the options in the table's order under "Options": names, then the summary
// from column 30 on, wrapped; names that reach it put the summary on the next line.
TEST(HelpText, NamesAndSummaryOfEachOptionThenTheSections) {
    Taken taken;
    CommandLineDescription command = Fixture(taken);
    command.options.resize(3);
    command.options[1].description =
        QString(20, u'a') + u' ' + QString(20, u'b') + u' ' + QString(20, u'c') + QStringLiteral(". Not shown.");
    command.options[2].longName = QStringLiteral("a-rather-long-name");
    command.options[2].valueName = QStringLiteral("VALUE");
    EXPECT_EQ(HelpText(command), QStringLiteral("Usage: prog [OPTION]...\n"
                                                "What it does.\n"
                                                "\n"
                                                "Options:\n"
                                                "  -c, --colour NAME           About colour\n"
                                                "      --size N                %1 %2\n"
                                                "                              %3\n"
                                                "  -s, --a-rather-long-name VALUE\n"
                                                "                              About silent\n"
                                                "\n"
                                                "Every option in full, with an example: man prog\n"
                                                "\n"
                                                "Exit status:\n"
                                                "  0 always.\n")
                                     .arg(QString(20, u'a'), QString(20, u'b'), QString(20, u'c')));
}

// A translation's wide characters take two columns each: the help wraps them by columns, and an
// ideographic full stop ends the summary as ". " does.
TEST(HelpText, WrapsWideCharactersByTheColumnsTheyTake) {
    EXPECT_EQ(TerminalColumns(QStringLiteral("--count N")), 9);
    EXPECT_EQ(TerminalColumns(QString::fromUtf8("\u6642\u523b\u3002")), 6);   // 時刻。
    EXPECT_EQ(TerminalColumns(QString::fromUtf8("\uff08\uff21\uff09")), 6);   // fullwidth (A)
    EXPECT_EQ(TerminalColumns(QString::fromUtf8("caf\u00e9 \U0001F600")), 6); // é narrow; outside the wide ranges: one
    Taken taken;
    CommandLineDescription command = Fixture(taken);
    command.options.resize(2);
    // Ten words of eight wide characters (16 columns): two fit the summary's 49 columns (3 * 16 + 2 = 50).
    QStringList words;
    for (int i = 0; i < 10; ++i)
        words << QString(8, QChar(0x6642));
    command.options[1].description = words.join(u' ') + QString::fromUtf8("\u3002") + QString(8, QChar(0x523b));
    command.description = {words.join(u' ')};
    const QStringList lines = HelpText(command).split(u'\n');
    for (const QString &line : lines)
        EXPECT_LE(TerminalColumns(line), 79) << line.toStdString();
    const QString wideWords = QStringList(words.mid(0, 2)).join(u' ');
    EXPECT_TRUE(lines.contains(QStringLiteral("      --size N                ") + wideWords))
        << HelpText(command).toStdString();
    // Four words of the description (4 * 16 + 3 = 67 columns) on a line.
    EXPECT_TRUE(lines.contains(QStringList(words.mid(0, 4)).join(u' ')));
    // The summary ends at the ideographic full stop: the word after it is not shown.
    EXPECT_FALSE(HelpText(command).contains(QString(8, QChar(0x523b))));
}

// With groups, each group under its title with its options in the order it names them; the
// options that no group names go to the group that takes the rest, before the ones it names;
// a group without options is left out.
TEST(HelpText, OptionsInTheirGroups) {
    Taken taken;
    CommandLineDescription command = Fixture(taken);
    command.groups = {{QStringLiteral("Sound"), {QStringLiteral("louder"), QStringLiteral("silent")}},
                      {QStringLiteral("Empty"), {QStringLiteral("no-such-option")}},
                      {QStringLiteral("Other"), {QStringLiteral("stop")}, true}};
    const QString help = HelpText(command);
    const qsizetype options = help.indexOf(QStringLiteral("\nSound:\n"));
    const qsizetype end = help.indexOf(QStringLiteral("\nEvery option in full"));
    ASSERT_GE(options, 0) << help.toStdString();
    EXPECT_EQ(help.mid(options, end - options), QStringLiteral("\nSound:\n"
                                                               "      --louder                About louder\n"
                                                               "  -s, --silent                About silent\n"
                                                               "\n"
                                                               "Other:\n"
                                                               "  -c, --colour NAME           About colour\n"
                                                               "      --size N                About size\n"
                                                               "  -l, --loud                  About loud\n"
                                                               "  -h, --stop                  About stop\n"));
}

TEST(ElementNames, OneTableForCaptionsAndWords) {
    EXPECT_EQ(ElementCaptions(), (QStringList{"Time", "Date", "Neither"}));
    EXPECT_EQ(ElementNamed(u"time"), kTimeElement);
    EXPECT_EQ(ElementNamed(u"date"), kDateElement);
    EXPECT_EQ(ElementNamed(u"neither"), kNeitherElement);
    // In any case, as a shell user may write them; but whole words only.
    EXPECT_EQ(ElementNamed(u"Date"), kDateElement);
    EXPECT_EQ(ElementNamed(u"NEITHER"), kNeitherElement);
    EXPECT_EQ(ElementNamed(u"dat"), std::nullopt);
    EXPECT_EQ(ElementNamed(u"dates"), std::nullopt);
    EXPECT_EQ(ElementNamed(u"1"), std::nullopt);
    EXPECT_EQ(ElementNamed(u""), std::nullopt);
    EXPECT_EQ(ElementWords(), (QStringList{"time", "date", "neither"}));
    EXPECT_EQ(ElementNameList(), QStringLiteral("time, date or neither"));
}

// The preset's lines read the same under any locale: it uses no separator token.
TEST(IsoStamp, SameUnderEveryLocale) {
    const TDateTime day = *EncodeDate(2050, 1, 1);
    const TDateTime stamp = AddDays(day, SecondsToDays(52 * 60 + 22));
    FormatSettings odd = FormatSettings::UsEnglish();
    odd.dateSeparator = u'.';
    odd.timeSeparator = u'h';
    for (const FormatSettings &settings : {FormatSettings::UsEnglish(), odd})
        EXPECT_EQ(IsoStampFormat().Line(stamp, settings), QStringLiteral("2050-01-01T00:52:22"));
    EXPECT_EQ(IsoText(day), QStringLiteral("2050-01-01"));
    EXPECT_EQ(IsoText(stamp), QStringLiteral("2050-01-01T00:52:22"));
}

struct ReadCase {
    const char *text;
    std::optional<int> seconds; // after midnight of 2024-03-01; nothing when refused
};

// The forms a command line gives a stamp in, each read as the stamp IsoText writes.
TEST(IsoStamp, ReadsTheFormsAUserWrites) {
    const ReadCase cases[] = {
        {"2024-03-01", 0},
        {"2024-03-01T10:00:05", 36005},
        {"2024-03-01T10:00", 36000},    // no seconds
        {"2024-03-01 10:00:00", 36000}, // a blank for the T, as people write it
        {"2024-03-01t10:00:00", 36000},
        {"2024-03-01T12:16:24+00:00", 44184}, // date -Iseconds: the zone is ignored
        {"2024-03-01T12:16:24-0530", 44184},
        {"2024-03-01T12:16+01", 44160},
        {"2024-03-01T23:59:59Z", 86399},
        {"2024-03-01T00:00:00", 0},
        // Refused: not a stamp of these forms.
        {"2024-03-01T", std::nullopt},
        {"2024-03-01T10", std::nullopt},
        {"2024-03-01T10:0", std::nullopt},
        {"2024-03-01T10:00:5", std::nullopt},
        {"2024-03-01T10:00:00.5", std::nullopt}, // no fractions
        {"2024-03-01T24:00:00", std::nullopt},
        {"2024-03-01T10:60", std::nullopt},
        {"2024-03-01T10:00:60", std::nullopt}, // no leap second
        {"2024-03-01T10:00:00+24:00", std::nullopt},
        {"2024-03-01T10:00:00+01:60", std::nullopt},
        {"2024-03-01T10:00:00+1", std::nullopt},
        {"2024-03-01T10:00:00 +01:00", std::nullopt},
        {"2024-03-01Z", std::nullopt}, // a zone needs a time
        {"2024-03-01_10:00", std::nullopt},
        {"2024-3-01", std::nullopt},
        {"2024-02-30", std::nullopt},
        {"+024-03-01", std::nullopt},
        {"2024-03-01T-1:00", std::nullopt},
        {"", std::nullopt},
    };
    const TDateTime day = *EncodeDate(2024, 3, 1);
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<TDateTime> read = ReadIsoStamp(QString::fromUtf8(c.text));
        ASSERT_EQ(read.has_value(), c.seconds.has_value());
        if (read) {
            EXPECT_EQ(*read, AddDays(day, SecondsToDays(*c.seconds)));
        }
    }
    // What IsoText writes reads back as the same value, on the calendar's edges too.
    for (const TDateTime stamp :
         {AddDays(*EncodeDate(1900, 1, 1), SecondsToDays(1)), AddDays(*EncodeDate(9999, 12, 31), SecondsToDays(86399)),
          static_cast<TDateTime>(*EncodeDate(1, 1, 1))})
        EXPECT_EQ(ReadIsoStamp(IsoText(stamp)), stamp) << IsoText(stamp).toStdString();
}

} // namespace
