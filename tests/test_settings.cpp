// SPDX-License-Identifier: Apache-2.0
// Settings loaded at start-up and saved on request and on exit, through the real windows
// and a settings file in a scratch folder.
#include "HostileFiles.h"
#include "ProgramFolder.h"
#include "ScratchFiles.h"
#include "TestSeams.h"
#include "engine/time/DateTime.h"
#include "engine/format/FormatChoices.h"
#include "engine/format/FormatSettings.h"
#include "engine/settings/ProfileFile.h"
#include "engine/io/ProgramPaths.h"
#include "engine/settings/SettingsFile.h"
#include "uDlgFormatting.h"
#include "WindowControls.h"
#include "uHoralog.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace horalog;
using namespace horalog::test;

namespace {

// Gives a test its own program folder and recorder of message boxes. A test plays one run of the
// program by calling Start(), and the next run by resetting the windows and calling Start() again,
// so the settings file is what carries values across.
class Settings : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with an empty
    // iniPath or a folder that could not be made.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        iniPath = SettingsFilePath();
    }
    // Closes down the windows while the recorder and the folder still exist. Resetting an empty
    // pointer does nothing, so a test may already have done it.
    void TearDown() override { windows.reset(); }

    // To have the content loaded, call this before Start(), because the windows read the file as
    // they are created.
    void WriteIni(const QByteArray &content) const { PutFile(iniPath, content); }
    QByteArray ReadIni() const { return FileBytes(iniPath); }
    // The fixture keeps ownership; the returned pointer is dead after the next reset. Tests reset
    // before a second Start(), because the assignment builds the new windows first and destroys
    // the old ones afterwards, and both sets would exist for a moment.
    THoralog *Start() {
        windows = CreateHoralogWindows();
        return windows.get();
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the windows
    // and the recorder even without TearDown().
    ProgramFolder folder;
    QString iniPath;
    SeamRecorder seams;
    std::unique_ptr<THoralog> windows;
};

TEST_F(Settings, FirstRunShowsTheDesignedDefaults) {
    THoralog *w = Start();
    EXPECT_TRUE(seams.messages.isEmpty());
    // Compares the windows with the engine's defaults as a whole. The literal values below pin the
    // defaults themselves, so a changed default is noticed although both sides here would still
    // agree.
    EXPECT_EQ(w->SettingsFromControls(), DefaultSettings());
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2050, 1, 1));
    EXPECT_EQ(w->CurrentStamp, static_cast<double>(*EncodeDate(2050, 1, 1)));
    EXPECT_EQ(Ui(w).udMinBetween->value(), 30);
    EXPECT_EQ(Ui(w).udMaxBetween->value(), 120);
    // The separators are quoted in the pattern and so come out literally: 9 August 2057 gives
    // 08-09-57 in the example line below.
    EXPECT_EQ(DlgFormatting->DatePattern().Text(), QStringLiteral("mm\"-\"dd\"-\"yy"));
    EXPECT_EQ(DlgFormatting->TimePattern().Text(), QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(DlgFormatting->lExample->text(),
              QStringLiteral("Example: >>>>>[comment]<<<<< - name (16:00:02/08-09-57)"));
    EXPECT_FALSE(QFile::exists(iniPath)); // loading writes nothing
}

TEST_F(Settings, SaveThenLoadRoundTripsEveryChoice) {
    {
        THoralog *w = Start();
        Menu(w).Clearlistwhengenerating1->setChecked(true);
        Menu(w).Keepfinaltimestamp1->setChecked(false);
        Ui(w).dtStartDate->setDate(QDate(2057, 8, 9));
        Ui(w).cbValidStart->setChecked(false);
        Ui(w).udValidStart->setValue(8);
        Ui(w).udValidEnd->setValue(17);
        // The maximum is set before the minimum because the minimum's upper bound follows it. With
        // the default 120 still in force, the 450 set next would be cut down to 120.
        Ui(w).udMaxBetween->setValue(900);
        Ui(w).udMinBetween->setValue(450); // above the spinner's initial 100, below the maximum
        Ui(w).udQty->setValue(77);
        // Together these options must give the two patterns checked after the restart. The day's
        // position is not among them, yet the day ends up between the year, put first, and the
        // month, put third.
        for (const char *name : {"rbYear1", "rbMonth3", "rbComma1", "rbSpace2", "rbMonthFull", "rbDay1Digit",
                                 "rbYear4Digit", "rbDOWFull", "rbHours1Digit", "rbSecondsNone", "rbTimeFormatAMPM"})
            DlgFormatting->CheckOption(OptionNamed(*DlgFormatting, name));
        // Leading and trailing blanks, inner quotes, a single blank and a lone quote are values
        // that a reader trimming blanks or stripping quotes too eagerly would damage.
        DlgFormatting->eInFront->setText(QStringLiteral("  \"quoted\" front "));
        DlgFormatting->eBetween->setText(QStringLiteral(" "));
        DlgFormatting->eAfter->setText(QStringLiteral("\""));
        DlgFormatting->rgFirstElement->SetItemIndex(1);
        DlgFormatting->rgLastElement->SetItemIndex(2);
        Menu(w).Savesettings1->trigger();
        ASSERT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
        // Destroys the windows so that the second start can take its values from the file alone.
        windows.reset();
    }
    const QByteArray saved = ReadIni();
    // Four sections in their order, nothing of the obsolete keys.
    const qsizetype settings = saved.indexOf("[Settings]"), date = saved.indexOf("[DateFormatTab]"),
                    time = saved.indexOf("[TimeFormatTab]"), format = saved.indexOf("[FormatTab]");
    // A missing section has index -1 and breaks the chain, so this proves presence as well as
    // order. Index 0 also means that nothing, not even a byte order mark, precedes the first
    // section.
    EXPECT_TRUE(settings == 0 && settings < date && date < time && time < format) << saved.toStdString();
    EXPECT_FALSE(saved.contains("4DigitYear"));
    EXPECT_TRUE(saved.contains("StartDate=08/09/2057"));
    // The text gets one outer pair of quotes and its inner quotes are not doubled. The outer pair
    // is what protects the two leading blanks and the trailing one.
    EXPECT_TRUE(saved.contains("InFront=\"  \"quoted\" front \""));

    THoralog *w = Start();
    EXPECT_TRUE(seams.messages.isEmpty());
    EXPECT_TRUE(Menu(w).Clearlistwhengenerating1->isChecked());
    EXPECT_FALSE(Menu(w).Keepfinaltimestamp1->isChecked());
    EXPECT_TRUE(Menu(w).Savesettingsonexit1->isChecked());
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2057, 8, 9));
    EXPECT_FALSE(Ui(w).cbValidStart->isChecked());
    // The end hour is disabled along with the unchecked option, but its value 17 must still be
    // loaded, as checked below.
    EXPECT_FALSE(Ui(w).udValidEnd->isEnabled());
    EXPECT_EQ(Ui(w).udValidStart->value(), 8);
    EXPECT_EQ(Ui(w).udValidEnd->value(), 17);
    EXPECT_EQ(Ui(w).udMinBetween->value(), 450);
    EXPECT_EQ(Ui(w).udMaxBetween->value(), 900);
    EXPECT_EQ(Ui(w).udQty->value(), 77);
    EXPECT_EQ(DlgFormatting->DatePattern().Text(), QStringLiteral("dddd, yyyy\", \"d mmmm"));
    EXPECT_EQ(DlgFormatting->TimePattern().Text(), QStringLiteral("h:nn ampm"));
    EXPECT_EQ(DlgFormatting->eInFront->text(), QStringLiteral("  \"quoted\" front "));
    EXPECT_EQ(DlgFormatting->eBetween->text(), QStringLiteral(" "));
    EXPECT_EQ(DlgFormatting->eAfter->text(), QStringLiteral("\""));
    EXPECT_EQ(DlgFormatting->rgFirstElement->ItemIndex(), 1);
    EXPECT_EQ(DlgFormatting->rgLastElement->ItemIndex(), 2);
    EXPECT_EQ(w->CurrentStamp, static_cast<double>(*EncodeDate(2057, 8, 9)));
}

TEST_F(Settings, SavingKeepsForeignContentAndDropsObsoleteKeys) {
    // Holds a comment, an unrelated section, an unknown key and an obsolete key, with CR LF line
    // ends, so that one save shows how they are treated.
    const QByteArray foreign = "; written by hand\r\n[Other]\r\nx=1\r\n\r\n[Settings]\r\nUnknown=keep me\r\n"
                               "4DigitYear=1\r\nQty=5\r\n";
    WriteIni(foreign);
    THoralog *w = Start();
    EXPECT_EQ(Ui(w).udQty->value(), 5);
    w->SaveSettings();
    const QByteArray saved = ReadIni();
    // Qty keeps its place after the unknown key, and the obsolete line between them is gone
    // without leaving a blank line.
    EXPECT_TRUE(
        saved.startsWith("; written by hand\r\n[Other]\r\nx=1\r\n\r\n[Settings]\r\nUnknown=keep me\r\nQty=5\r\n"))
        << saved.toStdString();
    EXPECT_FALSE(saved.contains("4DigitYear"));
    EXPECT_EQ(saved.count("[Settings]"), 1);
    // Equal counts mean that no LF stands without its CR, including in the lines the save added.
    EXPECT_EQ(saved.count("\n"), saved.count("\r\n")); // the file's own line endings
}

// Every row of the settings table has a control of its own in one of the two windows: a
// change of the row alone shows there and is taken back, and no other row moves.
TEST_F(Settings, EveryRowShowsAndTakesBackItsOwnControl) {
    THoralog *w = Start();
    for (std::size_t row = 0; row < kSettings.size(); ++row) {
        SCOPED_TRACE(std::string(kSettings[row].key));
        SettingsValue value = DefaultSettings();
        // Makes the smallest change that suits the row's kind. A position goes up by one, or down
        // by one when it is already at its maximum, since a spinner would cut an out-of-range
        // value back and hide the change. An option is flipped by itself, so its group may be left
        // with no option or two options checked.
        std::visit(
            Overloaded{
                [&](const FlagField &f) { f.field.Of(value) = !f.field.Of(value); },
                [&](const DateField &f) { value.*f.field += 1; },
                [&](const PositionField &f) { f.field.Of(value) += f.field.Of(value) < f.maximum ? 1 : -1; },
                [&](const OptionField &f) { value.format.SetChecked(f.option, !value.format.IsChecked(f.option)); },
                [&](const ElementField &f) { value.format.line.*f.field += 1; },
                [&](const TextField &f) { value.format.line.*f.field += u'x'; },
            },
            kSettings[row].field);
        // Without a real change, the comparison after ShowSettings() would pass for a row that has
        // no control.
        ASSERT_NE(value, DefaultSettings());
        w->ShowSettings(value);
        EXPECT_EQ(w->SettingsFromControls(), value);
        // Going back to the defaults shows that the control can be reset, and gives the next row a
        // clean start.
        w->ShowSettings(DefaultSettings());
        EXPECT_EQ(w->SettingsFromControls(), DefaultSettings());
    }
}

// The windows hold exactly what the engine loads from the file, however odd the file: the
// spinners' coupled bounds, groups with no option checked, elements and dates out of range.
TEST_F(Settings, TheWindowsHoldWhatTheFileLoads) {
    // The cases cover gaps above the spinners' starting bounds, a minimum above its maximum, a
    // negative hour, a very early date, unchecked groups and element numbers such as -3 and 7.
    const QByteArray files[] = {
        "[Settings]\nMinBetween=450\nMaxBetween=900\nQty=70000\n",
        "[Settings]\nMinBetween=300\nMaxBetween=200\nValidStartHour=-4\nStartDate=01/01/1800\n",
        "[DateFormatTab]\nDay1=1\nMonth1=0\nDOWNotUsed=0\n[TimeFormatTab]\nSeconds2Digit=0\n"
        "[FormatTab]\nFirstElement=-3\nLastElement=7\nBetween=\" | \"\n",
    };
    for (const QByteArray &content : files) {
        SCOPED_TRACE(content.toStdString());
        WriteIni(content);
        THoralog *w = Start();
        EXPECT_TRUE(seams.messages.isEmpty());
        // The expected value comes from the engine reading the same file, so the test demands
        // agreement between windows and engine without repeating how odd values are corrected.
        const SettingsValue loaded = LoadSettingsFile(ProfileFile(iniPath)).value;
        EXPECT_EQ(w->SettingsFromControls(), loaded);
        EXPECT_EQ(w->CurrentStamp, loaded.startDate);
        EXPECT_EQ(DlgFormatting->DatePattern().Text(), StampFormatOf(loaded.format).datePattern.Text());
        EXPECT_EQ(DlgFormatting->TimePattern().Text(), StampFormatOf(loaded.format).timePattern.Text());
        // The gap spinners' bounds follow each other from the loaded positions.
        EXPECT_EQ(Ui(w).udMaxBetween->minimum(), loaded.generator.minBetween);
        // With 450 and 900 in the file, the minimum spinner may go up to 900 and the maximum
        // spinner down to 450.
        EXPECT_EQ(Ui(w).udMinBetween->maximum(), loaded.generator.maxBetween);
        windows.reset();
    }
}

// What is not a settings file at all: start-up gives the designed defaults at once (no FIFO
// is read, no device read to its end), and a save refuses it rather than writing into it.
TEST_F(Settings, SpecialFilesStartWithTheDefaultsAndRefuseTheSave) {
    for (const SpecialFile &c : SpecialFiles(kMaxProfileFileSize)) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make(iniPath));
        // Taken before the start and compared after the windows are gone, so a change made by the
        // load, the refused save or the closing down would show.
        const QString before = Describe(iniPath);
        {
            // Must be in place before Start(), since opening a FIFO that has no partner can block.
            // Its count has to be 0 after both the load and the save.
            FifoReleaser releaser(iniPath);
            const qint64 bytesRead = BytesReadSoFar();
            THoralog *w = Start();
            // Less than one reading of the size limit: the settings file is not read at all.
            EXPECT_LT(BytesReadSoFar() - bytesRead, kMaxProfileFileSize);
            EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
            EXPECT_EQ(Ui(w).udQty->value(), 20);
            EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2050, 1, 1));
            Menu(w).Savesettings1->trigger();
            // Exactly one message is expected: the start was silent and the save reported its
            // refusal.
            EXPECT_EQ(seams.messages, QStringList{QStringLiteral("Unable to write to ") + iniPath + u'.'});
            EXPECT_EQ(releaser.released(), 0);
            windows.reset();
        }
        EXPECT_EQ(Describe(iniPath), before);
        // The recorder lives as long as the test, so messages left here would be counted in the
        // next case.
        seams.messages.clear();
        // The path must be free for the next case. QFile::remove() does not delete a directory, so
        // rmdir() takes over for that one.
        ASSERT_TRUE(QFile::remove(iniPath) || QDir().rmdir(iniPath));
    }
}

// A save keeps the file's own line ends and encoding: no LF goes into a CR file and no
// UTF-8 line into a UTF-16 one.
TEST_F(Settings, SaveKeepsTheFilesLineEndsAndEncoding) {
    const QString text = QStringLiteral("; mine\r[Settings]\rQty=9\r");
    struct Case {
        const char *name;
        QByteArray before;
        std::function<QString(const QByteArray &)> decode;
    };
    // Builds a decoder for one byte order. Encoding an empty string yields just the byte order
    // mark, which is checked and then skipped as two bytes. If it is missing, the returned text
    // fails the comparisons below.
    const auto utf16 = [](QSysInfo::Endian order) {
        return [order](const QByteArray &bytes) -> QString {
            if (!bytes.startsWith(Utf16WithBom(QString(), order)))
                return QStringLiteral("(no byte order mark)");
            QStringDecoder decoder(order == QSysInfo::LittleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
            return decoder.decode(bytes.sliced(2));
        };
    };
    const Case cases[] = {
        {"CR", text.toUtf8(), [](const QByteArray &bytes) { return QString::fromUtf8(bytes); }},
        {"UTF-16 LE", Utf16WithBom(text, QSysInfo::LittleEndian), utf16(QSysInfo::LittleEndian)},
        {"UTF-16 BE", Utf16WithBom(text, QSysInfo::BigEndian), utf16(QSysInfo::BigEndian)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(c.before);
        THoralog *w = Start();
        EXPECT_EQ(Ui(w).udQty->value(), 9);
        Ui(w).udQty->setValue(10);
        Menu(w).Savesettings1->trigger();
        EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
        windows.reset();
        const QString saved = c.decode(ReadIni());
        EXPECT_TRUE(saved.startsWith(QStringLiteral("; mine\r[Settings]\rQty=10\r"))) << saved.toStdString();
        // This section was not in the file before, so it shows that added lines take the CR ends
        // too.
        EXPECT_TRUE(saved.contains(QStringLiteral("\r[FormatTab]\rInFront=")));
        EXPECT_FALSE(saved.contains(u'\n'));
        // Reads the saved file back through a fresh start, which also proves that the program
        // understands its own output in this encoding.
        EXPECT_EQ(Ui(Start()).udQty->value(), 10);
        windows.reset();
    }
}

TEST_F(Settings, AnInvalidStartDateIsReportedAndEverythingElseLoads) {
    // Neither 13 as a month nor 45 as a day is possible, so the date fails in either order. The
    // valid keys after it show that loading goes on.
    WriteIni("[Settings]\nStartDate=13/45/2057\nQty=9\n[TimeFormatTab]\nTimeFormatMilitary=1\n");
    THoralog *w = Start();
    // Fatal on failure, because the next line reads the first caption and needs a message to have
    // been recorded.
    ASSERT_EQ(seams.messages, QStringList{QStringLiteral("'13/45/2057' is not a valid date.")});
    EXPECT_EQ(seams.captions[0], QStringLiteral("Kelvar Trisk's Horalog"));
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2050, 1, 1));
    EXPECT_EQ(w->CurrentStamp, static_cast<double>(*EncodeDate(2050, 1, 1)));
    EXPECT_EQ(Ui(w).udQty->value(), 9);
    EXPECT_EQ(DlgFormatting->TimePattern().Text(), QStringLiteral("hhnnss"));
    EXPECT_EQ(DlgFormatting->lTimeExample->text(), QStringLiteral("Example: 160002"));
}

TEST_F(Settings, StartDateUsesTheLocaleSeparatorButAlwaysMonthFirst) {
    SetCurrentFormatSettings(FormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany)));
    {
        THoralog *w = Start();
        EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2050, 1, 1)); // the built-in "1/1/2050" in any locale
        Ui(w).dtStartDate->setDate(QDate(2057, 8, 9));
        w->SaveSettings();
        windows.reset();
    }
    // The separator is the German dot but the month still comes first: 9 August is 08.09, where
    // German custom would write 09.08.
    EXPECT_TRUE(ReadIni().contains("StartDate=08.09.2057")) << ReadIni().toStdString();
    THoralog *w = Start();
    EXPECT_TRUE(seams.messages.isEmpty());
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2057, 8, 9));
}

TEST_F(Settings, AStartDateSavedUnderAnotherLanguageStillLoads) {
    WriteIni("[Settings]\nStartDate=06/09/2050\n");
    SetCurrentFormatSettings(FormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany)));
    // Guards the premise: if the current separator were a slash, the file's date would match it
    // and the test would prove nothing.
    ASSERT_EQ(CurrentFormatSettings().dateSeparator, u'.');
    THoralog *w = Start();
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'|').toStdString();
    // 06/09 is read as 9 June, month first, although the slash is not the separator in force.
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2050, 6, 9));
    EXPECT_EQ(w->CurrentStamp, static_cast<double>(*EncodeDate(2050, 6, 9)));
}

TEST_F(Settings, AReadOnlyFileRefusesTheSaveAndKeepsTheWindowOpen) {
    WriteIni("[Settings]\nQty=9\n");
    QFile::setPermissions(iniPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QByteArray before = ReadIni();
    THoralog *w = Start();
    w->show();
    w->activateWindow();
    // The shortcut sent below reaches the window's action only if the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Makes the window differ from the file, so a save that got through would change the bytes
    // compared later.
    Ui(w).udQty->setValue(10);
    const QString expected = QStringLiteral("Unable to write to ") + iniPath + u'.';

    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seams.messages, QStringList{expected});

    // Leaving tries to save because that option is checked by default. The failed save adds a
    // second message and must cancel the closing, so the changed value is not lost.
    Menu(w).Exit1->trigger();
    EXPECT_EQ(seams.messages, (QStringList{expected, expected}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ReadIni(), before);

    // Without the option the window closes and nothing is written.
    Menu(w).Savesettingsonexit1->trigger();
    Menu(w).Exit1->trigger();
    EXPECT_FALSE(w->isVisible());
    // Still two messages, so the second exit did not attempt a save.
    EXPECT_EQ(seams.messages.size(), 2);
    EXPECT_EQ(ReadIni(), before);
}

TEST_F(Settings, ClosingSavesWhenTheOptionIsChecked) {
    THoralog *w = Start();
    w->show();
    Ui(w).udQty->setValue(42);
    w->close();
    // No file existed before, so closing the window must have created it.
    EXPECT_TRUE(ReadIni().contains("Qty=42"));
}

} // namespace

namespace {

// The zone picked on the format dialog's Time Zone page, by the keyboard: the runs are made in
// it at once, it is saved with the other settings, and it is there again at the next start.
TEST_F(Settings, TheZonePickedIsInForceSavedAndLoaded) {
    // Under the present EU rule, summer time in Berlin ends on this very day, the last Sunday of
    // October 2050. That is why the check on the generated lines accepts CEST as well as CET.
    WriteIni("[Settings]\nStartDate=10/30/2050\nValidateHourRange=0\nQty=3\n");
    THoralog *w = Start();
    TDlgFormatting &dialog = *DlgFormatting;
    dialog.pcFormat->setCurrentWidget(dialog.tsTimeZone);
    EXPECT_EQ(dialog.lbZones->currentRow(), 0);
    QTest::keyClicks(dialog.eZoneSearch, QStringLiteral("berlin"));
    // The search hides rows instead of removing them, so the visible ones must be picked out. The
    // entry for no zone stays visible although it does not match the typed text.
    QStringList shown;
    for (int row = 0; row < dialog.lbZones->count(); ++row)
        if (!dialog.lbZones->item(row)->isHidden())
            shown << dialog.lbZones->item(row)->text();
    ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
    EXPECT_EQ(shown.front(), QStringLiteral("None: the clock time as written"));
    // Stops after the first digit of the offset, so the check holds for +01 in winter and +02 in
    // summer.
    EXPECT_TRUE(shown.back().startsWith(QStringLiteral("Europe/Berlin  +0"))) << shown.back().toStdString();
    // The key goes to the search box, yet it must move the list's selection from the first row
    // past the hidden ones to the match.
    QTest::keyClick(dialog.eZoneSearch, Qt::Key_Down);
    EXPECT_EQ(dialog.ZoneName(), QStringLiteral("Europe/Berlin"));
    // The cast relies on the radio items standing in the same order as the values of ZonePart.
    dialog.rgZonePart->SetItemIndex(static_cast<int>(ZonePart::Abbreviation));
    w->bGoClick();
    const QString made = Ui(w).mTimes->toPlainText();
    EXPECT_TRUE(made.contains(QStringLiteral(" CEST/10-30-50)")) || made.contains(QStringLiteral(" CET/10-30-50)")))
        << made.toStdString();
    w->SaveSettings();
    // The line end in the searched text makes sure that nothing follows the zone's name.
    EXPECT_TRUE(ReadIni().contains("TimeZone=Europe/Berlin\n")) << ReadIni().toStdString();
    EXPECT_TRUE(ReadIni().contains("ZoneShown=abbreviation\n")) << ReadIni().toStdString();

    windows.reset();
    w = Start();
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
    EXPECT_EQ(DlgFormatting->ZoneName(), QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(DlgFormatting->Choices().zonePart, ZonePart::Abbreviation);
    DlgFormatting->pcFormat->setCurrentWidget(DlgFormatting->tsTimeZone);
    EXPECT_TRUE(DlgFormatting->lbZones->currentItem()->text().startsWith(QStringLiteral("Europe/Berlin")));
    // None again: the clock time as written, and the line as it always was.
    DlgFormatting->lbZones->setCurrentRow(0);
    EXPECT_TRUE(DlgFormatting->ZoneName().isEmpty());
    // Removes the lines of the earlier run, whose abbreviations would otherwise be found by the
    // check below.
    Ui(w).mTimes->clear();
    w->bGoClick();
    // Both CET and CEST contain these two letters, so one search rules out either.
    EXPECT_FALSE(Ui(w).mTimes->toPlainText().contains(QStringLiteral("CE")))
        << Ui(w).mTimes->toPlainText().toStdString();
    w->SaveSettings();
    // Choosing no zone writes the key with an empty value, replacing the saved name, so the old
    // zone cannot return at the next start.
    EXPECT_TRUE(ReadIni().contains("TimeZone=\n")) << ReadIni().toStdString();
}

} // namespace
