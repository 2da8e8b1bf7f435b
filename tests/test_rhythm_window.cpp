// SPDX-License-Identifier: Apache-2.0
// The rhythm dialog: its picture of the week follows the edits, its text summary names the
// busiest hour for a screen reader, both name the days as the locale does, the map is drawn in the palette's colours, and a text that
// cannot be read is told and keeps OK from closing the dialog.
#include "ParsedValues.h"
#include "RhythmDialogControls.h"
#include "engine/format/FormatSettings.h"
#include "engine/program/Errors.h"
#include "uDlgRhythm.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace horalog;

namespace {

RhythmContext Office() {
    RhythmContext context;
    context.generator.minBetween = 5;
    context.generator.maxBetween = 60;
    Schedule schedule;
    schedule.days = Accepted(ParseDays(u"mon-fri"));
    schedule.hours = Accepted(ParseHours(u"09:00-17:00"));
    context.schedule = schedule;
    context.start = *EncodeDate(2050, 1, 3);
    return context;
}

Rhythm Busy(const char *rates) {
    Rhythm rhythm;
    rhythm.gaps.shape = GapShape::Exponential;
    rhythm.busy = Accepted(ParseBusy(QString::fromLatin1(rates)));
    return rhythm;
}

TEST(RhythmDialog, ThePictureAndItsSummaryFollowTheEdits) {
    TDlgRhythm dialog;
    dialog.ShowRhythm(Busy("mon 10:00-11:00 x5"), Office());
    EXPECT_EQ(Ui(dialog).eGaps->text(), QStringLiteral("exponential"));
    EXPECT_EQ(Ui(dialog).eBusy->text(), QStringLiteral("mon 10:00-11:00 x5"));
    EXPECT_TRUE(Ui(dialog).pWeek->accessibleDescription().startsWith(u"busiest: Monday 10:00-11:00, "))
        << Ui(dialog).pWeek->accessibleDescription().toStdString();
    EXPECT_TRUE(Ui(dialog).lSummary->text().contains(Ui(dialog).pWeek->accessibleDescription()));
    // An edit moves the busiest hour at once.
    Ui(dialog).eBusy->setText(QStringLiteral("thu 15:00-16:00 x8"));
    EXPECT_TRUE(Ui(dialog).pWeek->accessibleDescription().startsWith(u"busiest: Thursday 15:00-16:00, "))
        << Ui(dialog).pWeek->accessibleDescription().toStdString();
    EXPECT_TRUE(Ui(dialog).lFault->text().isEmpty());
    EXPECT_TRUE(Ui(dialog).bOK->isEnabled());
    EXPECT_EQ(dialog.Rhythm(), Busy("thu 15:00-16:00 x8"));
}

// The weekdays read as the rest of the window's dates: the locale's names, in the summary and
// in the picture's rows.
TEST(RhythmDialog, TheDaysAreNamedAsTheLocaleNamesThem) {
    const FormatSettings saved = CurrentFormatSettings();
    const auto picture = [](TDlgRhythm &dialog) {
        Ui(dialog).pWeek->resize(Ui(dialog).pWeek->sizeHint());
        QImage image(Ui(dialog).pWeek->size(), QImage::Format_ARGB32);
        Ui(dialog).pWeek->render(&image);
        return image;
    };
    SetCurrentFormatSettings(FormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    TDlgRhythm english;
    english.ShowRhythm(Busy("thu 15:00-16:00 x8"), Office());
    const QImage englishPicture = picture(english);
    for (const auto &[locale, thursday] : {std::pair{QLocale(QLocale::German, QLocale::Germany), u"Donnerstag"},
                                           std::pair{QLocale(QLocale::Japanese, QLocale::Japan), u"木曜日"}}) {
        SetCurrentFormatSettings(FormatSettings::FromLocale(locale));
        TDlgRhythm dialog;
        dialog.ShowRhythm(Busy("thu 15:00-16:00 x8"), Office());
        const QString summary = Ui(dialog).lSummary->text();
        EXPECT_TRUE(summary.contains(thursday)) << summary.toStdString();
        EXPECT_FALSE(summary.contains(u"Thursday")) << summary.toStdString();
        if (locale.language() == QLocale::German) // its figures with a decimal comma, not a point
            EXPECT_TRUE(summary.contains(QRegularExpression(QStringLiteral("\\d,\\d")))
                        && !summary.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))))
                << summary.toStdString();
        EXPECT_NE(picture(dialog), englishPicture) << locale.name().toStdString();
    }
    SetCurrentFormatSettings(saved);
}

TEST(RhythmDialog, ATextThatCannotBeReadIsToldAndKeepsOkShut) {
    TDlgRhythm dialog;
    // One field made wrong at a time, from a rhythm that can be read.
    struct Row {
        bool gaps; // else the rates
        const char *text;
        const char *says;
    } rows[] = {
        {false, "mon 10:00-11:00 x500", "a rate is from 0.01 to 100"},
        {true, "poisson", "is not a distribution of gaps"},
        {true, "uniform", "exponential gaps only"},
    };
    for (const Row &row : rows) {
        dialog.ShowRhythm(Busy("mon 10:00-11:00 x5"), Office());
        const QString before = Ui(dialog).pWeek->accessibleDescription();
        (row.gaps ? Ui(dialog).eGaps : Ui(dialog).eBusy)->setText(QString::fromLatin1(row.text));
        EXPECT_TRUE(Ui(dialog).lFault->text().contains(QLatin1StringView(row.says)))
            << Ui(dialog).lFault->text().toStdString();
        EXPECT_FALSE(Ui(dialog).bOK->isEnabled()) << row.says;
        EXPECT_THROW(dialog.Rhythm(), Error) << row.says;
        EXPECT_EQ(Ui(dialog).pWeek->accessibleDescription().toStdString(), before.toStdString())
            << "the last picture stands";
    }
}

TEST(RhythmDialog, TheMapIsDrawnInThePalettesColours) {
    TDlgRhythm dialog;
    dialog.ShowRhythm(Busy("mon 10:00-11:00 x5"), Office());
    Ui(dialog).pWeek->resize(Ui(dialog).pWeek->sizeHint());
    const QImage image = Ui(dialog).pWeek->grab().toImage();
    // The middle of Monday's 10:00 cell, of Tuesday's 10:00 cell, and of Saturday's (no working time).
    const auto cell = [&](int weekday, int hour) {
        return image.pixelColor(36 + hour * 16 + 8, 16 + weekday * 16 + 8);
    };
    const QColor highlight = Ui(dialog).pWeek->palette().color(QPalette::Highlight);
    const QColor base = Ui(dialog).pWeek->palette().color(QPalette::Base);
    EXPECT_EQ(cell(0, 10), highlight) << "the busiest hour takes the highlight";
    EXPECT_EQ(cell(5, 10), base) << "an hour without stamps stays in the base colour";
    EXPECT_NE(cell(1, 10), base);
    EXPECT_NE(cell(1, 10), highlight);
}

} // namespace
