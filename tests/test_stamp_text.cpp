// SPDX-License-Identifier: Apache-2.0
// The Stamp text command through the real main window: its menu item and dialog (pasted lines,
// an opened file, OK and Cancel), and that its stamps are Generate's, with the running stamp
// and the list options as for Generate.
#include "ParsedValues.h"
#include "ScratchFiles.h"
#include "TestSeams.h"
#include "engine/schedule/ScheduleSettings.h"
#include "engine/io/TextCodec.h"
#include "FormatDialogControls.h"
#include "uDlgStampText.h"
#include "WindowControls.h"
#include "uHoralog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace horalog;

namespace {

class StampTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        windows = CreateHoralogWindows();
        w = windows.get();
        // The stamp alone: its time and a four-digit-year date.
        Ui(FormatDialog(w)).eInFront->setText(QString());
        Ui(FormatDialog(w)).eBetween->setText(QStringLiteral(" "));
        Ui(FormatDialog(w)).eAfter->setText(QString());
        FormatDialog(w).CheckOption(Ui(FormatDialog(w)).rbYear4Digit);
        Ui(w).cbValidStart->setChecked(false);
    }
    void TearDown() override { SetTextFileChooser({}); }

    // The lines that Generates of count stamps in a row (at most 100 each, carrying on from
    // each other) add from the seed and the window's state, taken back off the list again
    // with the running stamp and the picker as they were.
    QStringList GenerateLines(std::uint32_t seed, int count) {
        const QString list = Ui(w).mTimes->toPlainText();
        const TDateTime stamp = w->CurrentStamp;
        const QDate picked = Ui(w).dtStartDate->date();
        const bool keep = Menu(w).Keepfinaltimestamp1->isChecked();
        SetRandSeed(seed);
        Ui(w).mTimes->clear();
        for (int left = count; left > 0; left -= 100) {
            Ui(w).udQty->setValue(std::min(left, 100));
            w->bGoClick();
            Menu(w).Keepfinaltimestamp1->setChecked(true);
        }
        Menu(w).Keepfinaltimestamp1->setChecked(keep);
        const QStringList made = ListLines(*w);
        Ui(w).mTimes->setPlainText(list);
        w->CurrentStamp = stamp;
        Ui(w).dtStartDate->setDate(picked);
        return made;
    }

    SeamRecorder seams;
    std::unique_ptr<THoralog> windows;
    THoralog *w = nullptr;
};

// Beside Generate in the Settings menu, with a shortcut that no other command of the window has.
TEST_F(StampTextTest, MenuItemBesideGenerateWithItsOwnShortcut) {
    QAction *item = Menu(w).Stamptext1;
    EXPECT_EQ(item->text(), QStringLiteral("Stamp &text..."));
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    QMenu *settings = nullptr;
    for (QAction *menu : w->menuBar()->actions())
        if (menu->text() == QStringLiteral("&Settings"))
            settings = menu->menu();
    ASSERT_NE(settings, nullptr);
    const QList<QAction *> items = settings->actions();
    const qsizetype at = items.indexOf(item);
    ASSERT_GT(at, 0);
    EXPECT_EQ(items[at - 1], Menu(w).Generatealistnow1);
    for (QAction *other : w->findChildren<QAction *>()) {
        if (other != item && !other->shortcut().isEmpty()) {
            EXPECT_NE(other->shortcut(), item->shortcut()) << other->objectName().toStdString();
        }
    }
    // Its mnemonic is its own within the menu.
    for (QAction *other : items) {
        if (other != item) {
            EXPECT_FALSE(other->text().contains(QStringLiteral("&t"), Qt::CaseInsensitive))
                << other->text().toStdString();
        }
    }
}

// Each line, blank ones too, behind the stamp that Generate makes from the same seed and state,
// and one blank; not limited to the quantity's 100.
TEST_F(StampTextTest, EachLineBehindGeneratesStamp) {
    QString text;
    QStringList input;
    for (int i = 0; i < 150; ++i) {
        input << (i % 7 == 3 ? QString() : QStringLiteral("line %1 ☕").arg(i));
        text += input.back() + u'\n';
    }
    const QStringList stamps = GenerateLines(77, 150);
    ASSERT_EQ(stamps.size(), 150);
    SetRandSeed(77);
    Ui(w).udQty->setValue(5);
    w->StampText(text);
    QStringList expected;
    for (int i = 0; i < 150; ++i)
        expected << stamps[i] + u' ' + input[i];
    EXPECT_EQ(ListLines(*w), expected);
    EXPECT_TRUE(seams.messages.isEmpty());
}

// The running stamp, "Keep final timestamp" and "Clear list when generating" as for Generate.
TEST_F(StampTextTest, RunningStampAndListOptionsAsForGenerate) {
    Ui(w).udMaxBetween->setValue(600);
    Ui(w).udMinBetween->setValue(600);
    Ui(w).dtStartDate->setDate(QDate(2051, 3, 4));
    w->CurrentStamp = *EncodeDate(2051, 3, 4);
    ASSERT_TRUE(Menu(w).Keepfinaltimestamp1->isChecked());
    w->StampText(QStringLiteral("a\nb\nc\n"));
    w->StampText(QStringLiteral("d\n"));
    EXPECT_EQ(ListLines(*w), (QStringList{"10:00:00 03-04-2051 a", "20:00:00 03-04-2051 b", "06:00:00 03-05-2051 c",
                                          "16:00:00 03-05-2051 d"}));
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2051, 3, 5)); // the picker follows the last stamp
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    Menu(w).Clearlistwhengenerating1->setChecked(true);
    w->StampText(QStringLiteral("e\n"));
    EXPECT_EQ(ListLines(*w), QStringList{"10:00:00 03-05-2051 e"}); // restarted at the picked date
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2051, 3, 5));
    // No lines, no stamp: the running stamp stays.
    Menu(w).Keepfinaltimestamp1->setChecked(true);
    const TDateTime before = w->CurrentStamp;
    w->StampText(QString());
    EXPECT_EQ(w->CurrentStamp, before);
}

// Past 31 December 9999: the lines before are listed, the error box tells why.
TEST_F(StampTextTest, PassingTheLastDateListsTheLinesBefore) {
    Ui(w).udMaxBetween->setValue(1440);
    Ui(w).udMinBetween->setValue(1440);
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    Ui(w).dtStartDate->setDate(QDate(9999, 12, 29));
    RunGuarded([this] { w->StampText(QStringLiteral("a\nb\nc\nd\n")); });
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_TRUE(seams.messages[0].contains(QStringLiteral("31 December 9999"))) << seams.messages[0].toStdString();
    EXPECT_EQ(ListLines(*w), (QStringList{"00:00:00 12-30-9999 a", "00:00:00 12-31-9999 b"}));
    EXPECT_EQ(w->CurrentStamp, static_cast<double>(*EncodeDate(9999, 12, 31)));
}

// The dialog through the keyboard: Ctrl+T opens it, the pasted lines are stamped with
// Ctrl+Enter (Enter breaks a line in the box); Escape stamps nothing.
TEST_F(StampTextTest, DialogByKeyboardOkAndCancel) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const auto run = [&](const std::function<void(TDlgStampText &)> &answer) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        bool seen = false;
        QTimer::singleShot(0, w, [&] {
            auto *dialog = w->findChild<TDlgStampText *>();
            if (!dialog)
                return;
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            seen = dialog->isVisible() && dialog->isModal();
            EXPECT_EQ(dialog->focusWidget(), dialog->mLines); // the box has the focus
            answer(*dialog);
            // Keys that did not close it: closed here, so that the test goes on.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                dialog->reject();
            }
        });
        QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(seen);
    };
    run([](TDlgStampText &dialog) {
        QTest::keyClicks(dialog.mLines, QStringLiteral("one"));
        QTest::keyClick(dialog.mLines, Qt::Key_Return);
        QTest::keyClicks(dialog.mLines, QStringLiteral("two"));
        QTest::keyClick(dialog.mLines, Qt::Key_Return, Qt::ControlModifier);
    });
    const QStringList lines = ListLines(*w);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" one")) && lines[1].endsWith(QStringLiteral(" two")))
        << lines.join(u'|').toStdString();
    run([](TDlgStampText &dialog) {
        dialog.mLines->setPlainText(QStringLiteral("three"));
        QTest::keyClick(dialog.mLines, Qt::Key_Escape);
    });
    EXPECT_EQ(ListLines(*w), lines);
    EXPECT_TRUE(seams.messages.isEmpty());
}

// An opened file's lines, in UTF-8, UTF-16 or an 8-bit code page, with CR LF or LF, replace the
// box's text; a file that cannot be opened is told in the error box and leaves the box alone.
TEST_F(StampTextTest, OpenedFileReplacesTheText) {
    QTemporaryDir folder;
    const struct {
        const char *why;
        QByteArray bytes;
        const char *text;
    } cases[] = {
        {"UTF-8, CR LF", "caf\xC3\xA9\r\n\r\nend", "café\n\nend\n"},
        {"UTF-16 LE behind its mark", Utf16Bytes(u"\uFEFFa\r\nb\n", TextEncoding::Utf16Le), "a\nb\n"},
        {"Windows-1252", "caf\xE9\n", "café\n"},
    };
    TDlgStampText dialog(w);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const QString path = folder.filePath(QStringLiteral("lines.txt"));
        PutFile(path, c.bytes);
        dialog.mLines->setPlainText(QStringLiteral("before"));
        SetTextFileChooser([&path](QWidget *) { return path; });
        dialog.bOpenFile->click();
        EXPECT_EQ(dialog.Text(), QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(seams.messages.isEmpty());
    dialog.mLines->setPlainText(QStringLiteral("before"));
    const QString missing = folder.filePath(QStringLiteral("missing.txt"));
    SetTextFileChooser([&missing](QWidget *) { return missing; });
    dialog.bOpenFile->click();
    EXPECT_EQ(seams.messages, QStringList{QStringLiteral("Cannot open %1: there is no such file.").arg(missing)});
    EXPECT_EQ(dialog.Text(), QStringLiteral("before\n"));
    // A chooser that is cancelled opens nothing.
    SetTextFileChooser([](QWidget *) { return QString(); });
    dialog.bOpenFile->click();
    EXPECT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(dialog.Text(), QStringLiteral("before\n"));
}

// A schedule in force, as Generate uses it: office hours on weekdays up to until.
ScheduleSettings OfficeHours(const char *until, bool spread) {
    ScheduleSettings s;
    s.enabled = true;
    s.schedule.days = Accepted(ParseDays(QStringLiteral("mon-fri")));
    s.hoursGiven = true;
    s.schedule.hours = Accepted(ParseHours(QStringLiteral("09:00-17:00")));
    s.schedule.until = Accepted(ParseUntil(QString::fromUtf8(until)));
    s.schedule.spread = spread;
    return s;
}

// On a schedule, Stamp text stamps as Generate does: spread, the stamps of a Generate of as
// many as there are lines; with an end, the lines it leaves without a stamp are left out and
// a note says so.
TEST_F(StampTextTest, OnAScheduleAsGenerate) {
    Ui(w).dtStartDate->setDate(QDate(2050, 1, 3));
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    w->SetSchedule(OfficeHours("2050-01-08", true));
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("entry %1\n").arg(i);
    const QStringList stamps = GenerateLines(5, 30);
    ASSERT_EQ(stamps.size(), 30);
    SetRandSeed(5);
    w->StampText(text);
    QStringList expected;
    for (int i = 0; i < 30; ++i)
        expected << stamps[i] + QStringLiteral(" entry %1").arg(i);
    EXPECT_EQ(ListLines(*w), expected);
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();

    // Gaps of 20 to 30 minutes from 16:00 to 17:00: two of five lines get a stamp.
    Ui(w).udMaxBetween->setValue(30);
    Ui(w).udMinBetween->setValue(20);
    w->SetSchedule(OfficeHours("2050-01-03T17:00:00", false));
    Menu(w).Clearlistwhengenerating1->setChecked(true);
    Menu(w).Keepfinaltimestamp1->setChecked(true);
    w->CurrentStamp = *EncodeDate(2050, 1, 3) + 16.0 / 24;
    w->StampText(QStringLiteral("a\nb\nc\nd\ne\n"));
    const QStringList ended = ListLines(*w);
    ASSERT_EQ(ended.size(), 2);
    EXPECT_TRUE(ended[0].endsWith(QStringLiteral(" a")) && ended[1].endsWith(QStringLiteral(" b")));
    EXPECT_EQ(
        seams.messages,
        QStringList{"The schedule ends at 2050-01-03T17:00:00: 2 of the 5 lines were stamped, and the rest left out."});
}

// OK leaves the dialog open while lines are left without a stamp, so that nothing typed is
// lost: all of them when none got one (a spread refused, told as a warning), the rest when the
// end came after some; Ctrl+Z brings the whole text back. When every line has its stamp, it
// closes.
TEST_F(StampTextTest, DialogStaysOpenWithTheLinesNotStamped) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const auto withDialog = [&](const std::function<void(TDlgStampText &)> &act) {
        bool seen = false;
        QTimer::singleShot(0, w, [&] {
            auto *dialog = qobject_cast<TDlgStampText *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        Menu(w).Stamptext1->trigger();
        EXPECT_TRUE(seen);
    };
    Ui(w).dtStartDate->setDate(QDate(2050, 1, 3));
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    // 20 lines spread over 8 h: 21 gaps of at least 30 minutes do not fit.
    w->SetSchedule(OfficeHours("2050-01-03T17:00:00", true));
    QString twenty;
    for (int i = 0; i < 20; ++i)
        twenty += QStringLiteral("entry %1\n").arg(i);
    withDialog([&](TDlgStampText &dialog) {
        dialog.mLines->setPlainText(twenty);
        dialog.bOK->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.mLines->toPlainText(), twenty);
    });
    EXPECT_TRUE(ListLines(*w).isEmpty());
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_TRUE(seams.messages[0].startsWith(QStringLiteral("20 lines with gaps of 30 to 120 minutes")))
        << seams.messages[0].toStdString();
    EXPECT_EQ(seams.kinds, QList<MessageKind>{MessageKind::Warning});

    // Gaps of 20 to 30 minutes from 16:00 to 17:00: two of five lines get a stamp.
    Ui(w).udMaxBetween->setValue(30);
    Ui(w).udMinBetween->setValue(20);
    Menu(w).Keepfinaltimestamp1->setChecked(true);
    w->SetSchedule(OfficeHours("2050-01-03T17:00:00", false));
    w->CurrentStamp = *EncodeDate(2050, 1, 3) + 16.0 / 24;
    withDialog([&](TDlgStampText &dialog) {
        dialog.mLines->setPlainText(QStringLiteral("a\nb\nc\nd\ne"));
        dialog.bOK->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.mLines->toPlainText(), QStringLiteral("c\nd\ne\n"));
        QTest::keyClick(dialog.mLines, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(dialog.mLines->toPlainText(), QStringLiteral("a\nb\nc\nd\ne"));
    });
    EXPECT_EQ(ListLines(*w).size(), 2);
    EXPECT_EQ(seams.messages.size(), 2) << "the note of the end";

    // Every line stamped: the dialog closes.
    ScheduleSettings off;
    w->SetSchedule(off);
    withDialog([&](TDlgStampText &dialog) {
        dialog.mLines->setPlainText(QStringLiteral("x\ny"));
        dialog.bOK->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(ListLines(*w).size(), 4);
    EXPECT_EQ(seams.messages.size(), 2);
}

// Open File asks before it replaces lines in the box; No keeps them, and after Yes Ctrl+Z
// brings them back. An empty box is filled without a question.
TEST_F(StampTextTest, OpenFileAsksBeforeReplacingTypedLines) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lines.txt"));
    PutFile(path, "from the file\n");
    SetTextFileChooser([&path](QWidget *) { return path; });
    TDlgStampText dialog(w);
    dialog.bOpenFile->click();
    EXPECT_TRUE(seams.questions.isEmpty());
    EXPECT_EQ(dialog.Text(), QStringLiteral("from the file\n"));

    dialog.mLines->setPlainText(QStringLiteral("typed"));
    seams.answer = false;
    dialog.bOpenFile->click();
    EXPECT_EQ(seams.questions, QStringList{QStringLiteral("Replace the lines in the box with those of %1?").arg(path)});
    EXPECT_EQ(dialog.Text(), QStringLiteral("typed\n"));
    seams.answer = true;
    dialog.bOpenFile->click();
    EXPECT_EQ(dialog.Text(), QStringLiteral("from the file\n"));
    dialog.mLines->undo();
    EXPECT_EQ(dialog.Text(), QStringLiteral("typed\n"));
    EXPECT_TRUE(seams.messages.isEmpty());
}

// OK and Cancel in the platform's order, each with its Alt letter: Alt+C cancels rather than
// typing a "c" into the box.
TEST_F(StampTextTest, ButtonsWithAltLetters) {
    TDlgStampText dialog(w);
    EXPECT_EQ(dialog.bOK->text(), QStringLiteral("O&K"));
    EXPECT_EQ(dialog.bCancel->text(), QStringLiteral("&Cancel"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
    QTest::qWait(300); // a mnemonic clicks after its animation
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Text(), QString());
}

// What a screen reader announces, and the mnemonic that reaches the box.
TEST_F(StampTextTest, DialogNamesForTheScreenReaderAndTheKeyboard) {
    TDlgStampText dialog(w);
    EXPECT_EQ(dialog.mLines->accessibleName(), QStringLiteral("Lines to stamp"));
    EXPECT_FALSE(dialog.mLines->accessibleDescription().isEmpty());
    EXPECT_EQ(dialog.Label1->buddy(), dialog.mLines);
    EXPECT_EQ(dialog.bOpenFile->text(), QStringLiteral("&Open File..."));
    EXPECT_EQ(dialog.bOK->accessibleName(), QStringLiteral("Stamp the lines"));
}

} // namespace
