// SPDX-License-Identifier: Apache-2.0
// The settings file's key access: what is read, and that a write changes nothing but its key.
#include "EngineSeams.h"
#include "HostileFiles.h"
#include "ScratchIniTest.h"
#include "engine/program/Errors.h"
#include "engine/settings/ProfileFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace horalog;
using namespace horalog::test;

namespace {

using ProfileFileTest = ScratchIniTest;

// The array is taken by value because replace changes it in place, so the constant fixture stays
// as it is. The input must use plain LF: text that already has CR LF would come out with CR CR LF.
QByteArray WithCrLf(QByteArray lf) { return lf.replace("\n", "\r\n"); }
// Leaves no LF in the result, so a reader that splits at LF alone would see the whole fixture as
// one line.
QByteArray WithCr(QByteArray lf) { return lf.replace("\n", "\r"); }
// A CR LF file that went through a converter which turned each LF into CR LF once more.
QByteArray WithCrCrLf(QByteArray lf) { return lf.replace("\n", "\r\r\n"); }

// Everything a hand-edited or foreign file may hold around the keys the program reads.
const QByteArray kReadFixture = "Orphan=before any section\n"
                                "; settings\n"
                                "[Settings]\n"
                                ";Qty=commented out\n"
                                "Qty=20\n"
                                "  InFront = \">>x<<\"\n"
                                "Quoted=\"\"inner\"\"\n"
                                "OneQuote=\"\n"
                                "HalfQuoted=\"open\n"
                                "Empty=\n"
                                "Blanks= 7 \n"
                                "Equals=a=b\n"
                                "NoEqualsSign\n"
                                "[ settings ]\n"
                                "Qty=99\n"
                                "OnlyLater=1\n"
                                "[Other]\n"
                                "Qty=5\n"
                                "qty=6\n"
                                "[Last]\n"
                                "Tail=unterminated";

// Puts the same fixture on disk with four kinds of line end and expects the same answers from
// each. Section and key names match without regard to case, and where a key stands twice in a
// section the first line wins: [Other] holds Qty=5 and qty=6, and Qty reads as 5.
TEST_F(ProfileFileTest, ReadsValuesWhateverTheLineEndings) {
    struct Case {
        const char *section;
        const char *key;
        QString expected;
    };
    // One pair of enclosing quotes is taken off, so ""inner"" gives "inner" with one pair left,
    // while a single quote or an unclosed one stays. Blanks before the value go and those after it
    // stay: "= 7 " gives "7 ", which also shows that no CR of a longer line end sticks to the
    // value. The line is split at its first equals sign, so Equals gives a=b, and a line without
    // one is no key.
    const Case cases[] = {
        {"Settings", "Qty", "20"},          {"SETTINGS", "qTY", "20"},
        {"Settings", "InFront", ">>x<<"},   {"Settings", "Quoted", "\"inner\""},
        {"Settings", "OneQuote", "\""},     {"Settings", "HalfQuoted", "\"open"},
        {"Settings", "Empty", ""},          {"Settings", "Blanks", "7 "},
        {"Settings", "Equals", "a=b"},      {"Settings", "NoEqualsSign", "default"},
        {"Settings", "Missing", "default"}, {"Settings", "OnlyLater", "default"}, // only the first [Settings] counts
        {"Settings", "Orphan", "default"},  {"Other", "Qty", "5"},
        {"Nowhere", "Qty", "default"},      {"Last", "Tail", "unterminated"},
    };
    const std::pair<const char *, QByteArray> files[] = {
        {"LF", kReadFixture},
        {"CR LF", WithCrLf(kReadFixture)},
        {"CR", WithCr(kReadFixture)},
        {"CR CR LF", WithCrCrLf(kReadFixture)},
    };
    for (const auto &[endings, bytes] : files) {
        Put(bytes);
        // One const object answers the whole table, so a lookup must not depend on the lookups
        // before it.
        const ProfileFile file(Path());
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.section) + "/" + c.key + " " + endings);
            EXPECT_EQ(file.ReadString(c.section, c.key, u"default"), c.expected);
        }
    }
}

// Nothing is put on disk here, so Path() names no file, and Folder() names something that is no
// file. Neither is an error to a reader. ReadString answers with the caller's default, while
// ReadValue returns an empty optional, which lets a caller tell a missing key from an empty value.
TEST_F(ProfileFileTest, MissingFileOrFolderGivesDefault) {
    EXPECT_EQ(ProfileFile(Path()).ReadString("Settings", "Qty", "20"), "20");
    EXPECT_EQ(ProfileFile(Folder()).ReadString("Settings", "Qty", "20"), "20");
    EXPECT_FALSE(ProfileFile(Path()).ReadValue("Settings", "Qty").has_value());
}

// The mark stands directly before the first header. Taken as part of that line, it would hide
// [Settings]: the read would give the empty default, and the write would add a second section
// instead of changing Qty.
TEST_F(ProfileFileTest, ByteOrderMarkIsSkippedAndKept) {
    Put("\xEF\xBB\xBF[Settings]\nQty=1\n");
    ProfileFile file(Path());
    EXPECT_EQ(file.ReadString("Settings", "Qty", ""), "1");
    file.WriteString("Settings", "Qty", "2");
    EXPECT_EQ(Bytes(), "\xEF\xBB\xBF[Settings]\nQty=2\n");
}

// The limit counts characters after unquoting, not bytes of the file. The value of 1022 letters
// and the smile takes 1026 bytes and 1024 UTF-16 units, yet it comes back whole, because cutting
// at 1023 units would leave half a surrogate pair.
TEST_F(ProfileFileTest, LongValuesAreCutAt1023WholeCharacters) {
    const QString e = QStringLiteral("\u00E9");             // two bytes in UTF-8
    const QString smile = QString::fromUcs4(U"\U0001F600"); // four bytes, a surrogate pair
    // Leaves room for exactly one more character, so the one appended next sits right at the limit
    // and the "zz" behind it must go.
    const QString a1022(1022, u'a');
    struct Case {
        QString written;
        QString expected;
    };
    // The second case has quotes around 1500 letters and still expects 1023 letters. Cutting
    // before unquoting would leave the opening quote and only 1022 letters.
    const Case cases[] = {
        {QString(1500, u'a'), QString(1023, u'a')},
        {QChar(u'"') + QString(1500, u'a') + QChar(u'"'), QString(1023, u'a')},
        {QString(1023, u'a'), QString(1023, u'a')},
        {a1022 + e + "zz", a1022 + e},
        {a1022 + smile + "zz", a1022 + smile},
        {QString(1500, u'\u00E9'), QString(1023, u'\u00E9')},
    };
    for (const Case &c : cases) {
        Put("[S]\nK=" + c.written.toUtf8() + "\n");
        // The length in the failure message tells which case failed, without printing values of a
        // thousand characters a second time.
        EXPECT_EQ(ProfileFile(Path()).ReadString("S", "K", ""), c.expected) << c.written.size();
    }
}

// The choice is made for each value, not for the file: Utf8 is decoded as UTF-8 although its
// neighbours are not valid. In the other two each byte becomes the character of the same number,
// so E9 gives U+00E9, and the lead byte C3 with nothing after it gives U+00C3.
TEST_F(ProfileFileTest, InvalidUtf8IsReadByteForByte) {
    Put("[S]\nLatin=caf\xE9\nUtf8=caf\xC3\xA9\nCut=ab\xC3\n");
    const ProfileFile file(Path());
    EXPECT_EQ(file.ReadString("S", "Latin", ""), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(file.ReadString("S", "Utf8", ""), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(file.ReadString("S", "Cut", ""), QStringLiteral("ab\u00C3"));
}

// A new file gets LF line ends, and a blank line goes before each further section. MinBetween is
// written after [FormatTab] exists but still joins its own section. The last write finds Qty under
// another spelling and changes only the value; the names in the file keep their case.
TEST_F(ProfileFileTest, FirstWritesCreateTheFileSectionBySection) {
    ProfileFile file(Path());
    file.WriteString("Settings", "Qty", "20");
    EXPECT_EQ(Bytes(), "[Settings]\nQty=20\n");
    file.WriteString("FormatTab", "InFront", "\"x\"");
    file.WriteString("Settings", "MinBetween", "30");
    file.WriteString("settings", "QTY", "21");
    EXPECT_EQ(Bytes(), "[Settings]\n"
                       "Qty=21\n"
                       "MinBetween=30\n"
                       "\n"
                       "[FormatTab]\n"
                       "InFront=\"x\"\n");
    // Quotes are stored as the caller gave them and come off only on reading, so the file holds
    // "x" and the caller gets x.
    EXPECT_EQ(file.ReadString("FormatTab", "InFront", ""), "x");
}

// Replacing Qty keeps the indent and the blanks around its equals sign. New goes after the last
// key line of the first [Settings], ahead of the blank line and the remark that belongs to the
// next section. The later [settings] with Qty=99 is not touched, and the added lines end in CR LF
// like their neighbours.
TEST_F(ProfileFileTest, WritesLeaveForeignContentByteForByte) {
    const QByteArray before = "; Horalog settings, edited by hand\r\n"
                              "\r\n"
                              "[Settings]\r\n"
                              "  Qty = 20\r\n"
                              "Unknown=keep me  \r\n"
                              "\r\n"
                              "; about the next section\r\n"
                              "[Foreign]\r\n"
                              "A=1\r\n"
                              "[settings]\r\n"
                              "Qty=99\r\n";
    Put(before);
    ProfileFile file(Path());
    file.WriteString("Settings", "Qty", "25");
    file.WriteString("Settings", "New", "x");
    file.WriteString("Extra", "K", "v");
    EXPECT_EQ(Bytes(), "; Horalog settings, edited by hand\r\n"
                       "\r\n"
                       "[Settings]\r\n"
                       "  Qty = 25\r\n"
                       "Unknown=keep me  \r\n"
                       "New=x\r\n"
                       "\r\n"
                       "; about the next section\r\n"
                       "[Foreign]\r\n"
                       "A=1\r\n"
                       "[settings]\r\n"
                       "Qty=99\r\n"
                       "\r\n"
                       "[Extra]\r\n"
                       "K=v\r\n");
}

// Checks where a new line goes and how it ends. A new key follows the last key line of its
// section, or the header if there is none; comments do not count, so K=v lands above ;K=1. A new
// section goes to the end with one blank line before it, and none is added if the file is empty or
// already ends in a blank line.
TEST_F(ProfileFileTest, WritesFitTheFileAroundThem) {
    struct Case {
        const char *name;
        QByteArray before;
        const char *section;
        const char *key;
        QByteArray after;
    };
    // An unterminated last line stays unterminated when its value is replaced, but gets a line end
    // before something is added after it. If that line has no ending to copy, the one before it
    // decides: in "[A]\rx=1" the CR after [A] is used, and with a lone "[S]" it is LF. In "K =
    // old " the blanks before the value stay, and the one after it goes with the old value.
    const Case cases[] = {
        {"empty file", "", "S", "K", "[S]\nK=v\n"},
        {"replace in unterminated line", "[S]\nK=1", "S", "K", "[S]\nK=v"},
        {"append after unterminated line", "[S]\nA=1", "S", "K", "[S]\nA=1\nK=v\n"},
        {"append after unterminated header", "[S]", "S", "K", "[S]\nK=v\n"},
        {"new section after unterminated line", "[A]\nx=1", "S", "K", "[A]\nx=1\n\n[S]\nK=v\n"},
        {"new section after blank line", "[A]\nx=1\n\n", "S", "K", "[A]\nx=1\n\n[S]\nK=v\n"},
        {"section without keys", "[S]\n\n[Next]\n", "S", "K", "[S]\nK=v\n\n[Next]\n"},
        {"before trailing blank lines", "[S]\nA=1\n\n\n", "S", "K", "[S]\nA=1\nK=v\n\n\n"},
        {"header with blanks and a remark", " [ S ] ; main\nA=1\n", "S", "K", " [ S ] ; main\nA=1\nK=v\n"},
        {"blanks around the old value", "[S]\nK =  old \n", "S", "K", "[S]\nK =  v\n"},
        {"quoted value replaced whole", "[S]\nK=\"old\"\n", "S", "K", "[S]\nK=v\n"},
        {"comment is no key", "[S]\n;K=1\n", "S", "K", "[S]\nK=v\n;K=1\n"},
        {"key before any section", "K=1\n", "S", "K", "K=1\n\n[S]\nK=v\n"},
        // A new line ends as the line before it does; a lone CR is a line end of its own.
        {"CR file: replace", "[S]\rK=1\rB=2\r", "S", "K", "[S]\rK=v\rB=2\r"},
        {"CR file: append key", "[S]\rA=1\r", "S", "K", "[S]\rA=1\rK=v\r"},
        {"CR file: new section", "[A]\rx=1\r", "S", "K", "[A]\rx=1\r\r[S]\rK=v\r"},
        {"CR file: after unterminated line", "[A]\rx=1", "S", "K", "[A]\rx=1\r\r[S]\rK=v\r"},
        {"CR CR LF file: replace", "[S]\r\r\nK=1\r\r\n", "S", "K", "[S]\r\r\nK=v\r\r\n"},
        {"mixed: the line before decides", "[S]\r\nA=1\n", "S", "K", "[S]\r\nA=1\nK=v\n"},
        {"mixed: no CR before an LF line", "[S]\rA=1\n\n[T]\r", "S", "K", "[S]\rA=1\nK=v\n\n[T]\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.before);
        ProfileFile file(Path());
        file.WriteString(c.section, c.key, "v");
        EXPECT_EQ(Bytes(), c.after);
        // Reading back through the same object shows that the line was put where a lookup finds
        // it, which matters most for the cases with mixed line ends.
        EXPECT_EQ(file.ReadString(c.section, c.key, ""), "v");
    }
}

// A value has one line in the file, so it ends at its first CR or LF. Written whole, the text for
// A would start a section [Injected], and the old B=2 below it would no longer belong to [S]. The
// rule holds both for replacing A and for adding C.
TEST_F(ProfileFileTest, ValueWithLineBreakKeepsOnlyItsFirstLine) {
    Put("[S]\nA=1\nB=2\n");
    ProfileFile file(Path());
    file.WriteString("S", "A", "first\r\n[Injected]\nB=3");
    file.WriteString("S", "C", "x\ny");
    EXPECT_EQ(Bytes(), "[S]\nA=first\nB=2\nC=x\n");
    EXPECT_EQ(file.ReadString("S", "A", ""), "first");
}

// A save that puts a new file in place of the old one would give it default permissions, so the
// old ones have to be carried over.
TEST_F(ProfileFileTest, WriteKeepsPermissions) {
    Put("[S]\nK=1\n");
    // Group may read and others may not. Under the common umask 022 a new file would be readable
    // by others too, so lost permissions show up in the comparison.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(Path(), permissions));
    ProfileFile(Path()).WriteString("S", "K", "2");
    EXPECT_EQ(Bytes(), "[S]\nK=2\n");
    // The "user" bits say what this process may do, not what the file allows.
    const QFile::Permissions userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(int(QFile::permissions(Path()) & ~userBits), int(permissions));
}

// Renaming a new file over an old one needs write permission on the folder only, so the file's own
// read-only mode has to be respected separately. The folder is writable here, and the write must
// still be refused.
TEST_F(ProfileFileTest, ReadOnlyFileRefusesWriteAndStaysUnchanged) {
    const QByteArray before = "[S]\nK=1\n";
    Put(before);
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ProfileFile file(Path());
    try {
        file.WriteString("S", "K", "2");
        // ADD_FAILURE notes the failure and goes on, where FAIL would return at once, so the
        // checks below and the restoring of the permissions still run.
        ADD_FAILURE() << "no error";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), "Unable to write to " + Path());
    }
    // Adding a key takes another path through the text than replacing a value, and must be refused
    // as well.
    EXPECT_THROW(file.WriteString("S", "New", "2"), FileError);
    EXPECT_EQ(Bytes(), before);
    // Nothing to change, nothing refused.
    EXPECT_NO_THROW(file.WriteString("S", "K", "1"));
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
}

// In turn the parent folder is missing, the parent is a plain file, and the path itself is a
// folder. Each must give the same error with the path as the caller passed it.
TEST_F(ProfileFileTest, FolderThatCannotTakeTheFileRefusesWrite) {
    Put(Folder() + "/plainfile", "not a folder");
    const QString paths[] = {
        Folder() + "/missing/horalog.INI", Folder() + "/plainfile/horalog.INI",
        Folder(), // a folder where the file should be
    };
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        try {
            ProfileFile(path).WriteString("S", "K", "v");
            ADD_FAILURE() << "no error";
        } catch (const FileError &e) {
            EXPECT_EQ(e.message(), "Unable to write to " + path);
        }
    }
    // A refused write must not create the parent folder on its way.
    EXPECT_FALSE(QFileInfo::exists(Folder() + "/missing"));
    EXPECT_EQ(Bytes(Folder() + "/plainfile"), "not a folder");
}

// The file itself may be written, but its folder takes no new entry. The write must then fail
// rather than fall back to overwriting the file in place, where a break halfway would lose the old
// content.
TEST_F(ProfileFileTest, ReadOnlyFolderRefusesWriteAndLeavesFileUnchanged) {
    const QByteArray before = "[S]\nK=1\n";
    Put(before);
    // The execute bit stays because without it the files inside the folder could not be reached,
    // and the test would fail for another reason.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(Folder(), readOnly));
    // Asked while the folder is read-only, since root may write regardless of the mode. The write
    // is tried only when the mode really binds.
    const bool folderStillWritable = QFileInfo(Folder()).isWritable();
    if (!folderStillWritable) {
        EXPECT_THROW(ProfileFile(Path()).WriteString("S", "K", "2"), FileError);
    }
    // Must come before the skip, which returns from the test: a folder left read-only could not be
    // emptied afterwards.
    QFile::setPermissions(Folder(), readOnly | QFile::WriteOwner);
    if (folderStillWritable)
        GTEST_SKIP() << "folder permissions do not bind this user (running as root)";
    EXPECT_EQ(Bytes(), before);
}

// The line goes together with its CR LF, so no blank line is left behind, and names match without
// regard to case as they do for reading.
TEST_F(ProfileFileTest, DeleteKeyRemovesOnlyItsLine) {
    const QByteArray before = "; keep\r\n[Settings]\r\n4DigitYear=1\r\nQty=20\r\n\r\n[Other]\r\n4DigitYear=2\r\n";
    Put(before);
    ProfileFile file(Path());
    file.DeleteKey("settings", "4digityear");
    EXPECT_EQ(Bytes(), "; keep\r\n[Settings]\r\nQty=20\r\n\r\n[Other]\r\n4DigitYear=2\r\n");
    // The key is gone from [Settings] by now but still stands in [Other]. A search that ran on
    // past the end of the section would delete the wrong line.
    file.DeleteKey("Settings", "4DigitYear");
    file.DeleteKey("Missing", "Qty");
    EXPECT_EQ(Bytes(), "; keep\r\n[Settings]\r\nQty=20\r\n\r\n[Other]\r\n4DigitYear=2\r\n");
}

// Unlike WriteString, DeleteKey swallows the failure. It is tried with no file, which it must not
// create, with a read-only file, which stays as it was, and with a missing folder.
TEST_F(ProfileFileTest, DeleteKeyNeverReportsAnError) {
    ProfileFile(Path()).DeleteKey("Settings", "Qty");
    EXPECT_FALSE(QFileInfo::exists(Path()));

    const QByteArray before = "[Settings]\nQty=20\n";
    Put(before);
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::ReadOwner));
    EXPECT_NO_THROW(ProfileFile(Path()).DeleteKey("Settings", "Qty"));
    EXPECT_EQ(Bytes(), before);
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_NO_THROW(ProfileFile(Folder() + "/missing/horalog.INI").DeleteKey("Settings", "Qty"));
}

TEST_F(ProfileFileTest, BinaryGarbageIsKeptAndDoesNotConfuse) {
    // Since 37 is odd, the product runs through the 256 byte values in mixed order, NUL, CR, LF,
    // brackets and equals signs among them. Adding i / 251 shifts the pattern so that it does not
    // repeat every 256 bytes. The first bytes are 0 and 37, which is no byte order mark.
    QByteArray garbage;
    for (int i = 0; i < 200000; ++i)
        garbage += char((i * 37 + i / 251) % 256);
    Put(garbage);
    ProfileFile file(Path());
    EXPECT_EQ(file.ReadString("Horalog", "Key", "default"), "default");
    file.WriteString("Horalog", "Key", "v");
    // Only the start is compared, because the line ends chosen for the new section depend on the
    // garbage before it. The reads below check the section itself.
    EXPECT_TRUE(Bytes().startsWith(garbage));
    EXPECT_EQ(file.ReadString("Horalog", "Key", "default"), "v");
    file.DeleteKey("Horalog", "Key");
    EXPECT_EQ(file.ReadString("Horalog", "Key", "default"), "default");
}

// The limit belongs to reading: the file gets the full 5000 letters, and only the answer is cut.
// The letters run through the alphabet, so a piece taken from the wrong place would usually
// differ.
TEST_F(ProfileFileTest, VeryLongValueIsStoredWholeAndReadCut) {
    QString value;
    for (int i = 0; i < 5000; ++i)
        value += QChar(u'a' + i % 26);
    ProfileFile file(Path());
    file.WriteString("S", "K", value);
    EXPECT_EQ(Bytes(), "[S]\nK=" + value.toUtf8() + "\n");
    EXPECT_EQ(file.ReadString("S", "K", ""), value.left(kMaxProfileValueLength));
}

// The same file in UTF-8 and, as a Windows editor saves "Unicode", in UTF-16.
const QString kUnicodeBefore = QStringLiteral("; Einstellungen\r\n"
                                              "[Settings]\r\n"
                                              "Qty=20\r\n"
                                              "InFront=\"caf\u00E9 \u2713 \U0001F600 \"\r\n");
// What the three writes of the next test make of kUnicodeBefore: Qty changed in place, New after
// the last key of [Settings], and [FormatTab] at the end behind a blank line. The InFront line is
// the same in both.
const QString kUnicodeAfter = QStringLiteral("; Einstellungen\r\n"
                                             "[Settings]\r\n"
                                             "Qty=21\r\n"
                                             "InFront=\"caf\u00E9 \u2713 \U0001F600 \"\r\n"
                                             "New=\u00FC\r\n"
                                             "\r\n"
                                             "[FormatTab]\r\n"
                                             "After=\")\"\r\n");

// Runs four times, for both byte orders, each with single writes and with a batch; the bytes must
// come out the same either way, byte order mark included.
TEST_F(ProfileFileTest, Utf16FilesAreReadAndWrittenInTheirOwnEncoding) {
    for (const QSysInfo::Endian order : {QSysInfo::LittleEndian, QSysInfo::BigEndian}) {
        for (const bool batch : {false, true}) {
            SCOPED_TRACE(std::string(order == QSysInfo::LittleEndian ? "LE" : "BE") + (batch ? " batch" : ""));
            Put(Utf16WithBom(kUnicodeBefore, order));
            ProfileFile file(Path());
            EXPECT_EQ(file.ReadString("settings", "QTY", ""), QStringLiteral("20"));
            EXPECT_EQ(file.ReadString("Settings", "InFront", ""), QStringLiteral("caf\u00E9 \u2713 \U0001F600 "));
            if (batch)
                file.BeginBatch();
            file.WriteString("Settings", "Qty", "21");
            file.WriteString("Settings", "New", QStringLiteral("\u00FC"));
            file.WriteString("FormatTab", "After", "\")\"");
            // Also called when no batch was begun. It must then do nothing, since the three writes
            // are already stored.
            file.CommitBatch();
            EXPECT_EQ(Bytes(), Utf16WithBom(kUnicodeAfter, order));
            // A new object has to take the value from the disk, not from something the first one
            // still holds.
            EXPECT_EQ(ProfileFile(Path()).ReadString("Settings", "New", ""), QStringLiteral("\u00FC"));
            // Writing what the file holds leaves it alone.
            file.WriteString("Settings", "Qty", "21");
            EXPECT_EQ(Bytes(), Utf16WithBom(kUnicodeAfter, order));
        }
    }
}

// Decoding the file to text and encoding it again would not do: a lone surrogate has no UTF-8 form
// and would be replaced, and the odd last byte is only half a UTF-16 unit. Both must survive a
// change to another line.
TEST_F(ProfileFileTest, Utf16FileKeepsWhatIsNotText) {
    // A surrogate without its partner in a comment, and an odd last byte.
    const QString text = QStringLiteral("; x") + QChar(0xD800) + QStringLiteral("y\n[S]\nK=1\n");
    for (const QSysInfo::Endian order : {QSysInfo::LittleEndian, QSysInfo::BigEndian}) {
        Put(Utf16WithBom(text, order) + '\x7F');
        ProfileFile file(Path());
        file.WriteString("S", "K", "2");
        QString expected = text;
        expected.replace(QStringLiteral("K=1"), QStringLiteral("K=2"));
        EXPECT_EQ(Bytes(), Utf16WithBom(expected, order) + '\x7F');
    }
}

// Names that lead somewhere a settings file cannot be: read as no file, never written, and
// never read byte by byte (a FIFO would block for ever, a device never end).
TEST_F(ProfileFileTest, SpecialFilesAreNeitherReadNorWritten) {
    int number = 0;
    for (const SpecialFile &c : SpecialFiles(kMaxProfileFileSize)) {
        SCOPED_TRACE(c.name);
        // Each case gets a numbered folder of its own, so that the file can have the same name
        // each time without meeting the one made before.
        ASSERT_TRUE(QDir(Folder()).mkdir(QString::number(++number)));
        const QString path = Folder() + QStringLiteral("/%1/horalog.INI").arg(number);
        ASSERT_TRUE(c.make(path));
        const QString before = Describe(path);
        FifoReleaser releaser(path);
        // Taken after Describe, so that what it may read is not counted against the ProfileFile
        // calls below.
        const qint64 bytesRead = BytesReadSoFar();
        {
            ProfileFile file(path);
            for (const char *key : {"Qty", "MinBetween", "MaxBetween", "InFront", "StartDate"})
                EXPECT_FALSE(file.ReadValue("Settings", key).has_value()) << key;
            try {
                file.WriteString("Settings", "Qty", "20");
                ADD_FAILURE() << "written";
            } catch (const FileError &e) {
                EXPECT_EQ(e.message(), "Unable to write to " + path);
            }
            // Here the batch fails at its start. For a file that can be read but not written,
            // BeginBatch succeeds and the error comes at the commit.
            EXPECT_THROW(file.BeginBatch(), FileError);
            EXPECT_NO_THROW(file.DeleteKey("Settings", "Qty"));
        }
        // Leaves some room for small reads that have nothing to do with the file's content, but
        // far too little for reading an endless device.
        EXPECT_LT(BytesReadSoFar() - bytesRead, 64 * 1024);
        EXPECT_EQ(releaser.released(), 0);
        EXPECT_EQ(Describe(path), before);
    }
}

// Every key of a load comes from one reading of the file, however large it is.
TEST_F(ProfileFileTest, FileIsReadOnceForAllItsKeys) {
    QByteArray bytes = "[Foreign]\n";
    const QByteArray filler = "Line=" + QByteArray(1000, 'x') + "\n";
    while (bytes.size() < 8 * 1024 * 1024)
        bytes += filler;
    bytes += "[Settings]\n";
    for (int i = 0; i < 50; ++i)
        bytes += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i * 7) + "\n";
    Put(bytes);
    // Taken before the object is built, so the reading is counted whether the constructor or the
    // first lookup does it.
    const qint64 bytesRead = BytesReadSoFar();
    const ProfileFile file(Path());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(file.ReadString("Settings", QStringLiteral("Key%1").arg(i), ""), QString::number(i * 7));
    EXPECT_EQ(file.ReadString("Settings", "Missing", "default"), QStringLiteral("default"));
    EXPECT_LT(BytesReadSoFar() - bytesRead, bytes.size() + 64 * 1024);
}

// A full disk: the new content cannot be written out whole. The file stays as it was,
// and no temporary file is left beside it. A child process whose files cannot grow past a
// few bytes sees the write fail (EFBIG) on the same path a full disk takes (ENOSPC).
TEST_F(ProfileFileTest, FailedWriteLeavesTheFileAsItWasAndNoTemporaryFile) {
    QByteArray settings = "; kept by hand\n[Settings]\nQty=20\nMinBetween=30\n\n[Foreign]\n";
    for (int i = 0; i < 30; ++i)
        settings += "Remark" + QByteArray::number(i) + "=keep me, all of me\n";
    QByteArray large = settings;
    while (large.size() < 40000) // more than the write buffer: written out at once
        large += "Padding=" + QByteArray(100, 'p') + "\n";
    struct Case {
        const char *name;
        QByteArray before;
        // The number of bytes up to which files may grow in the child. The settings text has 888
        // bytes, so a room of 100 stops the write partway, and 4096 stops the 6000-byte piece
        // after its first page.
        qint64 room;
        bool batch;
    };
    const Case cases[] = {
        {"no room", settings, 0, false},
        {"no room, batch", settings, 0, true},
        {"room for a part", settings, 100, true},
        {"room for a page of a larger file", large.left(6000), 4096, true},
        {"room for a page of a file past the write buffer", large, 4096, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.before);
        // The child reports by number, because neither an exception nor a gtest failure raised
        // there would reach the parent. Without a batch WriteString itself has to throw; with one,
        // CommitBatch does. A result of 3 stands for an exception of another type.
        const int outcome = RunWithFileSizeLimit(c.room, [&] {
            try {
                ProfileFile file(Path());
                if (c.batch)
                    file.BeginBatch();
                file.WriteString("Settings", "Qty", "21");
                file.CommitBatch();
                return 1;
            } catch (const FileError &e) {
                return e.message() == "Unable to write to " + Path() ? 0 : 2;
            } catch (...) {
                return 3;
            }
        });
        EXPECT_EQ(outcome, 0) << "0: refused as it should be, 1: reported as written, 2: other message";
        EXPECT_EQ(Bytes(), c.before);
        // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
        // would also be found.
        EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("horalog.INI")});
    }
}

// A write that would take the file past the size limit is refused, so that the next start
// can still read it.
TEST_F(ProfileFileTest, WriteBeyondTheSizeLimitIsRefused) {
    Put("[S]\nK=1\n");
    ProfileFile file(Path(), 12);
    file.WriteString("S", "K", "12345"); // 12 bytes, the limit
    EXPECT_EQ(Bytes(), "[S]\nK=12345\n");
    EXPECT_THROW(file.WriteString("S", "K", "123456"), FileError);
    file.BeginBatch();
    file.WriteString("S", "K", "1");
    file.WriteString("S", "J", "12"); // 13 bytes
    EXPECT_THROW(file.CommitBatch(), FileError);
    EXPECT_EQ(Bytes(), "[S]\nK=12345\n");
    Put("[S]\nK=123456\n");
    // The same limit holds for reading: at 13 bytes the file counts as absent under a limit of 12
    // and is read under one of 13.
    EXPECT_FALSE(ProfileFile(Path(), 12).ReadValue("S", "K").has_value());
    EXPECT_EQ(ProfileFile(Path(), 13).ReadString("S", "K", ""), QStringLiteral("123456"));
}

// The key stands in the first bytes, yet the file is refused as a whole. The write must throw too:
// treating the unread file as empty would replace it with a single new key.
TEST_F(ProfileFileTest, OversizedFileIsNeitherReadNorReplaced) {
    Put("[S]\nK=1\n");
    {
        QFile file(Path());
        ASSERT_TRUE(file.resize(kMaxProfileFileSize + 1)); // sparse: zeros after the key
    }
    ProfileFile file(Path());
    EXPECT_EQ(file.ReadString("S", "K", "default"), "default");
    EXPECT_THROW(file.WriteString("S", "K", "2"), FileError);
    EXPECT_EQ(QFileInfo(Path()).size(), kMaxProfileFileSize + 1);
    EXPECT_TRUE(Bytes().startsWith("[S]\nK=1\n"));
}

} // namespace

namespace {

// Between BeginBatch and CommitBatch the changes, deletions included, live in the object only. Its
// own reads see them, while the file keeps its old bytes until the commit stores them together.
TEST_F(ProfileFileTest, BatchStoresEveryChangeAtOnce) {
    const QByteArray foreign = "; mine\r\n[Settings]\r\nQty=20\r\nOld=1\r\n";
    Put(foreign);
    ProfileFile file(Path());
    file.BeginBatch();
    file.WriteString("Settings", "Qty", "7");
    file.WriteString("FormatTab", "After", "\")\"");
    file.DeleteKey("Settings", "Old");
    EXPECT_EQ(file.ReadString("Settings", "Qty", "none"), QStringLiteral("7")); // reads see the batch
    EXPECT_EQ(Bytes(), foreign);                                                // nothing stored before the commit
    file.CommitBatch();
    EXPECT_EQ(Bytes(), QByteArray("; mine\r\n[Settings]\r\nQty=7\r\n\r\n[FormatTab]\r\nAfter=\")\"\r\n"));
    // After the commit every call goes to the file again.
    file.WriteString("Settings", "Qty", "8");
    EXPECT_EQ(ProfileFile(Path()).ReadString("Settings", "Qty", "none"), QStringLiteral("8"));
}

// Within a batch WriteString does not report that the file is read-only; CommitBatch does, and
// then neither of the two changes is stored. The first batch writes the value already there, so
// its commit has nothing to store and does not throw.
TEST_F(ProfileFileTest, BatchOnAReadOnlyFileFailsWholeAtTheCommit) {
    const QByteArray before = "[Settings]\nQty=20\n";
    Put(before);
    QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ProfileFile file(Path());
    file.BeginBatch();
    file.WriteString("Settings", "Qty", "20"); // unchanged: a batch that changes nothing stores nothing
    EXPECT_NO_THROW(file.CommitBatch());
    file.BeginBatch();
    file.WriteString("Settings", "Qty", "21");
    file.WriteString("Settings", "Other", "1");
    try {
        file.CommitBatch();
        FAIL() << "a read-only file took the batch";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + Path());
    }
    EXPECT_EQ(Bytes(), before);
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
}

// Deleting from a missing file changes nothing, so the commit must not leave an empty file behind.
// The same object can then begin a second batch, and that one creates the file.
TEST_F(ProfileFileTest, BatchCreatesTheFileOnlyWhenItHoldsSomething) {
    ProfileFile file(Path());
    file.BeginBatch();
    file.DeleteKey("Settings", "Qty");
    file.CommitBatch();
    EXPECT_FALSE(QFile::exists(Path()));
    file.BeginBatch();
    file.WriteString("Settings", "Qty", "3");
    file.CommitBatch();
    EXPECT_EQ(Bytes(), QByteArray("[Settings]\nQty=3\n"));
}

} // namespace
