// SPDX-License-Identifier: Apache-2.0
// Every dialog fits a screen of 1280 x 1024 pixels at twice the usual scale (QT_SCALE_FACTOR=2,
// a screen of 640 x 512 in the units the layouts work in) in English, German and Japanese,
// each with its translation, with its longest content: a schedule with hours, closed dates
// and a linked file; and no caption in it is cut off.
#include "ProgramFolder.h"
#include "ScratchFiles.h"
#include "Stamps.h"
#include "TestSeams.h"
#include "engine/format/FormatSettings.h"
#include "engine/program/Language.h"
#include "engine/schedule/ScheduleSettings.h"
#include "uAbout.h"
#include "FormatDialogControls.h"
#include "uDlgRhythm.h"
#include "ScheduleDialogControls.h"
#include "uDlgSchedule.h"
#include "uDlgStampText.h"
#include "uHoralog.h"
#include "uUsage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QLocale>
#include <QStyle>
#include <QTabWidget>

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

// The languages the dialogs are measured in: each with its translation and its locale's formats.
const QLocale kLocales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                            QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Japanese, QLocale::Japan)};

// The window speaks the locale's language, as it would started there.
void SpeakAs(const QLocale &locale) {
    LoadTranslation(locale.language() == QLocale::English ? QString() : locale.name().section(u'_', 0, 0));
    QLocale::setDefault(locale);
    SetCurrentFormatSettings(FormatSettings::FromLocale(locale));
}

std::unique_ptr<TDlgSchedule> LongestScheduleDialog(const QString &closedFile) {
    auto dialog = std::make_unique<TDlgSchedule>();
    GeneratorInputs gaps;
    dialog->ShowSchedule(LongestSchedule(closedFile),
                         ScheduleContext{Day(2050, 1, 3) + 0.5, gaps, 100, QString(), true});
    return dialog;
}

// The size a dialog opens at, with the window manager's frame.
QSize OpenedSize(const QDialog &dialog) {
    // A dialog of fixed size opens at that size; another at least at the size it asks for.
    const bool fixed = dialog.minimumSize() == dialog.maximumSize();
    return (fixed ? dialog.size() : dialog.size().expandedTo(dialog.sizeHint())) + kFrame;
}

void ExpectFitsTheScreen(const QSize &opened, const char *what) {
    EXPECT_LE(opened.width(), kScreen.width()) << what << "wide " << opened.width();
    EXPECT_LE(opened.height(), kScreen.height()) << what << "high " << opened.height();
}

// Whether edit, given text, scrolls it: drawn with the cursor at the end, as after typing it,
// the start of the text has moved out of sight (the cursor put back at the start is left of
// where the start of an empty edit's is).
bool ScrollsText(QLineEdit &edit, const QString &text) {
    const QString kept = edit.text();
    edit.clear();
    edit.grab();
    const int start = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    edit.setText(text);
    edit.setCursorPosition(int(text.size()));
    edit.grab(); // drawing scrolls the text to the cursor
    edit.setCursorPosition(0);
    const bool scrolled = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < start;
    edit.setText(kept);
    return scrolled;
}

// The captions under root that their widgets cut off: a button, group box or label narrower or
// lower than its text needs (a label that wraps: lower than its text needs at its width).
QStringList CutOff(const QWidget &root) {
    QStringList cut;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        QString caption;
        QSize need = widget->minimumSizeHint();
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            caption = label->text();
            if (label->wordWrap())
                need = QSize(0, label->heightForWidth(label->width()));
            else
                need = label->sizeHint();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            caption = button->text();
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
            caption = box->title();
            need.setHeight(0); // its contents are checked on their own
        } else {
            continue;
        }
        if (caption.isEmpty())
            continue;
        if (widget->width() < need.width() || widget->height() < need.height())
            cut << QStringLiteral("%1 (%2x%3, needs %4x%5)")
                       .arg(caption)
                       .arg(widget->width())
                       .arg(widget->height())
                       .arg(need.width())
                       .arg(need.height());
    }
    return cut;
}

// A linked closed-dates file with a long name for the schedule dialog to show; English and the
// locale put back afterwards.
class DialogSizes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        PutFile(closedFile, "2050-05-01\n");
    }
    void TearDown() override {
        LoadTranslation(QString());
        QLocale::setDefault(saved);
    }

    ProgramFolder folder;
    const QString closedFile = folder.FilePath(QStringLiteral("a-rather-long-name-for-public-holidays.ics"));
    const QLocale saved;
};

TEST_F(DialogSizes, EveryDialogFitsTheScreenAtTwiceTheScale) {
    for (const QLocale &locale : kLocales) {
        SCOPED_TRACE(locale.name().toStdString());
        SeamRecorder seams;
        SpeakAs(locale);
        const std::pair<const char *, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
            {"schedule", [&] { return std::unique_ptr<QDialog>(LongestScheduleDialog(closedFile)); }},
            {"stamp text", [] { return std::make_unique<TDlgStampText>(nullptr); }},
            {"rhythm", [] { return std::make_unique<TDlgRhythm>(nullptr); }},
            // On its Time Zone page, with one of the longest names and the examples across a change.
            {"format",
             [] {
                 auto dialog = std::make_unique<TDlgFormatting>(nullptr);
                 dialog->FormCreate();
                 Ui(dialog).pcFormat->setCurrentWidget(Ui(dialog).tsTimeZone);
                 dialog->SetZoneName(QStringLiteral("America/Argentina/ComodRivadavia"));
                 Ui(dialog).cbAcrossChange->setChecked(true);
                 return std::unique_ptr<QDialog>(std::move(dialog));
             }},
            {"help", [] { return std::make_unique<TUsageBox>(nullptr); }},
            {"about", [] { return std::make_unique<TAboutBox>(nullptr); }},
        };
        for (const auto &[name, make] : dialogs) {
            SCOPED_TRACE(name);
            const std::unique_ptr<QDialog> dialog = make();
            dialog->show();
            ExpectFitsTheScreen(OpenedSize(*dialog), "");
            // Each page of a dialog with tabs, shown in turn.
            QTabWidget *tabs = dialog->findChild<QTabWidget *>();
            for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
                if (tabs)
                    tabs->setCurrentIndex(page);
                QCoreApplication::processEvents();
                const QStringList cut = CutOff(*dialog);
                EXPECT_TRUE(cut.isEmpty()) << "page " << page << ": " << cut.join(QStringLiteral("; ")).toStdString();
            }
            dialog->close();
        }
        // The main window, at the size it opens at.
        const std::unique_ptr<THoralog> window = CreateHoralogWindows();
        window->show();
        QCoreApplication::processEvents();
        ExpectFitsTheScreen(window->size() + kFrame, "main window ");
        const QStringList cut = CutOff(*window);
        EXPECT_TRUE(cut.isEmpty()) << "main window: " << cut.join(QStringLiteral("; ")).toStdString();
    }
}

// Each day's hours show a working day with a break whole, in every language, in a dialog that
// still fits the screen: the edit is as wide as the text in its font within its frame, and the
// text typed into it does not scroll.
TEST_F(DialogSizes, EachDaysHoursShowADayWithABreakWhole) {
    const QString twoRanges = QStringLiteral("09:00-12:00,13:00-17:00");
    // The probe sees scrolling where there is some: in an edit as wide as one range needs.
    {
        QLineEdit narrow;
        narrow.setFixedWidth(narrow.fontMetrics().horizontalAdvance(QStringLiteral("09:00-17:00")) +
                             narrow.fontMetrics().averageCharWidth() * 2);
        narrow.show();
        ASSERT_TRUE(ScrollsText(narrow, twoRanges));
        ASSERT_FALSE(ScrollsText(narrow, QStringLiteral("09:00")));
    }
    for (const QLocale &locale : kLocales) {
        SCOPED_TRACE(locale.name().toStdString());
        SeamRecorder seams;
        SpeakAs(locale);
        const std::unique_ptr<TDlgSchedule> dialog = LongestScheduleDialog(closedFile);
        dialog->show();
        QCoreApplication::processEvents();
        ExpectFitsTheScreen(OpenedSize(*dialog), "");
        for (QLineEdit *hours : Ui(dialog).eHours) {
            SCOPED_TRACE(hours->accessibleName().toStdString());
            const int frame = 2 * hours->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, hours);
            EXPECT_GE(hours->width(), hours->fontMetrics().horizontalAdvance(twoRanges) + frame);
            EXPECT_FALSE(ScrollsText(*hours, twoRanges));
        }
    }
}

} // namespace
