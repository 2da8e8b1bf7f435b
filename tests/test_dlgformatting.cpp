// SPDX-License-Identifier: Apache-2.0
// The format dialog as the user meets it: examples and when they refresh, clicks and keys,
// option checking for settings loading, the buttons, the layout and the designed defaults.
#include "DlgFormattingFixture.h"

#include "engine/settings/SettingsTable.h"
#include "TestSeams.h"
#include "engine/format/FormatSettings.h"
#include "RadioGroup.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <string>
#include <utility>

namespace {

// The line example under the default options: text in front, time, text between, date, text after.
// Several tests compare against it to show that the line has not been refreshed.
const QString kDefaultLine = QStringLiteral("Example: >>>>>[comment]<<<<< - name (16:00:02/08-09-57)");

// Clicks a radio button on its indicator, where a click always hits it.
void ClickOption(QAbstractButton *option) {
    const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option);
    // Half the indicator's width from the left edge and half the height down. This reckons with a
    // left-to-right layout, where the indicator stands at the left.
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(indicator / 2 + 1, option->height() / 2));
}

// Every radio button's checked state and the three examples: what a click can change.
QStringList Snapshot(const TDlgFormatting &dialog) {
    QStringList state;
    for (const QRadioButton *option : dialog.findChildren<QRadioButton *>())
        if (option->isChecked())
            state << option->objectName();
    // Sorted, so that comparing two snapshots does not depend on the order of the child widgets.
    // The examples go last and unsorted, as date, time, line; UncheckOptionTouchesOnlyThatOption
    // finds the date example by counting three from the end.
    state.sort();
    state << dialog.lDateExample->text() << dialog.lTimeExample->text() << dialog.lExample->text();
    return state;
}

// Adds a shown, active window to the base fixture, for tests that send clicks and keys or read
// positions and focus: a widget takes the keyboard focus only in an active window, and layouts
// settle on showing.
class DlgFormattingShown : public DlgFormattingTest {
protected:
    void SetUp() override {
        DlgFormattingTest::SetUp();
        dialog->show();
        // A failed assert in SetUp makes GoogleTest skip the test body, so no key is sent to a
        // window without focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    void ShowPage(QWidget *page) {
        dialog->pcFormat->setCurrentWidget(page);
        // Lets the page change and its layout take effect before a test clicks or reads positions
        // there.
        QApplication::processEvents();
    }
};

TEST_F(DlgFormattingTest, DefaultExamples) {
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("Example: 08-09-57"));
    EXPECT_EQ(dialog->lTimeExample->text(), QStringLiteral("Example: 16:00:02"));
    EXPECT_EQ(dialog->lExample->text(), kDefaultLine);
}

// The constructor leaves the bare captions; the examples appear once FormCreate has run.
TEST(DlgFormattingCreation, ExamplesBareUntilCreationHandler) {
    TDlgFormatting dialog;
    EXPECT_EQ(dialog.lDateExample->text(), QStringLiteral("Example:"));
    EXPECT_EQ(dialog.lTimeExample->text(), QStringLiteral("Example:"));
    EXPECT_EQ(dialog.lExample->text(), QStringLiteral("Example:"));
}

TEST(DlgFormattingCreation, PatternsEmptyUntilBuilt) {
    TDlgFormatting dialog;
    EXPECT_TRUE(dialog.DatePattern().Text().isEmpty());
    EXPECT_TRUE(dialog.TimePattern().Text().isEmpty());
}

// The line follows the patterns in force, built from the options the dialog holds now, and
// the texts and elements as they stand.
TEST_F(DlgFormattingTest, StampUsesCurrentPatternsAndTexts) {
    dialog->CheckOption(Option("rbTimeFormatMilitary"));
    dialog->CheckOption(Option("rbYear4Digit"));
    // No line example needs refreshing first: FormatStamp follows the patterns, edits and elements
    // at the moment of the call. Military writes the time without separators, 160002.
    EXPECT_EQ(dialog->FormatStamp(ExampleStamp()), QStringLiteral(">>>>>[comment]<<<<< - name (160002/08-09-2057)"));
    dialog->eBetween->setText(QStringLiteral(" | "));
    dialog->rgFirstElement->SetItemIndex(1);
    dialog->rgLastElement->SetItemIndex(-1);
    // Index -1 leaves an element out but not the texts around it, so the text between still stands
    // before the closing bracket.
    EXPECT_EQ(dialog->FormatStamp(ExampleStamp()), QStringLiteral(">>>>>[comment]<<<<< - name (08-09-2057 | )"));
}

// The line format is the one value Generate takes from the dialog: after every kind of change
// it is announced and is what the controls make, the patterns as last built. The text between
// counts although it refreshes no example.
TEST_F(DlgFormattingTest, FormatFollowsEveryChangeAndIsAnnounced) {
    using Change = std::function<void(TDlgFormatting &)>;
    // The changes build up on one dialog, with no reset between rows, so a row starts from what
    // the rows before it left.
    const std::pair<const char *, Change> changes[] = {
        {"date option", [](TDlgFormatting &d) { d.CheckOption(d.rbDay1); }},
        {"time option", [](TDlgFormatting &d) { d.CheckOption(d.rbTimeFormatAMPM); }},
        {"text in front", [](TDlgFormatting &d) { d.eInFront->setText(QStringLiteral("[")); }},
        {"text between", [](TDlgFormatting &d) { d.eBetween->setText(QStringLiteral(" at ")); }},
        {"text after", [](TDlgFormatting &d) { d.eAfter->setText(QStringLiteral("]")); }},
        {"first element", [](TDlgFormatting &d) { d.rgFirstElement->SetItemIndex(horalog::kDateElement); }},
        {"last element", [](TDlgFormatting &d) { d.rgLastElement->SetItemIndex(horalog::kNoElement); }},
        {"settings loaded",
         [](TDlgFormatting &d) {
             horalog::FormatChoices loaded = horalog::DefaultSettings().format;
             // The qualified name reaches the engine's ClickOption, which works on a FormatChoices
             // value; the helper above clicks a widget.
             horalog::ClickOption(loaded, horalog::FormatOption::MonthFull);
             loaded.line = {QStringLiteral("<"), QStringLiteral("~"), QStringLiteral(">"), horalog::kDateElement,
                            horalog::kTimeElement};
             d.ShowChoices(loaded);
             d.FormCreate();
         }},
    };
    QSignalSpy announced(dialog.get(), &TDlgFormatting::FormatChanged);
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        // Cleared before the change, so a signal from an earlier row cannot pass for this one's.
        // One change may announce more than once; only silence fails.
        announced.clear();
        change(*dialog);
        EXPECT_FALSE(announced.isEmpty());
        // The expected format is derived afresh from the dialog's choices, so a stored format that
        // lagged behind the controls would differ.
        const horalog::StampFormat made = horalog::StampFormatOf(dialog->Choices());
        EXPECT_EQ(dialog->Format().datePattern.Text(), made.datePattern.Text());
        EXPECT_EQ(dialog->Format().timePattern.Text(), made.timePattern.Text());
        EXPECT_EQ(dialog->Format().line, dialog->LineFromControls());
    }
    // The loaded settings replaced what the earlier rows had set: full month name, date first,
    // time last and three new texts. The 24-hour time is back although an earlier row chose AM/PM.
    EXPECT_EQ(dialog->FormatStamp(ExampleStamp()), QStringLiteral("<August-09-57~16:00:02>"));
}

// Options the dialog holds are the choices its snapshot reports, in the engine's order.
TEST_F(DlgFormattingTest, OptionsAreAddressedByTheEnginesNames) {
    for (int i = 0; i < horalog::kFormatOptionCount; ++i) {
        const auto option = static_cast<horalog::FormatOption>(i);
        ASSERT_NE(dialog->Option(option), nullptr);
        // setChecked toggles the button directly rather than through CheckOption, so this compares
        // what the button holds with what Choices reports.
        dialog->Option(option)->setChecked(!dialog->Option(option)->isChecked());
        EXPECT_EQ(dialog->Choices().IsChecked(option), dialog->Option(option)->isChecked()) << i;
    }
    // The loop would still pass if Option and Choices shared one wrong order, so three fixed names
    // tie the numbering to real buttons.
    EXPECT_EQ(dialog->Option(horalog::FormatOption::Day1), dialog->rbDay1);
    EXPECT_EQ(dialog->Option(horalog::FormatOption::TimeFormatMilitary), dialog->rbTimeFormatMilitary);
    EXPECT_EQ(dialog->Option(horalog::FormatOption::DOWNotUsed), dialog->rbDOWNotUsed);
}

TEST_F(DlgFormattingTest, MilitaryWhateverTheDigits) {
    dialog->CheckOption(dialog->rbTimeFormatMilitary);
    // All 2 x 2 x 3 digit choices, twelve in total, give the same 160002: even with rbSecondsNone
    // the seconds are written, and no leading zero is dropped.
    for (QRadioButton *hours : {dialog->rbHours1Digit, dialog->rbHours2Digit})
        for (QRadioButton *minutes : {dialog->rbMinutes1Digit, dialog->rbMinutes2Digit})
            for (QRadioButton *seconds : {dialog->rbSecondsNone, dialog->rbSeconds1Digit, dialog->rbSeconds2Digit}) {
                dialog->CheckOption(hours);
                dialog->CheckOption(minutes);
                dialog->CheckOption(seconds);
                SCOPED_TRACE(dialog->TimePattern().Text().toStdString());
                EXPECT_EQ(dialog->lTimeExample->text(), QStringLiteral("Example: 160002"));
            }
}

TEST_F(DlgFormattingTest, AmPmExamples) {
    dialog->CheckOption(dialog->rbTimeFormatAMPM);
    EXPECT_EQ(dialog->lTimeExample->text(), QStringLiteral("Example: 04:00:02 PM"));
    dialog->CheckOption(dialog->rbHours1Digit);
    EXPECT_EQ(dialog->lTimeExample->text(), QStringLiteral("Example: 4:00:02 PM"));
}

// A date or time click refreshes its own example only; the line example waits for an
// event of its own page and then shows the new renderings.
TEST_F(DlgFormattingTest, ClicksRefreshOnlyTheirOwnPage) {
    dialog->CheckOption(dialog->rbDay1);
    // Choosing Day first moves the middle group, which held Day, on to Month, so 08-09-57 turns
    // into 09-08-57 rather than showing the day twice.
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("Example: 09-08-57"));
    EXPECT_EQ(dialog->lTimeExample->text(), QStringLiteral("Example: 16:00:02"));
    EXPECT_EQ(dialog->lExample->text(), kDefaultLine);

    dialog->CheckOption(dialog->rbTimeFormatMilitary);
    EXPECT_EQ(dialog->lTimeExample->text(), QStringLiteral("Example: 160002"));
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("Example: 09-08-57"));
    EXPECT_EQ(dialog->lExample->text(), kDefaultLine);

    // An event on the line page redraws the line example, which now also picks up the military
    // time chosen earlier. Item 0 is Time, so the time stands on both sides.
    dialog->rgLastElement->SetItemIndex(0);
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("Example: >>>>>[comment]<<<<< - name (160002/160002)"));
    dialog->rgFirstElement->SetItemIndex(1);
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("Example: >>>>>[comment]<<<<< - name (09-08-57/160002)"));
}

TEST_F(DlgFormattingTest, SameItemIndexRefreshesNothing) {
    dialog->CheckOption(dialog->rbYear4Digit);
    // Item 1 is the current one, so nothing runs and the line still lacks the four-digit year
    // chosen just before.
    dialog->rgLastElement->SetItemIndex(1);
    EXPECT_EQ(dialog->lExample->text(), kDefaultLine);
    dialog->rgLastElement->SetItemIndex(-1);
    EXPECT_EQ(dialog->rgLastElement->ItemIndex(), -1);
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("Example: >>>>>[comment]<<<<< - name (16:00:02/)"));
    for (QRadioButton *item : dialog->rgLastElement->Options())
        EXPECT_FALSE(item->isChecked());
}

TEST_F(DlgFormattingTest, CheckOptionOnCheckedDoesNothing) {
    // A marker text: the date handler would overwrite it, so finding it again later shows that the
    // handler did not run. Other tests below use the same device.
    dialog->lDateExample->setText(QStringLiteral("untouched"));
    const QString pattern = dialog->DatePattern().Text();
    dialog->CheckOption(dialog->rbMonth1);
    EXPECT_TRUE(dialog->rbMonth1->isChecked());
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("untouched"));
    EXPECT_EQ(dialog->DatePattern().Text(), pattern);
}

TEST_F(DlgFormattingTest, CheckOptionUnchecksEveryOtherOfItsGroup) {
    dialog->rbSlash1->setChecked(true); // a second checked option, as a direct write leaves it
    dialog->CheckOption(dialog->rbComma1);
    // CheckOption must clear both the slash checked by the direct write and the hyphen checked by
    // default, not merely the option that was checked last.
    for (QRadioButton *option : dialog->gbSeparator1->Options())
        EXPECT_EQ(option->isChecked(), option == dialog->rbComma1) << option->objectName().toStdString();
    EXPECT_TRUE(dialog->rbHyphen2->isChecked());
    // The comma separator brings a space with it, and the second separator keeps its hyphen.
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("Example: 08, 09-57"));
}

TEST_F(DlgFormattingTest, CheckOptionRunsOnlyItsOwnPagesHandler) {
    dialog->lDateExample->setText(QStringLiteral("date untouched"));
    dialog->lExample->setText(QStringLiteral("line untouched"));
    dialog->CheckOption(dialog->rbSeconds1Digit);
    EXPECT_EQ(dialog->lTimeExample->text(), QStringLiteral("Example: 16:00:2"));
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("date untouched"));
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("line untouched"));
}

TEST_F(DlgFormattingTest, UncheckOptionTouchesOnlyThatOption) {
    const QStringList before = Snapshot(*dialog);
    dialog->lDateExample->setText(QStringLiteral("untouched"));
    const QString pattern = dialog->DatePattern().Text();
    // Unlike CheckOption, unchecking moves no other group and rebuilds no pattern, so the first
    // group is left with nothing checked.
    dialog->UncheckOption(dialog->rbMonth1);
    dialog->UncheckOption(dialog->rbDay1); // unchecked already: stays so
    EXPECT_FALSE(dialog->rbMonth1->isChecked());
    EXPECT_FALSE(dialog->rbDay1->isChecked());
    EXPECT_FALSE(dialog->rbYear1->isChecked());
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("untouched"));
    EXPECT_EQ(dialog->DatePattern().Text(), pattern);
    QStringList expected = before;
    expected.removeOne(QStringLiteral("rbMonth1"));
    // Removing one name keeps the sorted order, and the third entry from the end is the date
    // example as Snapshot appended it.
    expected.replace(expected.size() - 3, QStringLiteral("untouched"));
    EXPECT_EQ(Snapshot(*dialog), expected);
}

// Day first and "." between day, month and year: the examples still show 9 August 2057.
TEST_F(DlgFormattingTest, DayFirstLocaleWithPeriods) {
    SeamRecorder seams;
    const horalog::FormatSettings german =
        horalog::FormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    // These two assert the premise: if the locale data gave another separator or order, the checks
    // below would say nothing about day-first settings.
    ASSERT_EQ(german.dateSeparator, QChar(u'.'));
    ASSERT_EQ(horalog::ShortDateOrder(german), horalog::DateOrder::DMY);
    horalog::SetCurrentFormatSettings(german);

    dialog->FormCreate();
    // The order and the hyphens come from the dialog's options, not the locale, so the date reads
    // month first even here.
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("Example: 08-09-57"));
    EXPECT_EQ(dialog->lTimeExample->text(), QStringLiteral("Example: 16:00:02"));
    EXPECT_EQ(dialog->lExample->text(), kDefaultLine);
    dialog->CheckOption(dialog->rbDay1);
    dialog->CheckOption(dialog->rbDOWFull);
    dialog->CheckOption(dialog->rbMonthFull);
    // What the locale does supply is the names: 9 August 2057 is a Thursday, shown as Donnerstag,
    // with a comma and a space after it.
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("Example: Donnerstag, 09-August-57"));
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
}

// Every option, text and element starts as the settings table designs it.
TEST(DlgFormattingCreation, InitialStatesAreTheDesignedDefaults) {
    // FormCreate is not called, so these are the states the constructor gives.
    TDlgFormatting dialog;
    EXPECT_EQ(dialog.Choices(), horalog::DefaultSettings().format);
    // Spelled out because the comparison above would also pass if the table and the dialog changed
    // together.
    EXPECT_EQ(dialog.eInFront->text(), QStringLiteral(">>>>>[comment]<<<<< - name ("));
    EXPECT_EQ(dialog.rgLastElement->ItemIndex(), 1);
    EXPECT_TRUE(dialog.rbMonth2Digit->isChecked());
    EXPECT_FALSE(dialog.rbMonthFull->isChecked());
}

TEST_F(DlgFormattingTest, HintsDescribeOptionsWithoutTooltips) {
    EXPECT_EQ(dialog->rbDOWFull->accessibleDescription(), QStringLiteral("Full Day (Sunday, Monday, Tuesday, etc.)"));
    EXPECT_EQ(dialog->rbTimeFormatMilitary->accessibleDescription(), QStringLiteral("24 hour format (2300)"));
    for (horalog::OptionGroupBox *group :
         {dialog->gbMonth, dialog->gbDayLength, dialog->gbYearLength, dialog->gbDayOfWeek, dialog->gbSeparator1,
          dialog->gbSeparator2, dialog->gbFormat})
        for (QRadioButton *option : group->Options()) {
            SCOPED_TRACE(option->objectName().toStdString());
            // Comparing two truth values checks both ways: rbDOWNotUsed must have no description,
            // and the other options must have one.
            EXPECT_EQ(option->accessibleDescription().isEmpty(), option == dialog->rbDOWNotUsed);
            EXPECT_TRUE(option->toolTip().isEmpty());
        }
}

TEST_F(DlgFormattingTest, Captions) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("TimeStamp Format Specification"));
    EXPECT_EQ(dialog->pcFormat->currentWidget(), dialog->tsDateFormat);
    EXPECT_EQ(dialog->pcFormat->tabText(0), QStringLiteral("&Date Format"));
    EXPECT_EQ(dialog->pcFormat->tabText(1), QStringLiteral("&Time Format"));
    EXPECT_EQ(dialog->pcFormat->tabText(2), QStringLiteral("Time &Zone"));
    EXPECT_EQ(dialog->pcFormat->tabText(3), QStringLiteral("&Put It All Together"));
    // The ampersands set the Alt keys that MnemonicsFocusCheckedOrFirstOptionAndSwitchPages
    // presses, so moving one here changes the keys there: this title answers to Alt+E.
    EXPECT_EQ(dialog->gbSeparator2->title(), QStringLiteral("S&eparator"));
    EXPECT_EQ(dialog->gbDayOfWeek->title(), QStringLiteral("Day of the &Week"));
    const QStringList separators = {QStringLiteral("Slash \"/\""), QStringLiteral("Hyphen \"-\""),
                                    QStringLiteral("Period \".\""), QStringLiteral("Comma \",\""),
                                    QStringLiteral("Space \" \"")};
    for (horalog::OptionGroupBox *group : {dialog->gbSeparator1, dialog->gbSeparator2}) {
        QStringList captions;
        for (QRadioButton *option : group->Options())
            captions << option->text();
        EXPECT_EQ(captions, separators);
    }
    EXPECT_EQ(dialog->rgFirstElement->title(), QStringLiteral("&First"));
    QStringList items;
    for (QRadioButton *item : dialog->rgFirstElement->Options())
        items << item->text();
    EXPECT_EQ(items, QStringList({QStringLiteral("Time"), QStringLiteral("Date"), QStringLiteral("Neither")}));
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("&In Front"));
    EXPECT_EQ(dialog->Label1->buddy(), dialog->eInFront);
    EXPECT_EQ(dialog->bOK->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialog->bOK->isDefault());
    EXPECT_EQ(dialog->bHelp->text(), QStringLiteral("&Help"));
}

TEST_F(DlgFormattingShown, FixedSizeAtLeastTheDesignedOne) {
    EXPECT_GE(dialog->width(), 427);
    EXPECT_GE(dialog->height(), 300);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // isVisible would also be false if a parent were hidden; isHidden tells that the button itself
    // is.
    EXPECT_TRUE(dialog->bHelp->isHidden());
    EXPECT_FALSE(dialog->bHelp->isVisible());
}

// The date row reads like the date it builds; the detail groups stand below it.
TEST_F(DlgFormattingShown, DatePageRows) {
    const QList<QWidget *> top = {dialog->gbFirst, dialog->gbSeparator1, dialog->gbBetween, dialog->gbSeparator2,
                                  dialog->gbLast};
    for (qsizetype i = 1; i < top.size(); ++i) {
        EXPECT_EQ(top[i]->y(), top[0]->y());
        // A group starts no earlier than the pixel after its neighbour's last one, so groups may
        // touch but not overlap: after x 10 and width 50 the next may start at 60.
        EXPECT_GT(top[i]->x(), top[i - 1]->x() + top[i - 1]->width() - 1);
    }
    const QList<QWidget *> second = {dialog->gbMonth, dialog->gbDayLength, dialog->gbYearLength, dialog->gbDayOfWeek};
    for (qsizetype i = 0; i < second.size(); ++i) {
        EXPECT_GE(second[i]->y(), dialog->gbSeparator1->geometry().bottom());
        if (i > 0) {
            EXPECT_GT(second[i]->x(), second[i - 1]->x());
        }
    }
    EXPECT_GT(dialog->lDateExample->y(), dialog->gbMonth->geometry().bottom());
}

TEST_F(DlgFormattingShown, LinePageTopToBottom) {
    ShowPage(dialog->tsPutItAllTogether);
    const QList<QWidget *> order = {dialog->eInFront,      dialog->rgFirstElement, dialog->eBetween,
                                    dialog->rgLastElement, dialog->eAfter,         dialog->lExample};
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_GT(order[i]->y(), order[i - 1]->y()) << order[i]->objectName().toStdString();
    const QList<horalog::OptionButton *> items = dialog->rgFirstElement->Options();
    EXPECT_EQ(items[1]->y(), items[0]->y());
    EXPECT_EQ(items[2]->y(), items[0]->y());
    EXPECT_GT(items[2]->x(), items[1]->x());
}

// Large captions widen the dialog instead of being cut off.
TEST(DlgFormattingLayout, GrowsForLargeFonts) {
    const QFont saved = QApplication::font();
    QFont large = saved;
    large.setPointSize(22);
    // Set before the dialog is built, so that its sizes are worked out from the large font. The
    // font belongs to the whole application, so it is put back once the dialog is gone.
    QApplication::setFont(large);
    {
        TDlgFormatting dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_GT(dialog.width(), 427);
        for (QRadioButton *option : dialog.tsDateFormat->findChildren<QRadioButton *>())
            EXPECT_GE(option->width(), option->minimumSizeHint().width()) << option->objectName().toStdString();
        // A group box's minimum size hint takes in its title, so this covers the titles as the
        // loop above covers the option captions.
        for (QGroupBox *group : dialog.tsDateFormat->findChildren<QGroupBox *>())
            EXPECT_GE(group->width(), group->minimumSizeHint().width()) << group->objectName().toStdString();
    }
    QApplication::setFont(saved);
}

TEST_F(DlgFormattingShown, RealClicksTakeTheCheckOptionRoad) {
    TDlgFormatting reference;
    // This dialog is never shown and gets the same steps through CheckOption. Comparing after each
    // step finds the click at which the two roads part, not merely a different end.
    reference.FormCreate();
    // When one group takes an element, another group holding it moves on in the order Day, Month,
    // Year, Day. From month, day, year, rbDay1 gives day, month, year; rbDay3 then puts Day last,
    // rbYear1 gives year, month, day, and rbDay2 sends the last group on to Month: 57, 09-August.
    const char *sequence[] = {"rbDay1", "rbDay3", "rbComma1", "rbMonthFull", "rbDOWFull", "rbYear1", "rbDay2"};
    for (const char *name : sequence) {
        ClickOption(Option(name));
        reference.CheckOption(reference.findChild<QRadioButton *>(QString::fromUtf8(name)));
        EXPECT_EQ(Snapshot(*dialog), Snapshot(reference)) << name;
    }
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("Example: Thursday, 57, 09-August"));
}

TEST_F(DlgFormattingShown, ClickOnCheckedOptionKeepsItAndRunsNothing) {
    dialog->lDateExample->setText(QStringLiteral("untouched"));
    ClickOption(dialog->rbMonth1);
    EXPECT_TRUE(dialog->rbMonth1->isChecked());
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("untouched"));
}

TEST_F(DlgFormattingShown, ClicksOnOtherPages) {
    ShowPage(dialog->tsTimeFormat);
    ClickOption(dialog->rbTimeFormatMilitary);
    EXPECT_TRUE(dialog->rbTimeFormatMilitary->isChecked());
    EXPECT_FALSE(dialog->rbTimeFormat24Hour->isChecked());
    EXPECT_EQ(dialog->lTimeExample->text(), QStringLiteral("Example: 160002"));

    ShowPage(dialog->tsPutItAllTogether);
    // Item 2 is Neither: the time drops out and the slash between stays.
    ClickOption(dialog->rgFirstElement->Options()[2]);
    EXPECT_EQ(dialog->rgFirstElement->ItemIndex(), 2);
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("Example: >>>>>[comment]<<<<< - name (/08-09-57)"));
    ClickOption(dialog->rgFirstElement->Options()[2]);
    EXPECT_TRUE(dialog->rgFirstElement->Options()[2]->isChecked());
    EXPECT_EQ(dialog->rgFirstElement->ItemIndex(), 2);
}

TEST_F(DlgFormattingShown, TypingRefreshesTheLineExamplePerKeystroke) {
    ShowPage(dialog->tsPutItAllTogether);
    dialog->eInFront->setFocus();
    // The End key comes first, so the letter lands after the bracket; keyClick without a modifier
    // types it in lower case.
    QTest::keyClick(dialog->eInFront, Qt::Key_End);
    QTest::keyClick(dialog->eInFront, Qt::Key_A);
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("Example: >>>>>[comment]<<<<< - name (a16:00:02/08-09-57)"));
    QTest::keyClick(dialog->eInFront, Qt::Key_Space);
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("Example: >>>>>[comment]<<<<< - name (a 16:00:02/08-09-57)"));

    dialog->eBetween->setFocus();
    QTest::keyClicks(dialog->eBetween, QStringLiteral("x"));
    EXPECT_EQ(dialog->eBetween->text(), QStringLiteral("/x"));
    // Typing in the text between refreshes no example, so the x is missing here and turns up with
    // the next refresh, when the closing bracket is deleted.
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("Example: >>>>>[comment]<<<<< - name (a 16:00:02/08-09-57)"));

    dialog->eAfter->setFocus();
    QTest::keyClick(dialog->eAfter, Qt::Key_End);
    QTest::keyClick(dialog->eAfter, Qt::Key_Backspace);
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("Example: >>>>>[comment]<<<<< - name (a 16:00:02/x08-09-57"));
    QTest::keyClick(dialog->eAfter, Qt::Key_BracketRight);
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("Example: >>>>>[comment]<<<<< - name (a 16:00:02/x08-09-57]"));
}

TEST_F(DlgFormattingShown, ArrowKeysMoveAndCheckWithinAGroup) {
    dialog->rbMonth1->setFocus();
    // One arrow press both moves the focus and checks: no Space is needed, and the option left
    // behind is unchecked.
    QTest::keyClick(dialog->rbMonth1, Qt::Key_Down);
    EXPECT_TRUE(dialog->rbYear1->isChecked());
    EXPECT_TRUE(dialog->rbYear1->hasFocus());
    EXPECT_FALSE(dialog->rbMonth1->isChecked());
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("Example: 57-09-09")); // third Year moved on to Day

    QTest::keyClick(dialog->rbYear1, Qt::Key_Right); // wraps round to the first option
    EXPECT_TRUE(dialog->rbDay1->isChecked());
    EXPECT_TRUE(dialog->rbDay1->hasFocus());
    EXPECT_FALSE(dialog->rbYear1->isChecked());

    QTest::keyClick(dialog->rbDay1, Qt::Key_Up);
    EXPECT_TRUE(dialog->rbYear1->hasFocus());
    QTest::keyClick(dialog->rbYear1, Qt::Key_Left);
    EXPECT_TRUE(dialog->rbMonth1->hasFocus());
    EXPECT_TRUE(dialog->rbMonth1->isChecked());
    EXPECT_FALSE(dialog->rbYear1->isChecked());
    EXPECT_TRUE(dialog->rbHyphen1->isChecked()); // the next group is not touched

    ShowPage(dialog->tsPutItAllTogether);
    QRadioButton *time = dialog->rgFirstElement->Options()[0];
    time->setFocus();
    QTest::keyClick(time, Qt::Key_Right);
    EXPECT_EQ(dialog->rgFirstElement->ItemIndex(), 1);
    // The date holds the year twice because of the arrow keys above: rbDay1 sent the other two
    // groups from Day to Month, and rbMonth1 then sent both on to Year. Hence 08-57-57, and on
    // both sides, as both elements are now Date.
    EXPECT_EQ(dialog->lExample->text(), QStringLiteral("Example: >>>>>[comment]<<<<< - name (08-57-57/08-57-57)"));
}

// Tab leaves a group in one step and enters the next at its checked option, so that Space
// there changes nothing; a group with none checked is entered at its first option.
TEST_F(DlgFormattingShown, TabStopsOncePerGroupAtItsCheckedOption) {
    // Sends the key to whatever has the focus and returns what has it afterwards, so the expected
    // stops read as one path.
    auto tab = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        return QApplication::focusWidget();
    };
    // The tab bar stands before the page in the tab order, so the first Tab enters the page's
    // first group.
    dialog->pcFormat->tabBar()->setFocus();
    EXPECT_EQ(tab(Qt::Key_Tab), dialog->rbMonth1);
    EXPECT_EQ(tab(Qt::Key_Tab), dialog->rbHyphen1);
    EXPECT_EQ(tab(Qt::Key_Tab), dialog->rbDay2);
    EXPECT_EQ(tab(Qt::Key_Backtab), dialog->rbHyphen1);
    EXPECT_EQ(tab(Qt::Key_Backtab), dialog->rbMonth1);
    const QStringList before = Snapshot(*dialog);
    QTest::keyClick(dialog->rbMonth1, Qt::Key_Space);
    EXPECT_EQ(Snapshot(*dialog), before);

    // A group whose choice changed, by a click or by the program, is entered at the new one.
    // The option that last had the focus does not win over the checked one.
    ClickOption(dialog->rbPeriod1);
    dialog->CheckOption(dialog->rbYear1);
    dialog->rbYear1->setFocus();
    // rbYear1 was focused last but rbDay1 is now the checked one, which sets the two apart for the
    // Tab that follows.
    dialog->CheckOption(dialog->rbDay1);
    dialog->pcFormat->tabBar()->setFocus();
    EXPECT_EQ(tab(Qt::Key_Tab), dialog->rbDay1);
    EXPECT_EQ(tab(Qt::Key_Tab), dialog->rbPeriod1);
    dialog->UncheckOption(dialog->rbMonth2); // the Between group had Month after the fix-up
    dialog->UncheckOption(dialog->rbDay2);
    dialog->UncheckOption(dialog->rbYear2);
    // With nothing checked in the middle group, Tab falls back on its first option.
    EXPECT_EQ(tab(Qt::Key_Tab), dialog->rbDay2);

    // The same on the line page's radio groups, set by item index.
    ShowPage(dialog->tsPutItAllTogether);
    dialog->rgFirstElement->SetItemIndex(2);
    dialog->eInFront->setFocus();
    EXPECT_EQ(tab(Qt::Key_Tab), dialog->rgFirstElement->Options()[2]);
    EXPECT_EQ(tab(Qt::Key_Tab), dialog->eBetween);
    EXPECT_EQ(tab(Qt::Key_Tab), dialog->rgLastElement->Options()[1]);
}

TEST_F(DlgFormattingShown, MnemonicsFocusCheckedOrFirstOptionAndSwitchPages) {
    QTest::keyClick(dialog.get(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog->rbDay2);
    // Nothing is left checked in the second separator group, so Alt+E has to fall back on the
    // first option.
    dialog->UncheckOption(dialog->rbHyphen2);
    QTest::keyClick(dialog.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog->rbSlash2);
    EXPECT_FALSE(dialog->rbSlash2->isChecked()); // focusing checks nothing

    QTest::keyClick(dialog.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(dialog->pcFormat->currentWidget(), dialog->tsPutItAllTogether);
    QTest::keyClick(dialog.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog->rgLastElement->Options()[1]);
    QTest::keyClick(dialog.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog->eAfter);

    QTest::keyClick(dialog.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(dialog->pcFormat->currentWidget(), dialog->tsTimeFormat);
    // Alt+F belongs to the First group on the line page and to the format group here; the key goes
    // to the page being shown.
    QTest::keyClick(dialog.get(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog->rbTimeFormat24Hour);
}

TEST_F(DlgFormattingShown, EnterAcceptsEscapeRejectsAndChoicesStay) {
    dialog->eInFront->setFocus();
    dialog->CheckOption(dialog->rbDay1);
    // Return in a line edit presses the dialog's default button, which is OK.
    QTest::keyClick(dialog->eInFront, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // Changed and then cancelled: Escape hides the dialog but takes nothing back, so the
    // four-digit year is still set below, along with the Day choice from the accepted round.
    dialog->CheckOption(dialog->rbYear4Digit);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->rbDay1->isChecked());
    EXPECT_TRUE(dialog->rbYear4Digit->isChecked());
    EXPECT_EQ(dialog->DatePattern().Text(), QStringLiteral(R"(dd"-"mm"-"yyyy)"));
}

TEST_F(DlgFormattingTest, ModalShowingEndsWithOkOrCancel) {
    // exec blocks until the dialog closes, so the key press is queued first; a zero timer fires
    // once exec's event loop runs.
    QTimer::singleShot(0, dialog.get(), [this] { QTest::keyClick(dialog.get(), Qt::Key_Return); });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    QTimer::singleShot(0, dialog.get(), [this] { dialog->bCancel->click(); });
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
