// SPDX-License-Identifier: Apache-2.0
// The engine's text codec: the help document's plain text, UTF-8 with Windows-1252 for what
// is not, and the Windows-1252 table. (The settings file's UTF-16 and generalized UTF-8 are
// tested through its reading and writing, in test_profilefile.)
#include "EngineSeams.h"
#include "engine/io/TextCodec.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

using namespace horalog;

namespace {

// The Windows-1252 reading of byte 0x80, kept as a code point so that it can be joined to a
// no-break space, which would be invisible in a literal.
const QString kEuro(QChar(0x20AC));

TEST(TextCodec, Windows1252Table) {
    EXPECT_EQ(Windows1252Char(0x41), QChar(u'A'));
    // Between 0x80 and 0x9F the byte is not its own code point, so these values need the table;
    // from 0xA0 up the two are equal again, checked at both ends.
    EXPECT_EQ(Windows1252Char(0x80), QChar(0x20AC));
    EXPECT_EQ(Windows1252Char(0x81), QChar(0x0081)); // unassigned: the C1 control
    EXPECT_EQ(Windows1252Char(0x8A), QChar(0x0160));
    EXPECT_EQ(Windows1252Char(0x99), QChar(0x2122));
    EXPECT_EQ(Windows1252Char(0x9F), QChar(0x0178));
    EXPECT_EQ(Windows1252Char(0xA0), QChar(0x00A0));
    EXPECT_EQ(Windows1252Char(0xFF), QChar(0x00FF));
}

struct DecodeCase {
    const char *name;
    // Built from a plain literal, so the length stops at the first NUL; a case with a zero byte
    // needs an explicit size.
    QByteArray bytes;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecodeCase; without it a failure would show the struct's raw bytes instead of the name.
void PrintTo(const DecodeCase &c, std::ostream *os) { *os << c.name; }

class Utf8OrWindows1252 : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8OrWindows1252, Decodes) { EXPECT_EQ(DecodeUtf8OrWindows1252(GetParam().bytes), GetParam().text); }

// The fallback works per sequence, not per text: in "\xc3\xa9=\xe9" the first two bytes are valid
// UTF-8 for é, while the lone 0xE9 becomes é through the table. A refused sequence gives one
// character per byte, so ED A0 80 yields í, U+00A0 and €. In new cases, split the literal after a
// hex escape if a hex digit follows, since the escape would swallow it.
INSTANTIATE_TEST_SUITE_P(Table, Utf8OrWindows1252,
                         ::testing::Values(DecodeCase{"Ascii", "Line one\r\nLine two", "Line one\r\nLine two"},
                                           DecodeCase{"Utf8", "caf\xc3\xa9 \xe2\x82\xac", QString::fromUtf8("café €")},
                                           DecodeCase{"Utf8FourBytes", "\xf0\x9f\x98\x80", QString::fromUtf8("😀")},
                                           DecodeCase{"ByteOrderMarkDropped", "\xef\xbb\xbfhi", "hi"},
                                           DecodeCase{"Windows1252", "caf\xe9 \x80 \x93q\x94",
                                                      QString::fromUtf8("café € “q”")},
                                           DecodeCase{"MixedPerSequence", "\xc3\xa9=\xe9", QString::fromUtf8("é=é")},
                                           DecodeCase{"OverlongIsNotUtf8", "\xc0\xaf", QString::fromUtf8("À¯")},
                                           DecodeCase{"EncodedSurrogateIsNotUtf8", "\xed\xa0\x80",
                                                      QString::fromUtf8("í") + QChar(0xA0) + kEuro},
                                           DecodeCase{"CutSequenceAtTheEnd", "a\xe2\x82", QString::fromUtf8("aâ‚")},
                                           DecodeCase{"Empty", "", ""}));

} // namespace
