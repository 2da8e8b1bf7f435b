// Inputs that broke a property of a fuzz target (tests/fuzz), kept as ordinary tests so
// that every build checks them.
#include "TestSeams.h"
#include "platform/DateFormatter.h"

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

} // namespace
