// Inputs that broke a property of a fuzz target (tests/fuzz), kept as ordinary tests so
// that every build checks them.
#include "engine/DateFormatter.h"
#include "engine/FormatChoices.h"
#include "engine/SettingsTable.h"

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

} // namespace
