// The engine's command-line pieces both programs share: the option parser on a small table
// of its own, the element names, and the ISO line.
#include "EngineSeams.h"
#include "engine/ElementNames.h"
#include "engine/IsoStamp.h"
#include "engine/Options.h"
#include "engine/StampFormat.h"

#include <gtest/gtest.h>

#include <optional>

using namespace horalog;

namespace {

// What the fixture's options were given, in the order they were taken.
struct Taken {
    QStringList values;
};

// Two switches (one ending the parse), an option with a short name and one without.
OptionTable FixtureTable(Taken &taken) {
    const auto record = [&taken](const QString &name) {
        return [&taken, name](const QString &value) {
            if (value == QStringLiteral("bad"))
                return QStringLiteral("'bad' is bad");
            taken.values << name + u'=' + value;
            return QString();
        };
    };
    return {
        {QStringLiteral("colour"), u'c', QStringLiteral("NAME"), QStringLiteral("A colour."), QStringLiteral("-c red"),
         record(QStringLiteral("colour"))},
        {QStringLiteral("size"), {}, QStringLiteral("N"), QStringLiteral("A size."), QStringLiteral("--size 3"),
         record(QStringLiteral("size"))},
        {QStringLiteral("loud"), u'l', {}, QStringLiteral("Loudly."), QStringLiteral("--loud"),
         record(QStringLiteral("loud"))},
        {QStringLiteral("stop"), {}, {}, QStringLiteral("Stop."), QStringLiteral("--stop"), record(QStringLiteral("stop")),
         true},
    };
}

const OptionMessages kMessages{
    .unknownOption = QStringLiteral("unknown <{argument}>"),
    .unexpected = QStringLiteral("unexpected <{argument}>"),
    .needsValue = QStringLiteral("<{option}> needs <{value}> as in <{example}>"),
    .takesNoValue = QStringLiteral("<{option}> alone as in <{example}>, not <{argument}>"),
    .faultyValue = QStringLiteral("<{option}>: <{fault}> as in <{example}>"),
};

struct ParseCase {
    QStringList arguments;
    OptionArguments which;
    QStringList taken;
    QString error;
    std::vector<qsizetype> left = {};
};

TEST(ParseOptions, TakesRefusesAndLeavesArguments) {
    using enum OptionArguments;
    const ParseCase cases[] = {
        // The forms of a value, and a value that looks like an option.
        {{"--colour", "red", "--size=3", "-cblue", "-c", "--loud"}, All,
         {"colour=red", "size=3", "colour=blue", "colour=--loud"}, {}},
        {{"--size="}, All, {"size="}, {}},
        // A switch ending the parse: what follows is not looked at, not even a fault.
        {{"-l", "--stop", "--bogus"}, All, {"loud=", "stop="}, {}},
        // "--" ends the options; an argument after it is refused like any other.
        {{"-l", "--"}, All, {"loud="}, {}},
        {{"--", "-l"}, All, {}, "unexpected <-l>"},
        {{"word"}, All, {}, "unexpected <word>"},
        {{"-"}, All, {}, "unexpected <->"},
        {{"--bogus=1"}, All, {}, "unknown <--bogus=1>"},
        {{"-x"}, All, {}, "unknown <-x>"},
        {{"-lc"}, All, {}, "unknown <-lc>"},
        {{"--loud=yes"}, All, {}, "<--loud> alone as in <--loud>, not <--loud=yes>"},
        {{"--size"}, All, {}, "<--size> needs <N> as in <--size 3>"},
        {{"-l", "-c", "bad", "--bogus"}, All, {"loud="}, "<--colour>: <'bad' is bad> as in <-c red>"},
        // Shared with the toolkit: only "--name" arguments are looked at; the rest are left,
        // except a value that an option takes.
        {{"-style", "fusion", "--size", "-x", "file", "--loud"}, SharedWithToolkit, {"size=-x", "loud="}, {},
         {0, 1, 4}},
        {{"--"}, SharedWithToolkit, {}, "unknown <-->"},
        {{"-c", "red"}, SharedWithToolkit, {}, {}, {0, 1}},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        Taken taken;
        const ParsedOptions parsed = ParseOptions(FixtureTable(taken), c.arguments, c.which, kMessages);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(taken.values, c.taken);
        if (c.error.isEmpty()) {
            EXPECT_EQ(parsed.left, c.left);
        }
    }
}

TEST(OptionsHelp, NamesDescriptionAndExampleOfEachOption) {
    Taken taken;
    OptionTable table = FixtureTable(taken);
    table[1].description = QString(30, u'a') + u' ' + QString(30, u'b') + u' ' + QString(30, u'c');
    EXPECT_EQ(OptionsHelp(table, QStringLiteral("prog")),
              QStringLiteral("  -c, --colour NAME\n"
                             "        A colour.\n"
                             "        Example: prog -c red\n"
                             "      --size N\n"
                             "        %1 %2\n"
                             "        %3\n"
                             "        Example: prog --size 3\n"
                             "  -l, --loud\n"
                             "        Loudly.\n"
                             "        Example: prog --loud\n"
                             "      --stop\n"
                             "        Stop.\n"
                             "        Example: prog --stop\n")
                  .arg(QString(30, u'a'), QString(30, u'b'), QString(30, u'c')));
}

TEST(ElementNames, OneTableForCaptionsAndWords) {
    EXPECT_EQ(ElementCaptions(), (QStringList{"Time", "Date", "Neither"}));
    EXPECT_EQ(ElementNamed(u"time"), kTimeElement);
    EXPECT_EQ(ElementNamed(u"date"), kDateElement);
    EXPECT_EQ(ElementNamed(u"neither"), kNeitherElement);
    EXPECT_EQ(ElementNamed(u"hour"), std::nullopt);
    EXPECT_EQ(ElementNamed(u""), std::nullopt);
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

} // namespace
