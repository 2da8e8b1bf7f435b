// The Generate command through the real main window: expected stamps are worked out by
// hand from the rules (fixed gaps where min = max, and the known draws from seed 0).
#include "TestSeams.h"
#include "engine/DateTime.h"
#include "engine/Random.h"
#include "uDlgFormatting.h"
#include "uHoralog.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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
        return os << s.date.toString(Qt::ISODate).toStdString() << ' '
                  << s.time.toString(Qt::ISODate).toStdString();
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
        DlgFormatting->eInFront->setText(QString());
        DlgFormatting->eBetween->setText(QStringLiteral(" "));
        DlgFormatting->eAfter->setText(QString());
        DlgFormatting->CheckOption(DlgFormatting->rbYear4Digit);
    }

    // Sets both gaps, raising the maximum first so that the coupled bounds allow the minimum.
    void Gaps(int min, int max) {
        w->udMaxBetween->setValue(1440);
        w->udMinBetween->setValue(min);
        w->udMaxBetween->setValue(max);
        ASSERT_EQ(w->udMinBetween->value(), min);
        ASSERT_EQ(w->udMaxBetween->value(), max);
    }
    void Window(int start, int end) {
        w->cbValidStart->setChecked(true);
        w->udValidStart->setValue(start);
        w->udValidEnd->setValue(end);
    }

    std::vector<Stamp> Generate(int count) {
        w->udQty->setValue(count);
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
    QStringList Lines() const {
        QStringList lines = w->mTimes->toPlainText().split(u'\n');
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }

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

TEST_F(Generation, DefaultsStayOrderedAndTheFirstStampFallsInItsRange) {
    for (std::uint32_t seed : {1u, 777u, 86399999u}) {
        SetRandSeed(seed);
        w->mTimes->clear();
        w->CurrentStamp = *EncodeDate(2050, 1, 1);
        const std::vector<Stamp> stamps = Generate(20);
        ASSERT_EQ(stamps.size(), 20u);
        EXPECT_EQ(stamps[0].date, QDate(2050, 1, 1));
        EXPECT_GE(stamps[0].time, QTime(0, 30, 0));
        EXPECT_LE(stamps[0].time, QTime(1, 59, 59));
        for (size_t i = 1; i < stamps.size(); ++i)
            EXPECT_LE(QDateTime(stamps[i - 1].date, stamps[i - 1].time), QDateTime(stamps[i].date, stamps[i].time));
    }
}

// Fixed gaps (minimum = maximum) make every stamp computable by hand.
struct FixedCase {
    const char *name;
    int gapMinutes;
    bool validate;
    int start, end;
    std::vector<Stamp> expected;
};

void PrintTo(const FixedCase &c, std::ostream *os) { *os << c.name; }

class FixedGaps : public Generation, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedGaps, ProduceTheHandWorkedStamps) {
    const FixedCase &c = GetParam();
    Gaps(c.gapMinutes, c.gapMinutes);
    Window(c.start, c.end);
    w->cbValidStart->setChecked(c.validate);
    EXPECT_EQ(Generate(static_cast<int>(c.expected.size())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedGaps,
    ::testing::Values(
        // 04:30 overshoots the end of 22..4 by 30 minutes: 22:30 of the same date.
        FixedCase{"CarryOverPastMidnight", 270, true, 22, 4,
                  {At(2050, 1, 1, 22, 30), At(2050, 1, 2, 3, 0), At(2050, 1, 3, 1, 30)}},
        FixedCase{"CarryOver0558", 358, true, 22, 4, {At(2050, 1, 1, 23, 58)}},
        // 16:40 carries 12 h 40 min past 22:00: 10:40 of the next date, outside, and stays.
        FixedCase{"ThousandMinutes", 1000, true, 22, 4, {At(2050, 1, 2, 10, 40)}},
        // Within one day with no spread the fresh offset is 0: exactly the window start.
        FixedCase{"AfterTheEndMovesToNextStart", 1050, true, 8, 17, {At(2050, 1, 2, 8, 0)}},
        FixedCase{"ZeroToTwentyThree", 1410, true, 0, 23, {At(2050, 1, 2, 0, 0)}},
        FixedCase{"EqualStartAndEndNeverMove", 270, true, 5, 5,
                  {At(2050, 1, 1, 4, 30), At(2050, 1, 1, 9, 0), At(2050, 1, 1, 13, 30)}},
        FixedCase{"EqualZeroZeroNeverMove", 270, true, 0, 0, {At(2050, 1, 1, 4, 30), At(2050, 1, 1, 9, 0)}},
        // Exactly 17:00:00 compares above the stored end bound 17 * C24.
        FixedCase{"SeventeenHoursLandsAboveEnd", 1020, true, 8, 17, {At(2050, 1, 2, 8, 0)}},
        // Exactly 09:00:00 compares equal to the stored bound and stays.
        FixedCase{"NineHoursStaysOnEnd", 540, true, 0, 9, {At(2050, 1, 1, 9, 0)}},
        FixedCase{"ZeroGapRepeatsTheStamp", 0, true, 22, 4, {At(2050, 1, 1, 0, 0), At(2050, 1, 1, 0, 0)}},
        FixedCase{"ValidationOffIsTheRunningSum", 300, false, 8, 17,
                  {At(2050, 1, 1, 5, 0), At(2050, 1, 1, 10, 0), At(2050, 1, 1, 15, 0), At(2050, 1, 1, 20, 0),
                   At(2050, 1, 2, 1, 0)}}),
    [](const ::testing::TestParamInfo<FixedCase> &info) { return std::string(info.param.name); });

TEST_F(Generation, BeforeAWindowWithinOneDayMovesToItsStartPlusAFreshDraw) {
    // Gaps 30..120 from seed 0: 00:30 lies before 08:00; the first gap is dropped and the
    // second draw (169 s) is added to the window start.
    Window(8, 17);
    EXPECT_EQ(Generate(1), std::vector<Stamp>{At(2050, 1, 1, 8, 2, 49)});
}

TEST_F(Generation, KeepFinalTimestampCarriesOnAndThePickerFollows) {
    Gaps(600, 600);
    w->cbValidStart->setChecked(false);
    ASSERT_TRUE(w->Keepfinaltimestamp1->isChecked());
    EXPECT_EQ(Generate(3), (std::vector<Stamp>{At(2050, 1, 1, 10, 0), At(2050, 1, 1, 20, 0), At(2050, 1, 2, 6, 0)}));
    EXPECT_EQ(w->dtStartDate->date(), QDate(2050, 1, 2));
    // A date picked while the option is on is not read by Generate.
    w->dtStartDate->setDate(QDate(2060, 5, 5));
    EXPECT_EQ(Generate(1), std::vector<Stamp>{At(2050, 1, 2, 16, 0)});
    EXPECT_EQ(w->dtStartDate->date(), QDate(2050, 1, 2));
}

TEST_F(Generation, WithoutKeepEachCommandRestartsAtThePickedDate) {
    Gaps(600, 600);
    w->cbValidStart->setChecked(false);
    w->Keepfinaltimestamp1->setChecked(false);
    w->dtStartDate->setDate(QDate(2051, 3, 4));
    const std::vector<Stamp> expected = {At(2051, 3, 4, 10, 0), At(2051, 3, 4, 20, 0)};
    EXPECT_EQ(Generate(2), expected);
    EXPECT_EQ(Generate(2), expected);
    EXPECT_EQ(w->dtStartDate->date(), QDate(2051, 3, 4));
}

TEST_F(Generation, ClearOptionAndQuantity) {
    EXPECT_EQ(Generate(100).size(), 100u);
    EXPECT_EQ(Lines().size(), 100);
    EXPECT_TRUE(w->mTimes->toPlainText().endsWith(u'\n'));
    w->Clearlistwhengenerating1->setChecked(true);
    Generate(3);
    EXPECT_EQ(Lines().size(), 3);
    w->Clearlistwhengenerating1->setChecked(false);
    Generate(2);
    EXPECT_EQ(Lines().size(), 5);
}

TEST_F(Generation, PassingTheLastDateShowsAnErrorAndKeepsTheListConsistent) {
    Gaps(1440, 1440);
    w->cbValidStart->setChecked(false);
    w->Keepfinaltimestamp1->setChecked(false);
    w->dtStartDate->setDate(QDate(9999, 12, 29));
    w->udQty->setValue(5);
    w->show();
    QTest::mouseClick(w->bGo, Qt::LeftButton);
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_TRUE(seams.messages[0].contains(QStringLiteral("31 December 9999"))) << seams.messages[0].toStdString();
    EXPECT_EQ(seams.captions[0], QStringLiteral("Kelvar Trisk's Horalog"));
    // The two stamps that fit were listed and the running stamp is the last of them.
    EXPECT_EQ(Lines().size(), 2);
    EXPECT_EQ(w->CurrentStamp, static_cast<double>(*EncodeDate(9999, 12, 31)));
}

TEST_F(Generation, GenerateUsesTheFormatInForceAtTheMoment) {
    Gaps(600, 600);
    w->cbValidStart->setChecked(false);
    DlgFormatting->CheckOption(DlgFormatting->rbTimeFormatMilitary);
    DlgFormatting->rgLastElement->SetItemIndex(2);
    w->udQty->setValue(1);
    w->bGoClick();
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("100000 ")});
}

} // namespace
