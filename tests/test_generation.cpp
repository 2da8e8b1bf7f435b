// SPDX-License-Identifier: Apache-2.0
// The Generate command through the real main window: what it reads from the controls, what
// it does with the list and the date picker, and that its lines are the engine's.
#include "TestSeams.h"
#include "engine/time/DateTime.h"
#include "engine/format/FormatChoices.h"
#include "engine/run/Generator.h"
#include "engine/run/Random.h"
#include "FormatDialogControls.h"
#include "WindowControls.h"
#include "uHoralog.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace horalog;

namespace {

// One stamp as the default line shows it: hh:nn:ss and the date.
struct Stamp {
    QDate date;
    QTime time;
    friend bool operator==(const Stamp &, const Stamp &) = default;
    friend std::ostream &operator<<(std::ostream &os, const Stamp &s) {
        return os << s.date.toString(Qt::ISODate).toStdString() << ' ' << s.time.toString(Qt::ISODate).toStdString();
    }
};

Stamp At(int y, int mo, int d, int h, int mi, int s = 0) { return {QDate(y, mo, d), QTime(h, mi, s)}; }

class Generation : public ::testing::Test {
protected:
    void SetUp() override {
        windows = CreateHoralogWindows();
        w = windows.get();
        SetRandSeed(0);
        // The line shows time and a four-digit-year date, so that stamps can be read back.
        Ui(FormatDialog(w)).eInFront->setText(QString());
        Ui(FormatDialog(w)).eBetween->setText(QStringLiteral(" "));
        Ui(FormatDialog(w)).eAfter->setText(QString());
        FormatDialog(w).CheckOption(Ui(FormatDialog(w)).rbYear4Digit);
    }

    // Sets both gaps, raising the maximum first so that the coupled bounds allow the minimum.
    void Gaps(int min, int max) {
        Ui(w).udMaxBetween->setValue(1440);
        Ui(w).udMinBetween->setValue(min);
        Ui(w).udMaxBetween->setValue(max);
        ASSERT_EQ(Ui(w).udMinBetween->value(), min);
        ASSERT_EQ(Ui(w).udMaxBetween->value(), max);
    }
    void Window(int start, int end) {
        Ui(w).cbValidStart->setChecked(true);
        Ui(w).udValidStart->setValue(start);
        Ui(w).udValidEnd->setValue(end);
    }

    std::vector<Stamp> Generate(int count) {
        Ui(w).udQty->setValue(count);
        const int before = Lines().size();
        w->bGoClick();
        std::vector<Stamp> stamps;
        const QStringList lines = Lines();
        for (int i = before; i < lines.size(); ++i) {
            const QStringList parts = lines[i].split(u' ');
            EXPECT_EQ(parts.size(), 2) << lines[i].toStdString();
            stamps.push_back({QDate::fromString(parts.value(1), QStringLiteral("MM-dd-yyyy")),
                              QTime::fromString(parts.value(0), QStringLiteral("HH:mm:ss"))});
        }
        return stamps;
    }
    QStringList Lines() const { return ListLines(*w); }

    SeamRecorder seams;
    std::unique_ptr<THoralog> windows;
    THoralog *w = nullptr;
};

TEST_F(Generation, DefaultsFromSeedZeroFollowTheKnownDraws) {
    // Draws with k = 90 * 60 from seed 0 are 0, 169, 4649, 1093 seconds above the 30-minute minimum.
    const std::vector<Stamp> stamps = Generate(4);
    const std::vector<Stamp> expected = {At(2050, 1, 1, 0, 30, 0), At(2050, 1, 1, 1, 2, 49), At(2050, 1, 1, 2, 50, 18),
                                         At(2050, 1, 1, 3, 38, 31)};
    EXPECT_EQ(stamps, expected);
}

// The controls as they stand, read into the engine's inputs in one pass.
TEST_F(Generation, InputsAreWhatTheControlsHold) {
    Gaps(45, 900);
    Window(8, 17);
    Ui(w).cbValidStart->setChecked(false);
    Ui(w).udQty->setValue(77);
    Menu(w).Clearlistwhengenerating1->setChecked(true);
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    Ui(w).dtStartDate->setDate(QDate(2061, 2, 3));
    const SettingsValue in = w->ReadControls();
    EXPECT_TRUE(in.clearListWhenGenerating);
    EXPECT_FALSE(in.keepFinalTimeStamp);
    EXPECT_EQ(in.startDate, *EncodeDate(2061, 2, 3));
    EXPECT_FALSE(in.generator.validateHourRange);
    EXPECT_EQ(in.generator.validStartHour, 8);
    EXPECT_EQ(in.generator.validEndHour, 17);
    EXPECT_EQ(in.generator.minBetween, 45);
    EXPECT_EQ(in.generator.maxBetween, 900);
    EXPECT_EQ(in.quantity, 77);
}

// A Generate makes, line for line, what the engine makes from the same inputs, seed and format.
TEST_F(Generation, LinesAreTheEnginesForTheSameSeed) {
    Gaps(30, 1440);
    Window(8, 17);
    FormatDialog(w).CheckOption(Ui(FormatDialog(w)).rbDOWFull);
    SetRandSeed(4242);
    Ui(w).udQty->setValue(100);
    w->bGoClick();

    RandomSource random(4242);
    TDateTime stamp = *EncodeDate(2050, 1, 1);
    const StampFormat format = StampFormatOf(FormatDialog(w).Choices());
    QStringList expected;
    for (int i = 0; i < 100; ++i) {
        NextStamp(w->ReadControls().generator, stamp, random);
        expected << format.Line(stamp);
    }
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(w->CurrentStamp, stamp);
}

TEST_F(Generation, KeepFinalTimestampCarriesOnAndThePickerFollows) {
    Gaps(600, 600);
    Ui(w).cbValidStart->setChecked(false);
    ASSERT_TRUE(Menu(w).Keepfinaltimestamp1->isChecked());
    EXPECT_EQ(Generate(3), (std::vector<Stamp>{At(2050, 1, 1, 10, 0), At(2050, 1, 1, 20, 0), At(2050, 1, 2, 6, 0)}));
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2050, 1, 2));
    // A date picked while the option is on is not read by Generate.
    Ui(w).dtStartDate->setDate(QDate(2060, 5, 5));
    EXPECT_EQ(Generate(1), std::vector<Stamp>{At(2050, 1, 2, 16, 0)});
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2050, 1, 2));
}

TEST_F(Generation, WithoutKeepEachCommandRestartsAtThePickedDate) {
    Gaps(600, 600);
    Ui(w).cbValidStart->setChecked(false);
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    Ui(w).dtStartDate->setDate(QDate(2051, 3, 4));
    const std::vector<Stamp> expected = {At(2051, 3, 4, 10, 0), At(2051, 3, 4, 20, 0)};
    EXPECT_EQ(Generate(2), expected);
    EXPECT_EQ(Generate(2), expected);
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2051, 3, 4));
}

TEST_F(Generation, ClearOptionAndQuantity) {
    EXPECT_EQ(Generate(100).size(), 100u);
    EXPECT_EQ(Lines().size(), 100);
    EXPECT_TRUE(Ui(w).mTimes->toPlainText().endsWith(u'\n'));
    Menu(w).Clearlistwhengenerating1->setChecked(true);
    Generate(3);
    EXPECT_EQ(Lines().size(), 3);
    Menu(w).Clearlistwhengenerating1->setChecked(false);
    Generate(2);
    EXPECT_EQ(Lines().size(), 5);
}

TEST_F(Generation, PassingTheLastDateShowsAnErrorAndKeepsTheListConsistent) {
    Gaps(1440, 1440);
    Ui(w).cbValidStart->setChecked(false);
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    Ui(w).dtStartDate->setDate(QDate(9999, 12, 29));
    Ui(w).udQty->setValue(5);
    w->show();
    QTest::mouseClick(Ui(w).bGo, Qt::LeftButton);
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_TRUE(seams.messages[0].contains(QStringLiteral("31 December 9999"))) << seams.messages[0].toStdString();
    EXPECT_EQ(seams.captions[0], QStringLiteral("Kelvar Trisk's Horalog"));
    // The two stamps that fit were listed and the running stamp is the last of them.
    EXPECT_EQ(Lines().size(), 2);
    EXPECT_EQ(w->CurrentStamp, static_cast<double>(*EncodeDate(9999, 12, 31)));
}

// The window and its format dialog reach each other through what the window built, not
// through a global name: with the main window's cleared, Generate still takes the choices
// clicked and saving writes them.
TEST_F(Generation, NeitherGenerateNorSavingGoesThroughTheGlobalWindow) {
    TDlgFormatting &dialog = FormatDialog(w);
    Gaps(600, 600);
    Ui(w).cbValidStart->setChecked(false);
    Ui(w).udQty->setValue(1);
    dialog.CheckOption(Ui(dialog).rbTimeFormatMilitary);
    Horalog = nullptr;
    w->bGoClick();
    const SettingsValue saved = w->SettingsFromControls();
    Horalog = w;
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("100000 01-01-2050")});
    EXPECT_TRUE(saved.format.IsChecked(FormatOption::TimeFormatMilitary));
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
}

TEST_F(Generation, GenerateUsesTheFormatInForceAtTheMoment) {
    Gaps(600, 600);
    Ui(w).cbValidStart->setChecked(false);
    FormatDialog(w).CheckOption(Ui(FormatDialog(w)).rbTimeFormatMilitary);
    Ui(FormatDialog(w)).rgLastElement->SetItemIndex(2);
    Ui(w).udQty->setValue(1);
    w->bGoClick();
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("100000 ")});
    // The text between refreshes no example of its own, and still counts from the next Generate.
    Ui(FormatDialog(w)).eBetween->setText(QStringLiteral("|"));
    Ui(FormatDialog(w)).rgFirstElement->findChildren<QRadioButton *>().at(1)->click();
    w->bGoClick();
    EXPECT_EQ(Lines().last(), QStringLiteral("01-01-2050|"));
}

} // namespace
