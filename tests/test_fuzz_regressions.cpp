// SPDX-License-Identifier: Apache-2.0
// Inputs that broke a property of a fuzz target (tests/fuzz), kept as ordinary tests so
// that every build checks them.
#include "ParsedValues.h"
#include "engine/format/DateFormatter.h"
#include "engine/format/FormatChoices.h"
#include "engine/schedule/Schedule.h"
#include "engine/settings/SettingsTable.h"

#include <gtest/gtest.h>

using namespace horalog;

namespace {

// A pattern character outside the Basic Multilingual Plane that reaches the length limit
// keeps both halves or neither: rendering stopped at the limit between the two.
TEST(FuzzRegressions, FormatterCutKeepsSurrogatePairsWhole) {
    const QString clock = QString::fromUtf8("\xF0\x9F\x95\x90"); // U+1F550, two UTF-16 units
    struct Case {
        int before; // characters rendered ahead of the pair
        QString expected;
    };
    const Case cases[] = {
        {kMaxFormattedLength - 2, QString(kMaxFormattedLength - 2, u'x') + clock},
        {kMaxFormattedLength - 1, QString(kMaxFormattedLength - 1, u'x')},
        {kMaxFormattedLength, QString(kMaxFormattedLength, u'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        const QString out = FormatDateTime(QString(c.before, u'x') + clock + QStringLiteral("tail"), 0.5);
        EXPECT_EQ(out, c.expected);
        EXPECT_TRUE(QStringView(out).isValidUtf16());
    }
}

// U+FEFF and U+FFFE at the start of a rendering are text like any other, not a byte order
// mark: the fuzz target saw a pattern starting with U+FFFE come out byte-swapped.
const char16_t kByteOrderMarks[] = {0xFEFF, 0xFFFE};

TEST(FuzzRegressions, ByteOrderMarkStartsTheLineAsTyped) {
    StampFormat format = StampFormatOf(DefaultSettings().format);
    const TDateTime stamp = *EncodeDate(2057, 8, 9) + 0.6667;
    for (const char16_t mark : kByteOrderMarks) {
        SCOPED_TRACE(static_cast<int>(mark));
        format.line.inFront = QChar(mark) + QStringLiteral("AB (");
        EXPECT_EQ(format.Line(stamp), format.line.inFront + QStringLiteral("16:00:02/08-09-57)"));
    }
}

// A command-line argument may hold a line break, and a schedule text's fault, which quotes
// what it refuses, is one line of standard error: the break is shown as \r or \n.
TEST(FuzzRegressions, ScheduleFaultsShowLineBreaksOnOneLine) {
    const std::string days = "give mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, or seven 0/1 from "
                             "Monday to Sunday (1111100)";
    const std::string hours = "give HH:MM-HH:MM[,HH:MM-HH:MM...] from 00:00 to 24:00 for every working day "
                              "(09:00-12:00,13:00-17:30), or groups DAYS HH:MM-HH:MM[,...] joined by ; "
                              "(mon-thu 09:00-17:00; fri 09:00-13:00)";
    const std::string dates = "give yyyy-mm-dd or yyyy-mm-dd..yyyy-mm-dd joined by commas";
    const struct {
        std::string fault;
        std::string expected;
    } cases[] = {
        {FaultOf(ParseDays(u"mon\r\nx")), "'mon\\r\\nx' is not a set of weekdays; " + days},
        {FaultOf(ParseHours(u"09:00-\n25:00")), "'09:00-\\n25:00' is not a range of hours; " + hours},
        {FaultOf(ParseHours(u"24:00\n-10:00")), "'24:00\\n-10:00' starts at 24:00; a range starts from 00:00 to 23:59"},
        {FaultOf(ParseClosedDates(u"2050-01-01\n#2049-01-07")),
         "'2050-01-01\\n#2049-01-07' is not a date nor a range of dates; " + dates},
        {FaultOf(ParseClosedDates(u"2050-01-05\n..2050-01-01")),
         "'2050-01-05\\n..2050-01-01' ends before it starts; give the earlier date first"},
        {FaultOf(ParseUntil(u"2050-01-01\n12:00:00")),
         "'2050-01-01\\n12:00:00' is not a date nor a stamp; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.fault, c.expected);
}

} // namespace
