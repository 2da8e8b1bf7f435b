// SPDX-License-Identifier: Apache-2.0
// Every dialog fits a screen of 1280 x 1024 pixels at twice the usual scale (QT_SCALE_FACTOR=2,
// a screen of 640 x 512 in the units the layouts work in) in English, German and Japanese,
// with its longest content: a schedule with hours, closed dates and a linked file.
#include "ProgramFolder.h"
#include "ScratchFiles.h"
#include "Stamps.h"
#include "TestSeams.h"
#include "engine/format/FormatSettings.h"
#include "engine/schedule/ScheduleSettings.h"
#include "uAbout.h"
#include "uDlgFormatting.h"
#include "uDlgSchedule.h"
#include "uDlgStampText.h"
#include "uUsage.h"

#include <QCheckBox>
#include <QDialog>
#include <QTabWidget>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace horalog;

namespace {

// The screen at twice the scale, less the frame and title bar a window manager adds.
constexpr QSize kScreen(1280 / 2, 1024 / 2);
constexpr QSize kFrame(8, 36);

ScheduleSettings LongestSchedule(const QString &closedFile) {
    ScheduleSettings s;
    s.enabled = true;
    s.schedule.days = std::get<WeekDays>(ParseDays(QStringLiteral("all")));
    s.hoursGiven = true;
    s.schedule.hours = std::get<WeekHours>(ParseHours(QStringLiteral("09:00-12:00,13:00-17:30")));
    s.schedule.closed = std::get<ClosedDates>(ParseClosedDates(QStringLiteral("2050-12-24..2050-12-26,2050-01-06")));
    s.schedule.until = Day(2050, 6, 30);
    s.schedule.spread = true;
    s.closedFile = closedFile;
    return s;
}

TEST(DialogSizes, EveryDialogFitsTheScreenAtTwiceTheScale) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString closedFile = folder.FilePath(QStringLiteral("a-rather-long-name-for-public-holidays.ics"));
    PutFile(closedFile, "2050-05-01\n");
    const QLocale saved;
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::Japanese, QLocale::Japan)}) {
        SCOPED_TRACE(locale.name().toStdString());
        SeamRecorder seams;
        QLocale::setDefault(locale);
        SetCurrentFormatSettings(FormatSettings::FromLocale(locale));
        const std::pair<const char *, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
            {"schedule",
             [&] {
                 auto dialog = std::make_unique<TDlgSchedule>();
                 GeneratorInputs gaps;
                 dialog->ShowSchedule(LongestSchedule(closedFile),
                                      ScheduleContext{Day(2050, 1, 3) + 0.5, gaps, 100, QString(), true});
                 return std::unique_ptr<QDialog>(std::move(dialog));
             }},
            {"stamp text", [] { return std::make_unique<TDlgStampText>(nullptr); }},
            // On its Time Zone page, with one of the longest names and the examples across a change.
            {"format",
             [] {
                 auto dialog = std::make_unique<TDlgFormatting>(nullptr);
                 dialog->FormCreate();
                 dialog->pcFormat->setCurrentWidget(dialog->tsTimeZone);
                 dialog->SetZoneName(QStringLiteral("America/Argentina/ComodRivadavia"));
                 dialog->cbAcrossChange->setChecked(true);
                 return std::unique_ptr<QDialog>(std::move(dialog));
             }},
            {"help", [] { return std::make_unique<TUsageBox>(nullptr); }},
            {"about", [] { return std::make_unique<TAboutBox>(nullptr); }},
        };
        for (const auto &[name, make] : dialogs) {
            SCOPED_TRACE(name);
            const std::unique_ptr<QDialog> dialog = make();
            dialog->show();
            const QSize opened = dialog->size().expandedTo(dialog->sizeHint()) + kFrame;
            EXPECT_LE(opened.width(), kScreen.width()) << "wide " << opened.width();
            EXPECT_LE(opened.height(), kScreen.height()) << "high " << opened.height();
            dialog->close();
        }
    }
    QLocale::setDefault(saved);
}

} // namespace
