// SPDX-License-Identifier: Apache-2.0
// The main window's controls and handlers, driven through simulated input.
#include "TestSeams.h"
#include "uDlgFormatting.h"
#include "WindowControls.h"
#include "uHoralog.h"
#include "uUsage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets a freshly built main window, shown and exposed before the body runs. Input goes
// in as simulated keys and clicks, menu triggers or direct setter calls on the widgets reached
// through Ui(w) and Menu(w), and the result is read back from those same widgets. What the program
// would sound or show as a message is counted in seams instead. The tests outside this fixture
// build their own recorder and windows, because they must set the format settings or the menu bar
// up first.
class MainWindow : public ::testing::Test {
protected:
    // A failed ASSERT here is a fatal failure in SetUp, so GoogleTest skips the test body and no
    // test types into a window that never appeared.
    void SetUp() override {
        windows = CreateHoralogWindows();
        w = windows.get();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    // Every generated line ends with a line break, so the document holds one empty block after the
    // last line: three lines make four blocks, and an empty list has one block and counts as 0.
    int LineCount() const { return Ui(w).mTimes->document()->blockCount() - 1; }

    // Declared before windows on purpose: members are destroyed in reverse order, so the recorder
    // is still there while the window is being torn down.
    SeamRecorder seams;
    std::unique_ptr<THoralog> windows;
    // Borrowed from windows, which owns the window. A test that replaces windows must set this
    // again, as the calendar test does.
    THoralog *w = nullptr;
};

TEST_F(MainWindow, DesignedStateAtStart) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kelvar & Pellam's Horalog"));
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2050, 1, 1));
    EXPECT_EQ(Ui(w).dtStartDate->minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(Ui(w).dtStartDate->maximumDate(), QDate(9999, 12, 31));
    EXPECT_TRUE(Ui(w).cbValidStart->isChecked());
    // Pairs a spinner with the edit that shows its value, so that the number held and the text
    // shown are checked separately.
    struct Spin {
        QSpinBox *spinner;
        QLineEdit *edit;
        int value, min, max;
        const char *text;
    };
    // The gap bounds already follow each other: the minimum up to the maximum's 120, the
    // maximum down to the minimum's 30.
    for (const Spin &s : {Spin{Ui(w).udValidStart, Ui(w).eValidStart, 22, 0, 23, "22"},
                          Spin{Ui(w).udValidEnd, Ui(w).eValidEnd, 4, 0, 23, "4"},
                          Spin{Ui(w).udMinBetween, Ui(w).eMinBetween, 30, 0, 120, "30"},
                          Spin{Ui(w).udMaxBetween, Ui(w).eMaxBetween, 120, 30, 1440, "120"},
                          Spin{Ui(w).udQty, Ui(w).eQty, 20, 1, 100, "20"}}) {
        SCOPED_TRACE(s.spinner->objectName().toStdString());
        EXPECT_EQ(s.spinner->value(), s.value);
        EXPECT_EQ(s.spinner->minimum(), s.min);
        EXPECT_EQ(s.spinner->maximum(), s.max);
        EXPECT_EQ(s.edit->text(), QString::fromLatin1(s.text));
        // Without wrapping, a step past either bound stays at the bound instead of jumping to the
        // other end.
        EXPECT_FALSE(s.spinner->wrapping());
        EXPECT_EQ(s.spinner->singleStep(), 1);
    }
    EXPECT_FALSE(Menu(w).Clearlistwhengenerating1->isChecked());
    EXPECT_TRUE(Menu(w).Keepfinaltimestamp1->isChecked());
    EXPECT_TRUE(Menu(w).Savesettingsonexit1->isChecked());
    EXPECT_EQ(Menu(w).Savesettings1->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(Menu(w).Exit1->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    EXPECT_EQ(Menu(w).SetFormat1->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_EQ(Menu(w).Generatealistnow1->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    EXPECT_TRUE(Ui(w).mTimes->isReadOnly());
    EXPECT_EQ(Ui(w).mTimes->toPlainText(), QString());
}

// The comma is among the refused keys even though the spinners show one themselves from 1,000 up:
// grouping is display only and is not typed.
TEST_F(MainWindow, KeyFilterRefusesNonDigitsWithABeep) {
    for (QSpinBox *spinner :
         {Ui(w).udValidStart, Ui(w).udValidEnd, Ui(w).udMinBetween, Ui(w).udMaxBetween, Ui(w).udQty}) {
        SCOPED_TRACE(spinner->objectName().toStdString());
        spinner->setFocus();
        const QString before = spinner->text();
        // The count runs on over all five spinners, so each one is judged by the difference from
        // here.
        const int beepsBefore = seams.beeps;
        // Five characters, which the expected five beeps below must match: one beep for each
        // refused key.
        for (char c : {'a', '-', '.', ' ', ','})
            QTest::keyClick(spinner, c);
        EXPECT_EQ(seams.beeps - beepsBefore, 5);
        EXPECT_EQ(spinner->text(), before);
    }
}

TEST_F(MainWindow, DigitsAndBackspacePass) {
    Ui(w).udQty->setFocus();
    // With the whole text selected, the 5 replaces the designed 20. Otherwise the digits would be
    // added to it and could pass the maximum of 100.
    Ui(w).eQty->selectAll();
    QTest::keyClick(Ui(w).udQty, '5');
    EXPECT_EQ(Ui(w).eQty->text(), QStringLiteral("5"));
    QTest::keyClick(Ui(w).udQty, '0');
    EXPECT_EQ(Ui(w).udQty->value(), 50);
    // Removing the 0 from 50 leaves 5. Backspace is no digit, so this shows that the filter lets
    // editing keys through without a beep.
    QTest::keyClick(Ui(w).udQty, Qt::Key_Backspace);
    EXPECT_EQ(Ui(w).eQty->text(), QStringLiteral("5"));
    EXPECT_EQ(seams.beeps, 0);
}

TEST_F(MainWindow, ThousandsAreGroupedAndArrowsStep) {
    // One step below the first value that needs a separator, and inside the designed range of 30
    // to 1440.
    Ui(w).udMaxBetween->setValue(999);
    Ui(w).udMaxBetween->setFocus();
    QTest::keyClick(Ui(w).udMaxBetween, Qt::Key_Up);
    EXPECT_EQ(Ui(w).udMaxBetween->value(), 1000);
    EXPECT_EQ(Ui(w).eMaxBetween->text(), QStringLiteral("1,000"));
    Ui(w).udMaxBetween->setValue(1440);
    // The spinner already stands at its maximum, so the step must leave it at 1440 and not send it
    // round to the minimum of 30.
    QTest::keyClick(Ui(w).udMaxBetween, Qt::Key_Up);
    EXPECT_EQ(Ui(w).udMaxBetween->value(), 1440); // no wrapping
}

// The grouping follows the locale of the format settings, not the machine's.
TEST(MainWindowLocale, ThousandsAreGroupedAsTheFormatSettingsSay) {
    SeamRecorder seams;
    // Set before the windows are built, so that they start under these settings.
    horalog::SetCurrentFormatSettings(horalog::FormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany)));
    const std::unique_ptr<THoralog> windows = CreateHoralogWindows();
    Ui(windows).udMaxBetween->setValue(1440);
    EXPECT_EQ(Ui(windows).eMaxBetween->text(), QStringLiteral("1.440"));
    // The recorder collects messages instead of showing them. Any that turned up are printed with
    // the failure.
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
}

// The start-date picker shows the locale's order and separator with the year in four
// digits, whatever the locale's own short format does: a two-digit year cannot tell 2050 from
// 1950. Typing the year shown over it gives the same date back.
TEST(MainWindowLocale, StartDatePickerShowsTheYearInFourDigits) {
    using horalog::FormatSettings;
    // Takes the settings by value, so each case alters a copy and the shared US settings stay as
    // they were for the next one.
    const auto withShortDate = [](FormatSettings settings, QChar separator, const char *format) {
        settings.dateSeparator = separator;
        settings.shortDateFormat = QString::fromLatin1(format);
        return settings;
    };
    const FormatSettings us = FormatSettings::UsEnglish();
    // The text expected in shown is the whole picker text, so it pins the order of the parts, the
    // separator and the missing leading zeros as well as the year's four digits.
    struct Case {
        const char *why;
        FormatSettings settings;
        QDate date;
        const char *shown;
    };
    const Case cases[] = {
        {"month first, as US English", us, QDate(2050, 3, 7), "3/7/2050"},
        {"a locale that writes two-digit years", withShortDate(us, u'/', "m/d/yy"), QDate(2050, 3, 7), "3/7/2050"},
        {"day first, German", FormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany)), QDate(2050, 3, 7),
         "7.3.2050"},
        {"year first, two-digit years", withShortDate(us, u'-', "yy-mm-dd"), QDate(2050, 3, 7), "2050-3-7"},
        {"the last day the picker takes", withShortDate(us, u'/', "m/d/yy"), QDate(9999, 12, 31), "12/31/9999"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        SeamRecorder seams;
        horalog::SetCurrentFormatSettings(c.settings);
        // New windows for each case, made after its settings are in force.
        const std::unique_ptr<THoralog> windows = CreateHoralogWindows();
        QDateEdit *picker = Ui(windows).dtStartDate;
        picker->setDate(c.date);
        EXPECT_EQ(picker->text(), QString::fromLatin1(c.shown));
        // Selecting the year section makes the typed digits replace it. The text to type is read
        // before the first key is sent, so the year is typed over itself: 2050 over 2050. A
        // section showing only 50 would leave the century open.
        picker->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(picker, picker->sectionText(QDateTimeEdit::YearSection));
        EXPECT_EQ(picker->date(), c.date);
        EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
    }
}

// The maximum's value is the minimum's upper bound and the minimum's value is the maximum's lower
// bound, so the order of the calls matters: 200 is cut to 120 at first and accepted only once the
// maximum has been raised to 200.
TEST_F(MainWindow, GapSpinnersFollowEachOther) {
    Ui(w).udMinBetween->setValue(200);
    EXPECT_EQ(Ui(w).udMinBetween->value(), 120); // the maximum is 120
    Ui(w).udMaxBetween->setValue(200);
    Ui(w).udMinBetween->setValue(200);
    EXPECT_EQ(Ui(w).udMinBetween->value(), 200);
    Ui(w).udMaxBetween->setValue(10);
    EXPECT_EQ(Ui(w).udMaxBetween->value(), 200); // not below the minimum
    Ui(w).udMinBetween->setValue(30);
    Ui(w).udMaxBetween->setFocus();
    // One above the lower bound of 30, so the first Down reaches the bound and the second must
    // have no effect.
    Ui(w).udMaxBetween->setValue(31);
    QTest::keyClick(Ui(w).udMaxBetween, Qt::Key_Down);
    QTest::keyClick(Ui(w).udMaxBetween, Qt::Key_Down);
    EXPECT_EQ(Ui(w).udMaxBetween->value(), 30);
}

TEST_F(MainWindow, ValidHoursSwitchGreysExactlyItsControls) {
    // The complete set the check box governs. A control added to the valid hours group belongs in
    // this list too.
    const QList<QWidget *> governed = {Ui(w).eValidStart, Ui(w).udValidStart, Ui(w).Label8, Ui(w).lValidEnd,
                                       Ui(w).eValidEnd,   Ui(w).udValidEnd,   Ui(w).Label9};
    // Clicked near the left edge, on the box itself. The default is the widget's centre, which can
    // lie beyond the caption, where a check box does not react.
    QTest::mouseClick(Ui(w).cbValidStart, Qt::LeftButton, {}, QPoint(5, Ui(w).cbValidStart->height() / 2));
    EXPECT_FALSE(Ui(w).cbValidStart->isChecked());
    for (QWidget *c : governed)
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // The switch must stay usable itself, or the hours could not be turned on again.
    EXPECT_TRUE(Ui(w).cbValidStart->isEnabled());
    // The casts give the list a single element type; pointers to different widget classes would
    // not deduce one. These are samples of controls outside the group, which must stay enabled.
    for (QWidget *c : {static_cast<QWidget *>(Ui(w).udMinBetween), static_cast<QWidget *>(Ui(w).Label3),
                       static_cast<QWidget *>(Ui(w).udQty), static_cast<QWidget *>(Ui(w).dtStartDate)})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    Ui(w).cbValidStart->setChecked(true);
    for (QWidget *c : governed)
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
}

// Clearing before each generation is off by default, so every route adds its three lines to the
// earlier ones: 3, 6, 9. That makes each trigger visible by its own step. Return and Enter are the
// main and the keypad key, and both must work.
TEST_F(MainWindow, EnterInAnInputGeneratesAndButtonsAndMenuWork) {
    Ui(w).udQty->setValue(3);
    Ui(w).udQty->setFocus();
    QTest::keyClick(Ui(w).udQty, Qt::Key_Return);
    EXPECT_EQ(LineCount(), 3);
    Ui(w).dtStartDate->setFocus();
    QTest::keyClick(Ui(w).dtStartDate, Qt::Key_Enter);
    EXPECT_EQ(LineCount(), 6);
    Menu(w).Generatealistnow1->trigger();
    EXPECT_EQ(LineCount(), 9);
    QTest::mouseClick(Ui(w).bClearList, Qt::LeftButton);
    EXPECT_EQ(LineCount(), 0);
    QTest::mouseClick(Ui(w).bGo, Qt::LeftButton);
    EXPECT_EQ(LineCount(), 3);
    Menu(w).Clear1->trigger();
    EXPECT_EQ(Ui(w).mTimes->toPlainText(), QString());
}

TEST_F(MainWindow, OptionItemsFlipOnEachClick) {
    // Triggered twice, each option ends where it began, so the loop leaves the window's settings
    // unchanged.
    for (QAction *option :
         {Menu(w).Clearlistwhengenerating1, Menu(w).Keepfinaltimestamp1, Menu(w).Savesettingsonexit1}) {
        const bool before = option->isChecked();
        option->trigger();
        EXPECT_EQ(option->isChecked(), !before) << option->objectName().toStdString();
        option->trigger();
        EXPECT_EQ(option->isChecked(), before);
    }
}

TEST_F(MainWindow, ListLinesCanBeSelectedAndCopiedWithTheKeyboard) {
    Ui(w).udQty->setValue(2);
    w->bGoClick();
    Ui(w).mTimes->setFocus();
    QTest::keyClick(Ui(w).mTimes, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Ui(w).mTimes, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), Ui(w).mTimes->toPlainText());
    // Two lines give two line breaks, since the last line ends with one too.
    EXPECT_EQ(QApplication::clipboard()->text().count(u'\n'), 2);
    // Shift+arrows select from the caret.
    QTest::keyClick(Ui(w).mTimes, Qt::Key_Home, Qt::ControlModifier);
    // Five steps from the start of the text select the first five characters, which are the
    // opening of the first generated line.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(Ui(w).mTimes, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(Ui(w).mTimes, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(">>>>>"));
}

// True when the whole of the list's line holding position lies within the visible part.
bool LineInView(const QPlainTextEdit *list, int position) {
    // A cursor of its own on the same document: moving it leaves the list's caret, selection and
    // scroll position alone.
    QTextCursor cursor(list->document());
    cursor.setPosition(position);
    // Both rectangles are in viewport coordinates. The caret's must lie wholly inside, so a line
    // cut off at the edge counts as out of view.
    return list->viewport()->rect().contains(list->cursorRect(cursor));
}

TEST_F(MainWindow, EachGenerateScrollsTheNewestLineIntoView) {
    Menu(w).Generatealistnow1->trigger(); // 20 lines, more than the designed window shows
    // The character count includes the document's closing separator, and the last block is empty.
    // For "ab" and a line break the count is 4, and 4 - 2 = 2 is the position just after the b,
    // the end of the last line with text.
    const int lastLineEnd = Ui(w).mTimes->document()->characterCount() - 2;
    ASSERT_FALSE(LineInView(Ui(w).mTimes, 0)) << "the list should not fit; the test shows nothing";
    EXPECT_TRUE(LineInView(Ui(w).mTimes, lastLineEnd));

    // A selection for copying survives the next Generate, which shows its own last line.
    Ui(w).mTimes->setFocus();
    // Puts the caret and the selection at the very top, so the view must move to the bottom
    // without taking the caret along.
    QTest::keyClick(Ui(w).mTimes, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(Ui(w).mTimes, Qt::Key_Right, Qt::ShiftModifier);
    Ui(w).udQty->setValue(3);
    Menu(w).Generatealistnow1->trigger();
    // The 20 lines from the first run and 3 from the second.
    EXPECT_EQ(LineCount(), 23);
    EXPECT_TRUE(LineInView(Ui(w).mTimes, Ui(w).mTimes->document()->characterCount() - 2));
    EXPECT_FALSE(LineInView(Ui(w).mTimes, 0));
    EXPECT_EQ(Ui(w).mTimes->textCursor().selectedText(), QStringLiteral(">>>>>"));
    EXPECT_EQ(Ui(w).mTimes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The calendar is a popup window of its own around the calendar widget.
bool CalendarOpen(const THoralog *w) { return Ui(w).dtStartDate->calendarWidget()->window()->isVisible(); }

TEST_F(MainWindow, F4AndAltDownOpenTheStartDateCalendar) {
    // Only the active window has a focus widget, and the keys for the open calendar are sent to
    // that widget.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The opens flag lets keys that must not open the calendar share the loop: the right key with
    // the wrong modifier, and a neighbouring function key.
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    for (const Key &k : {Key{Qt::Key_F4, Qt::NoModifier, true}, Key{Qt::Key_Down, Qt::AltModifier, true},
                         Key{Qt::Key_Down, Qt::NoModifier, false}, Key{Qt::Key_F4, Qt::ControlModifier, false},
                         Key{Qt::Key_F5, Qt::NoModifier, false}}) {
        SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
        Ui(w).dtStartDate->setFocus();
        QTest::keyClick(Ui(w).dtStartDate, k.key, k.modifiers);
        EXPECT_EQ(CalendarOpen(w), k.opens);
        // Closes the popup again so that the next key starts from a closed calendar. The key goes
        // to the focus widget because the popup has the focus now, not the picker.
        if (CalendarOpen(w))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(CalendarOpen(w));
    }
    // Escape left the date alone; the keyboard alone picks another one.
    Ui(w).dtStartDate->setDate(QDate(2050, 1, 1));
    // The date has just been set, so the result does not depend on what the keys in the loop did
    // to it.
    Ui(w).dtStartDate->setFocus();
    QTest::keyClick(Ui(w).dtStartDate, Qt::Key_F4);
    ASSERT_TRUE(CalendarOpen(w));
    // Right moves one day on, from 1 to 2 January; Return then picks that day and closes the
    // popup.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(CalendarOpen(w));
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2050, 1, 2));
}

// The calendar is made when it is first opened, not at start-up, and is styled before it shows,
// whichever way it is opened.
TEST_F(MainWindow, TheCalendarIsStyledWhenFirstOpened) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const std::function<void(THoralog *)> openings[] = {
        [](THoralog *window) {
            Ui(window).dtStartDate->setFocus();
            QTest::keyClick(Ui(window).dtStartDate, Qt::Key_F4);
        },
        // A click on the arrow at the picker's right end.
        [](THoralog *window) {
            // Four pixels in from the right edge, at half height.
            QTest::mouseClick(Ui(window).dtStartDate, Qt::LeftButton, {},
                              QPoint(Ui(window).dtStartDate->width() - 4, Ui(window).dtStartDate->height() / 2));
        },
    };
    for (std::size_t i = 0; i < std::size(openings); ++i) {
        SCOPED_TRACE(i);
        // A calendar once made stays with its picker, so the second way of opening needs a new
        // window to be a first opening again. The reset destroys the old window before the new one
        // is built.
        if (i > 0) {
            windows.reset();
            windows = CreateHoralogWindows();
            w = windows.get();
            w->show();
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        }
        // Searched with findChild and not through CalendarOpen: calendarWidget() creates the
        // calendar when there is none, which would spoil this check.
        EXPECT_EQ(Ui(w).dtStartDate->findChild<QCalendarWidget *>(), nullptr);
        openings[i](w);
        ASSERT_TRUE(CalendarOpen(w));
        QCalendarWidget *calendar = Ui(w).dtStartDate->calendarWidget();
        EXPECT_EQ(calendar->styleSheet(),
                  QStringLiteral("QWidget#qt_calendar_navigationbar { background-color: #0000ff; }"
                                 "QWidget#qt_calendar_navigationbar QToolButton { color: #ffff00; "
                                 "background-color: #0000ff; }"
                                 "QWidget#qt_calendar_navigationbar QSpinBox { color: #ffff00; "
                                 "background-color: #0000ff; }"));
        // The view inside the calendar that draws the grid of days.
        const QWidget *days = calendar->findChild<QAbstractItemView *>();
        ASSERT_NE(days, nullptr);
        EXPECT_EQ(days->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x00, 0x80, 0x80));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(CalendarOpen(w));
    }
}

TEST_F(MainWindow, F1OpensTheHelpWindow) {
    EXPECT_EQ(Menu(w).Usage1->text(), QStringLiteral("&Usage"));
    EXPECT_EQ(Menu(w).Usage1->shortcut(), QKeySequence(Qt::Key_F1));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    bool seen = false;
    // Queued before the key is sent, since seen is read straight after keyClick: the timer has to
    // fire while the help box is open. Clicking OK then closes the box. The lambda may refer to
    // seen because the test is still waiting in its own frame.
    QTimer::singleShot(0, w, [this, &seen] {
        auto *box = w->findChild<TUsageBox *>();
        seen = box && box->isVisible() && box->isModal();
        if (box)
            box->OKBtn->click();
    });
    QTest::keyClick(Ui(w).udQty, Qt::Key_F1);
    EXPECT_TRUE(seen);
}

TEST_F(MainWindow, NeverSmallerThanItsInputs) {
    // Far below any size that fits the inputs, so the window's minimum size decides the result.
    w->resize(100, 100);
    QApplication::processEvents();
    EXPECT_GE(w->frameGeometry().width(), 375);
    EXPECT_GE(w->centralWidget()->height(), w->MinimumClientHeight());
    // The button's lower edge in the central widget's coordinates, the same ones its height is
    // measured in. At least 9 pixels must remain below it.
    const QPoint goBottom = Ui(w).bGo->mapTo(w->centralWidget(), QPoint(0, Ui(w).bGo->height()));
    EXPECT_GE(w->centralWidget()->height(), goBottom.y() + 9);
}

// The application's style makes the menu bar's extension icon when it is first drawn; drawn, it
// is the platform style's own arrow, and every other icon is the platform style's at once.
TEST(MenuBarExtension, ANarrowMenuBarShowsThePlatformStylesArrow) {
    // The comparison needs both styles: the application's proxy and the platform style it wraps.
    // Without a proxy there would be nothing to compare, so the test stops there.
    const auto *style = qobject_cast<const QProxyStyle *>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QStyle *platform = style->baseStyle();
    QMenuBar bar;
    for (const char *title : {"&File", "&Settings", "&Help"})
        bar.addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    // Too narrow for three titles, which makes Qt show its extension button.
    bar.resize(40, bar.sizeHint().height());
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // The object name Qt gives this button internally.
    const auto *extension = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(extension, nullptr);
    EXPECT_TRUE(extension->isVisible());

    // Converted to one format, so that the comparison is about pixels and not about how each
    // pixmap happens to be stored.
    const auto image = [](const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); };
    // Taken after the bar has been shown.
    const QIcon shown = extension->icon();
    const QIcon own = platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
    ASSERT_FALSE(shown.isNull());
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(shown.availableSizes(mode), own.availableSizes(mode));
        // Square and tall sizes, small and large. The size the icon says it would deliver is
        // compared as well as the pixels.
        for (const QSize size : {QSize(8, 16), QSize(16, 16), QSize(16, 32), QSize(32, 64), QSize(12, 12)}) {
            EXPECT_EQ(shown.actualSize(size, mode), own.actualSize(size, mode)) << size.width() << "x" << size.height();
            EXPECT_EQ(image(shown.pixmap(size, mode)), image(own.pixmap(size, mode)));
            // The same size at a device pixel ratio of 2, as on a high-density screen.
            EXPECT_EQ(image(shown.pixmap(size, 2.0, mode)), image(own.pixmap(size, 2.0, mode)));
        }
    }
    // A few other icons, asked of the style directly with nothing drawn first; they must match the
    // platform's immediately.
    for (QStyle::StandardPixmap other :
         {QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning, QStyle::SP_TitleBarMenuButton}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(image(style->standardIcon(other).pixmap(32, 32)),
                  image(platform->standardIcon(other).pixmap(32, 32)));
    }
}

} // namespace
