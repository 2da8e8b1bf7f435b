// SPDX-License-Identifier: Apache-2.0
#pragma once
// The rhythm dialog: the gaps' shape and the rates by hour of the week, edited as a copy of the
// main window's rhythm that OK hands back, with a picture of the week: the stamps expected in
// each hour under the schedule and the rhythm, as a 7 x 24 map redrawn as the user edits, and
// a text a screen reader reads ("busiest: Monday 10:00-11:00, 14 stamps a week").
#include "engine/run/Generator.h"
#include "engine/run/Rhythm.h"
#include "engine/run/RhythmReport.h"
#include "engine/schedule/Schedule.h"

#include <QDialog>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The 7 x 24 map: a cell a weekday's hour, darker in the palette's highlight the more stamps
// it expects; an hour without working time is left in the window's colour.
class TWeekMap : public QWidget {
public:
    explicit TWeekMap(QWidget *parent = nullptr);
    void SetReport(const horalog::RhythmReport &report);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    horalog::RhythmReport report_;
};

// What the picture is worked out for: the main window's inputs when the dialog opens.
struct RhythmContext {
    horalog::GeneratorInputs generator;
    std::optional<horalog::Schedule> schedule; // the effective schedule, when one is on
    horalog::TDateTime start = 0;
};

class TDlgRhythm : public QDialog {
    Q_OBJECT

public:
    explicit TDlgRhythm(QWidget *parent = nullptr);

    // The controls. The dialog keeps them to itself; tests reach them through one friend
    // (tests/support/RhythmDialogControls.h).
    struct Widgets {
        QLineEdit *eGaps = nullptr;
        QLineEdit *eBusy = nullptr;
        QLabel *lFault = nullptr;
        TWeekMap *pWeek = nullptr;
        QLabel *lSummary = nullptr;
        QPushButton *bOK = nullptr;
        QPushButton *bCancel = nullptr;
    };

    void ShowRhythm(const horalog::Rhythm &rhythm, const RhythmContext &context);
    // The rhythm the controls hold; throws Error with the fault of a text that cannot be read.
    horalog::Rhythm Rhythm() const;

    // Handlers.
    void EditChange();
    void bOKClick();

private:
    friend struct RhythmDialogControls;

    Widgets widgets_;
    RhythmContext context_;
};

// The busiest hour of a report, for the map's readers: "busiest: Monday 10:00-11:00, 14.2
// stamps a week"; or what keeps the week from having one.
QString BusiestText(const horalog::RhythmReport &report);
