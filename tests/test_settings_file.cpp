// SPDX-License-Identifier: Apache-2.0
// The settings table and the settings file's reading and writing rules, on plain values and
// a settings file in a scratch folder.
#include "EngineSeams.h"
#include "HostileFiles.h"
#include "ScratchIniTest.h"
#include "Stamps.h"
#include "engine/program/Errors.h"
#include "engine/format/FormatChoices.h"
#include "engine/settings/SettingsFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace horalog;
using namespace horalog::test;
using O = FormatOption;

namespace {

// Checks how settings travel between the settings table, a settings file in a scratch folder and
// the value the program holds. The table tests compare rows and defaults directly; the loading
// tests put raw bytes at the path, call Load and compare the value with the table's defaults; the
// saving tests write through a ProfileFile of their own and then compare the exact bytes or load
// them again. The hostile inputs form one parameterized table, where each row brings its own check
// and a shared test body adds the bounds that hold for every row.
class SettingsFileTest : public ScratchIniTest {
protected:
    // Opens a new ProfileFile on each call, so a test that has just saved through its own object
    // reads back from the path and not from that object.
    LoadedSettings Load() const { return LoadSettingsFile(ProfileFile(Path())); }
};

TEST(SettingsTable, RowsAreUniqueAndTheOptionRowsFollowTheOptions) {
    // Section and key together must be unique, so the same key name may appear in two sections.
    std::set<std::string> keys;
    int option = 0;
    for (const Setting &s : kSettings) {
        // The second member of what insert returns is false for a duplicate, and the key is
        // printed so that the failing row can be found.
        EXPECT_TRUE(keys.insert(std::string(s.section) + "/" + std::string(s.key)).second) << s.key;
        if (const auto *f = std::get_if<OptionField>(&s.field)) {
            // The counter advances only on option rows, so rows of other kinds may stand around
            // them, but the options themselves must come in index order without a gap.
            EXPECT_EQ(IndexOf(f->option), option++) << s.key;
            EXPECT_TRUE(s.section == (IsDateOption(f->option) ? kSectionDate : kSectionTime)) << s.key;
        }
    }
    // With the in-order check above, reaching the full count proves that each option has exactly
    // one row.
    EXPECT_EQ(option, kFormatOptionCount);
    // These four checks use fixed row numbers, so a row inserted ahead of one of them moves it.
    // Rows 0, 3 and 9 are ClearListWhenGenerating, StartDate and Qty, as the first-save test below
    // lists them.
    EXPECT_EQ(TypeOf(kSettings[0]), SettingType::Boolean);
    EXPECT_EQ(TypeOf(kSettings[3]), SettingType::Date);
    EXPECT_EQ(TypeOf(kSettings[9]), SettingType::Integer);
    EXPECT_EQ(TypeOf(kSettings[50]), SettingType::Text);
}

// The designed state of a first run.
TEST(SettingsTable, DesignedDefaults) {
    const SettingsValue &v = DefaultSettings();
    EXPECT_EQ(v.startDate, Day(2050, 1, 1));
    EXPECT_FALSE(v.clearListWhenGenerating);
    EXPECT_TRUE(v.keepFinalTimeStamp);
    EXPECT_TRUE(v.saveSettingsOnExit);
    EXPECT_TRUE(v.generator.validateHourRange);
    // The start hour is larger than the end hour by design, so the two must not be put in
    // ascending order.
    EXPECT_EQ(v.generator.validStartHour, 22);
    EXPECT_EQ(v.generator.validEndHour, 4);
    EXPECT_EQ(v.generator.minBetween, 30);
    EXPECT_EQ(v.generator.maxBetween, 120);
    EXPECT_EQ(v.quantity, 20);
    const StampFormat format = StampFormatOf(v.format);
    EXPECT_EQ(format.datePattern.Text(), QStringLiteral(R"(mm"-"dd"-"yy)"));
    EXPECT_EQ(format.timePattern.Text(), QStringLiteral("hh:nn:ss"));
    // 0.6667 of a day is 57602.88 seconds, that is 16:00:02.88; the line shows 16:00:02, so the
    // fraction is cut and not rounded. The time stands first because the default first element is
    // the time.
    EXPECT_EQ(format.Line(Day(2057, 8, 9) + 0.6667), QStringLiteral(">>>>>[comment]<<<<< - name (16:00:02/08-09-57)"));
    EXPECT_EQ(FieldOf<PositionField>(&SettingsValue::quantity).maximum, 100);
    // 1440 minutes is one whole day.
    EXPECT_EQ(FieldOf<PositionField>(&GeneratorInputs::maxBetween).maximum, 1440);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(FieldOf<DateField>(&SettingsValue::startDate).minimum, (Date{1900, 1, 1}));
}

// A missing file is no error: no start date error is set, and the value equals the defaults in
// full.
TEST_F(SettingsFileTest, NoFileGivesTheDesignedDefaults) {
    const LoadedSettings loaded = Load();
    EXPECT_EQ(loaded.value, DefaultSettings());
    EXPECT_FALSE(loaded.startDateError);
    EXPECT_FALSE(QFile::exists(Path())); // loading writes nothing
}

struct HostileCase {
    const char *name;
    // A byte array made from a plain literal ends at the first NUL, so the BinaryGarbage row adds
    // its NUL bytes as separate one-byte arrays.
    QByteArray content;
    // Looks only at what the row is about; the bounds common to all rows are checked in the test
    // body.
    std::function<void(const SettingsValue &)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostileCase; without it a failure would print the struct's raw bytes.
void PrintTo(const HostileCase &c, std::ostream *os) { *os << c.name; }

// The fixture already is a test class, so only the parameter interface is added, which brings
// GetParam.
class HostileFiles : public SettingsFileTest, public ::testing::WithParamInterface<HostileCase> {};

// Which components a position holds, e.g. "Day Month+Year none".
std::string Order(const FormatChoices &c) {
    std::string order;
    // Relies on the options standing in the order Day, Month, Year for the first position, then
    // the same for the second and third. Position 1 with k = 1 is offset 4 from Day1, the second
    // position's month.
    for (int position = 0; position < 3; ++position) {
        std::string held;
        for (int k = 0; k < 3; ++k)
            if (c.IsChecked(Following(O::Day1, 3 * position + k)))
                held += (held.empty() ? "" : "+") + std::string(k == 0 ? "Day" : k == 1 ? "Month" : "Year");
        // An empty position is spelled out as "none" and several components are joined with "+",
        // so a broken state shows up in the comparison instead of looking like a valid one.
        order += (position ? " " : "") + (held.empty() ? std::string("none") : held);
    }
    return order;
}

TEST_P(HostileFiles, LoadWhatIsReadableAndNeverFail) {
    Put(GetParam().content);
    const LoadedSettings loaded = Load();
    // No row holds an unreadable date: the year 1800 is readable and is brought to the first
    // allowed date without an error.
    EXPECT_FALSE(loaded.startDateError);
    GetParam().check(loaded.value);
    // Whatever was loaded, the positions are within their bounds and the gaps in order.
    const SettingsValue &v = loaded.value;
    // With this order, a lower bound on the minimum and an upper bound on the maximum are enough
    // to bound both gaps.
    EXPECT_LE(v.generator.minBetween, v.generator.maxBetween);
    EXPECT_GE(v.generator.minBetween, 0);
    EXPECT_LE(v.generator.maxBetween, 1440);
    EXPECT_GE(v.quantity, 1);
    EXPECT_LE(v.quantity, 100);
    EXPECT_LE(v.generator.validStartHour, 23);
    EXPECT_GE(v.generator.validEndHour, 0);
}

// The row's name becomes the test's name suffix, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileFiles,
    ::testing::Values(
        HostileCase{"HexDollarIsTrue", "[Settings]\nClearListWhenGenerating=$1\n",
                    [](const SettingsValue &v) { EXPECT_TRUE(v.clearListWhenGenerating); }},
        HostileCase{"HexZeroXIsTrue", "[Settings]\nClearListWhenGenerating=0x1\n",
                    [](const SettingsValue &v) { EXPECT_TRUE(v.clearListWhenGenerating); }},
        HostileCase{"YesTakesTheDefault", "[Settings]\nKeepFinalTimeStamp=yes\nClearListWhenGenerating=yes\n",
                    [](const SettingsValue &v) {
                        // The two keys have opposite defaults, so reading "yes" as either true or
                        // false for both would fail one of the checks.
                        EXPECT_TRUE(v.keepFinalTimeStamp);
                        EXPECT_FALSE(v.clearListWhenGenerating);
                    }},
        HostileCase{"TrailingBlankTakesTheDefault", "[Settings]\nQty=7 \nMaxBetween=200\n",
                    [](const SettingsValue &v) {
                        // The blank after the 7 makes the whole number unreadable, hence 20 and
                        // not 7; the valid key after it still loads.
                        EXPECT_EQ(v.quantity, 20);
                        EXPECT_EQ(v.generator.maxBetween, 200);
                    }},
        HostileCase{"OverflowTakesTheDefault", "[Settings]\nQty=99999999999\n",
                    [](const SettingsValue &v) { EXPECT_EQ(v.quantity, 20); }},
        // 70000 keeps its low 16 bits, 4464, which the bound then brings to 100.
        HostileCase{"SixteenBitsThenTheBound", "[Settings]\nQty=70000\nValidStartHour=65541\n",
                    [](const SettingsValue &v) {
                        EXPECT_EQ(v.quantity, 100);
                        // 65541 - 65536 = 5, which is already a valid hour, so the bound leaves it
                        // alone.
                        EXPECT_EQ(v.generator.validStartHour, 5);
                    }},
        HostileCase{"MinimumAboveMaximumIsBroughtDown", "[Settings]\nMinBetween=300\nMaxBetween=200\n",
                    [](const SettingsValue &v) {
                        // The maximum stays as read and the minimum, 300, gives way to it.
                        EXPECT_EQ(v.generator.maxBetween, 200);
                        EXPECT_EQ(v.generator.minBetween, 200);
                    }},
        // Above the minimum spinner's own bound of 100, within the maximum: kept.
        HostileCase{"MinimumUpToTheMaximum", "[Settings]\nMinBetween=450\nMaxBetween=900\n",
                    [](const SettingsValue &v) {
                        EXPECT_EQ(v.generator.minBetween, 450);
                        EXPECT_EQ(v.generator.maxBetween, 900);
                    }},
        HostileCase{"NegativeGapsAreBounded", "[Settings]\nMinBetween=-5\nMaxBetween=-1\n",
                    [](const SettingsValue &v) {
                        // Both are raised to 0, the lower bound, so the order between them holds
                        // as well.
                        EXPECT_EQ(v.generator.minBetween, 0);
                        EXPECT_EQ(v.generator.maxBetween, 0);
                    }},
        // The date picker offers 1900 to 9999; the parser reads any year from 1.
        HostileCase{"StartDateBeforeTheFirstPickableDate", "[Settings]\nStartDate=01/01/1800\n",
                    [](const SettingsValue &v) { EXPECT_EQ(v.startDate, Day(1900, 1, 1)); }},
        HostileCase{"FirstElementSevenIsNeither", "[FormatTab]\nFirstElement=7\n",
                    [](const SettingsValue &v) {
                        // 7 is brought down to 2, a value that selects neither date nor time, so
                        // nothing is written before the "/" in the line.
                        EXPECT_EQ(v.format.line.firstElement, 2);
                        EXPECT_EQ(StampFormatOf(v.format).Line(ExampleStamp()),
                                  QStringLiteral(">>>>>[comment]<<<<< - name (/08-09-57)"));
                    }},
        HostileCase{"FirstElementMinusThreeIsNoSelection", "[FormatTab]\nFirstElement=-3\n",
                    [](const SettingsValue &v) {
                        // -3 is raised to -1, the other end of the range; the line comes out as it
                        // does for 2.
                        EXPECT_EQ(v.format.line.firstElement, -1);
                        EXPECT_EQ(StampFormatOf(v.format).Line(ExampleStamp()),
                                  QStringLiteral(">>>>>[comment]<<<<< - name (/08-09-57)"));
                    }},
        HostileCase{"NoDayOfWeekOptionGivesTheLongPrefix",
                    "[DateFormatTab]\nDOWNotUsed=0\nDOWAbbreviated=0\nDOWFull=0\n",
                    [](const SettingsValue &v) {
                        EXPECT_TRUE(StampFormatOf(v.format).datePattern.Text().startsWith(QStringLiteral("dddd, ")));
                        // The prefix comes from how the pattern is built: the loaded options stay
                        // unchecked and are not repaired.
                        EXPECT_FALSE(v.format.IsChecked(O::DOWNotUsed));
                        EXPECT_FALSE(v.format.IsChecked(O::DOWFull));
                    }},
        HostileCase{"TwoTrueKeysTheLaterWins", "[TimeFormatTab]\nTimeFormatAMPM=1\nTimeFormatMilitary=1\n",
                    [](const SettingsValue &v) {
                        // The time formats exclude one another, so two true keys still leave one
                        // checked. Its pattern has no colons, unlike the default hh:nn:ss.
                        EXPECT_TRUE(v.format.IsChecked(O::TimeFormatMilitary));
                        EXPECT_FALSE(v.format.IsChecked(O::TimeFormatAMPM));
                        EXPECT_FALSE(v.format.IsChecked(O::TimeFormat24Hour));
                        EXPECT_EQ(StampFormatOf(v.format).timePattern.Text(), QStringLiteral("hhnnss"));
                    }},
        // Each true key is a click on what is loaded so far: Day first moves the second Day on
        // to Month, and the Day that Day2 (true by default) clicks again is moved on once more,
        // until Month2 (false by default) leaves the second position empty.
        HostileCase{"ClicksFixTheOrderOfWhatIsLoadedSoFar", "[DateFormatTab]\nDay1=1\nMonth1=0\n",
                    [](const SettingsValue &v) {
                        EXPECT_EQ(Order(v.format), "Day none Year");
                        // The empty second position comes out as yy, which is why the year appears
                        // twice.
                        EXPECT_EQ(StampFormatOf(v.format).datePattern.Text(), QStringLiteral(R"(dd"-"yy"-"yy)"));
                    }},
        // Missing keys take their defaults, which click the designed options again.
        HostileCase{"AMissingKeyClicksItsDefault", "[DateFormatTab]\nDay1=1\n",
                    [](const SettingsValue &v) { EXPECT_EQ(Order(v.format), "Month Day Year"); }},
        HostileCase{"LongTextIsCut", "[FormatTab]\nInFront=\"" + QByteArray(5000, 'x') + "\"\n",
                    [](const SettingsValue &v) { EXPECT_EQ(v.format.line.inFront, QString(1023, u'x')); }},
        HostileCase{"CrLfFile", "[Settings]\r\nQty=9\r\n[FormatTab]\r\nAfter=\"]\"\r\n",
                    [](const SettingsValue &v) {
                        EXPECT_EQ(v.quantity, 9);
                        // The surrounding quotes are removed, and the CR before the line feed does
                        // not end up in the text.
                        EXPECT_EQ(v.format.line.after, QStringLiteral("]"));
                    }},
        // An old editor's lone CR, and CR LF that a converter turned into CR CR LF.
        HostileCase{"CrFile", "[Settings]\rQty=9\rStartDate=08/09/2057\r[FormatTab]\rAfter=\"]\"\r",
                    [](const SettingsValue &v) {
                        EXPECT_EQ(v.quantity, 9);
                        // The file's date is month first: 08/09/2057 is 9 August.
                        EXPECT_EQ(v.startDate, Day(2057, 8, 9));
                        EXPECT_EQ(v.format.line.after, QStringLiteral("]"));
                    }},
        HostileCase{"CrCrLfFile", "[Settings]\r\r\nQty=9\r\r\nStartDate=08/09/2057\r\r\n",
                    [](const SettingsValue &v) {
                        EXPECT_EQ(v.quantity, 9);
                        EXPECT_EQ(v.startDate, Day(2057, 8, 9));
                    }},
        HostileCase{"Utf16LeFile",
                    Utf16WithBom(QStringLiteral("[Settings]\r\nQty=9\r\n[FormatTab]\r\nAfter=\"\u00BB\"\r\n"),
                                 QSysInfo::LittleEndian),
                    [](const SettingsValue &v) {
                        EXPECT_EQ(v.quantity, 9);
                        // A character outside ASCII shows that the text is decoded, not just that
                        // the digits and key names survive.
                        EXPECT_EQ(v.format.line.after, QStringLiteral("\u00BB"));
                    }},
        HostileCase{
            "Utf16BeFile",
            Utf16WithBom(QStringLiteral("[Settings]\nQty=9\n[FormatTab]\nAfter=\"\u00BB\"\n"), QSysInfo::BigEndian),
            [](const SettingsValue &v) {
                EXPECT_EQ(v.quantity, 9);
                EXPECT_EQ(v.format.line.after, QStringLiteral("\u00BB"));
            }},
        HostileCase{"MissingSectionGivesDefaults", "[Nothing]\nQty=9\n",
                    [](const SettingsValue &v) { EXPECT_EQ(v, DefaultSettings()); }},
        HostileCase{"BinaryGarbage",
                    QByteArray(1, '\0') + "\xff[Settings" + QByteArray(1, '\0') + "]\n=\n\xfe\xfe==[[\nQty=\xff\n",
                    [](const SettingsValue &v) { EXPECT_EQ(v.quantity, 20); }}),
    [](const ::testing::TestParamInfo<HostileCase> &info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AnInvalidStartDateIsReportedAndEverythingElseLoads) {
    Put("[Settings]\nStartDate=13/45/2057\nQty=9\n[TimeFormatTab]\nTimeFormatMilitary=1\n");
    const LoadedSettings loaded = Load();
    // An assertion that stops the test, because the next line dereferences the error.
    ASSERT_TRUE(loaded.startDateError);
    EXPECT_EQ(loaded.startDateError->message(), QStringLiteral("'13/45/2057' is not a valid date"));
    // The default stands in for the date that could not be read.
    EXPECT_EQ(loaded.value.startDate, Day(2050, 1, 1));
    EXPECT_EQ(loaded.value.quantity, 9);
    // This key lies in a section after the bad date, so the error did not end the loading.
    EXPECT_EQ(StampFormatOf(loaded.value.format).timePattern.Text(), QStringLiteral("hhnnss"));
}

// The designed value, saved to no file yet: the four sections in order (a blank line before
// each new one), every key in table order, the texts quoted.
TEST_F(SettingsFileTest, AFirstSaveWritesEveryRowInOrder) {
    ProfileFile file(Path());
    SaveSettingsFile(file, DefaultSettings(), FormatSettings::UsEnglish());
    QByteArray expected = "[Settings]\nClearListWhenGenerating=0\nKeepFinalTimeStamp=1\nSaveSettingsOnExit=1\n"
                          "StartDate=01/01/2050\nValidateHourRange=1\nValidStartHour=22\nValidEndHour=4\n"
                          "MinBetween=30\nMaxBetween=120\nQty=20\n\n[DateFormatTab]\n";
    // The option lines are built from the table itself, so only their order and form are tested
    // here, not each default by hand.
    for (const Setting &s : kSettings) {
        // DOWFull is the last date option, so the header goes in just before the first time row.
        // From then on the text no longer ends with that line, so the header is added once.
        if (s.section == kSectionTime && expected.endsWith("DOWFull=0\n"))
            expected += "\n[TimeFormatTab]\n";
        // The key is passed with its length, since a string view need not end in a NUL.
        if (const auto *f = std::get_if<OptionField>(&s.field))
            expected += QByteArray(s.key.data(), qsizetype(s.key.size())) + (f->defaultValue ? "=1\n" : "=0\n");
    }
    expected +=
        "\n[FormatTab]\nInFront=\">>>>>[comment]<<<<< - name (\"\nFirstElement=0\nBetween=\"/\"\nLastElement=1\n"
        "After=\")\"\n";
    EXPECT_EQ(Bytes(), expected);
}

TEST_F(SettingsFileTest, SaveThenLoadGivesTheSameValue) {
    SettingsValue value = DefaultSettings();
    value.clearListWhenGenerating = true;
    value.keepFinalTimeStamp = false;
    value.startDate = Day(2057, 8, 9);
    value.generator.validateHourRange = false;
    value.generator.validStartHour = 8;
    value.generator.validEndHour = 17;
    // Above the minimum spinner's own bound of 100, so the round trip also shows that saving and
    // loading do not cut it.
    value.generator.minBetween = 450;
    value.generator.maxBetween = 900;
    value.quantity = 77;
    // Clicks are used instead of setting flags, so the options that exclude each other stay
    // consistent; loading clicks the true keys too, so it can reach the same state.
    for (FormatOption option : {O::Year1, O::Month3, O::Comma1, O::Space2, O::MonthFull, O::Day1Digit, O::Year4Digit,
                                O::DOWFull, O::Hours1Digit, O::SecondsNone, O::TimeFormatAMPM})
        ClickOption(value.format, option);
    // The texts are chosen to break careless quoting: leading and trailing blanks, inner quotes, a
    // lone blank and a lone quote. The last element, 2, is the value that selects neither date nor
    // time.
    value.format.line = {QStringLiteral("  \"quoted\" front "), QStringLiteral(" "), QStringLiteral("\""), 1, 2};
    ProfileFile file(Path());
    SaveSettingsFile(file, value);
    EXPECT_TRUE(Bytes().contains("StartDate=08/09/2057\n"));
    // Inner quotes are written as they are, without escaping, so the reader may strip only the
    // outermost pair.
    EXPECT_TRUE(Bytes().contains("InFront=\"  \"quoted\" front \"\n"));
    const LoadedSettings loaded = Load();
    EXPECT_FALSE(loaded.startDateError);
    EXPECT_EQ(loaded.value, value);
}

TEST_F(SettingsFileTest, SavingKeepsForeignContentAndDropsObsoleteKeys) {
    // Mixes a comment, a foreign section, an unknown key and obsolete keys, all with CR LF
    // endings.
    Put("; written by hand\r\n[Other]\r\nx=1\r\n\r\n[Settings]\r\nUnknown=keep me\r\n4DigitYear=1\r\nQty=5\r\n"
        "2DigitMonth=0\r\n[FormatTab]\r\nAddSRQuoteDecorations=1\r\n");
    ProfileFile file(Path());
    SaveSettingsFile(file, Load().value);
    const QByteArray saved = Bytes();
    // Qty keeps its place and its loaded value 5, and 4DigitYear disappears from between its
    // neighbours without leaving a blank line.
    EXPECT_TRUE(
        saved.startsWith("; written by hand\r\n[Other]\r\nx=1\r\n\r\n[Settings]\r\nUnknown=keep me\r\nQty=5\r\n"))
        << saved.toStdString();
    EXPECT_FALSE(saved.contains("4DigitYear"));
    EXPECT_FALSE(saved.contains("2DigitMonth"));
    EXPECT_TRUE(saved.contains("AddSRQuoteDecorations=1")); // only the Settings section's are obsolete
    // Equal counts mean that no line feed stands without a CR: the lines added by the save take on
    // the file's own ending.
    EXPECT_EQ(saved.count("\n"), saved.count("\r\n"));
}

TEST_F(SettingsFileTest, AReadOnlyFileRefusesTheSaveWhole) {
    Put("[Settings]\nQty=9\n");
    QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ProfileFile file(Path());
    try {
        // The defaults hold a quantity of 20, so even a partial write would change the Qty=9 in
        // the file.
        SaveSettingsFile(file, DefaultSettings());
        // Records the failure without leaving the test, so the bytes are still compared below.
        ADD_FAILURE() << "no FileError";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + Path());
    }
    // The refusal must come before anything is changed, so the file is compared byte for byte.
    EXPECT_EQ(Bytes(), "[Settings]\nQty=9\n");
}

} // namespace
