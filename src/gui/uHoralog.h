// SPDX-License-Identifier: Apache-2.0
#pragma once
// The main window: the generation inputs, the options menu, the list of generated lines,
// and the Generate command that advances the running stamp.
#include "engine/time/DateTime.h"
#include "engine/run/Generator.h"
#include "engine/run/Rhythm.h"
#include "engine/schedule/ScheduleSettings.h"
#include "engine/settings/SettingsTable.h"
#include "engine/format/FormatChoices.h"
#include "engine/format/StampFormat.h"
#include "engine/run/StampRun.h"
#include "engine/format/Utf8Line.h"
#include "engine/time/ZoneRules.h"

#include <QDate>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class TDlgFormatting;

class THoralog : public QMainWindow {
    Q_OBJECT
public:
    explicit THoralog(QWidget *parent = nullptr);
    ~THoralog() override;

    // The controls, grouped and named as the window's design names them: its widgets and its
    // menu items. The window keeps them to itself; tests reach them through one friend
    // (tests/WindowControls.h).
    struct Widgets {
        // Inputs (left column). Each numeric input is a spinner (ud...) whose edit (e...) shows
        // its position; the position is the value the program reads.
        QWidget *pLeft = nullptr;
        QWidget *pRight = nullptr;
        QLabel *Label1 = nullptr;
        QDateEdit *dtStartDate = nullptr;
        QCheckBox *cbValidStart = nullptr;
        QSpinBox *udValidStart = nullptr;
        QLineEdit *eValidStart = nullptr;
        QLabel *Label8 = nullptr;
        QLabel *lValidEnd = nullptr;
        QSpinBox *udValidEnd = nullptr;
        QLineEdit *eValidEnd = nullptr;
        QLabel *Label9 = nullptr;
        QLabel *Label3 = nullptr;
        QSpinBox *udMinBetween = nullptr;
        QLineEdit *eMinBetween = nullptr;
        QLabel *Label4 = nullptr;
        QLabel *Label5 = nullptr;
        QSpinBox *udMaxBetween = nullptr;
        QLineEdit *eMaxBetween = nullptr;
        QLabel *Label6 = nullptr;
        QLabel *Label2 = nullptr;
        QSpinBox *udQty = nullptr;
        QLineEdit *eQty = nullptr;
        QPushButton *bClearList = nullptr;
        QPushButton *bGo = nullptr;
        QPlainTextEdit *mTimes = nullptr;
        // The schedule: its summary above the list while it is on.
        QLabel *lSchedule = nullptr;
    };
    struct Actions {
        QAction *Savesettings1 = nullptr;
        QAction *N1 = nullptr;
        QAction *Exit1 = nullptr;
        QAction *SetFormat1 = nullptr;
        QAction *Schedule1 = nullptr; // the schedule
        QAction *Rhythm1 = nullptr;   // the rhythm, beside it
        QAction *TimeZone1 = nullptr; // the zone, on the format dialog's Time Zone page
        QAction *N2 = nullptr;
        QAction *Clear1 = nullptr;
        QAction *Generatealistnow1 = nullptr;
        QAction *Stamptext1 = nullptr; // Stamp text...
        QAction *N3 = nullptr;
        QAction *Clearlistwhengenerating1 = nullptr;
        QAction *Keepfinaltimestamp1 = nullptr;
        QAction *Savesettingsonexit1 = nullptr;
        QAction *Usage1 = nullptr;
        QAction *About1 = nullptr;
    };

    // The running stamp; 0 until settings loading sets it from the start date.
    horalog::TDateTime CurrentStamp = 0;

    // Handlers.
    // Returns true when the typed character was discarded (and the beep sounded).
    bool EditKeyPress(QChar &key);
    void eMinBetweenChange();
    void eMaxBetweenChange();
    void cbValidStartClick();
    void Clear1Click();
    void Exit1Click();
    void Savesettings1Click();
    void SetFormat1Click();
    void Usage1Click();
    void About1Click();
    void bGoClick();
    void FormResize();

    // ---- Stamp text: lines the user pastes or opens, each stamped as Generate stamps ----
    // Opens the Stamp text dialog (uHoralogStampText.cpp); its OK stamps the lines, and the
    // dialog stays open with the lines left without a stamp when not all got one.
    void Stamptext1Click();
    // The Stamp text command on text (lines each ended by a line feed): one stamp a line, made
    // as Generate makes its stamps (the running stamp, "Clear list when generating" and "Keep
    // final timestamp" as for Generate; the quantity does not count), each followed by one blank
    // and its line, appended to the list. stamped, when given, counts the lines that got their
    // stamp, also when the command throws.
    void StampText(const QString &text, std::uint64_t *stamped = nullptr);
    // The step of StampText, without the list: the lines of text stamped after CurrentStamp,
    // which moves on to the last stamp (StampLines, StampRun.h; with a schedule,
    // StampScheduledLines), added to lines. Returns and throws as MakeLines does, with the
    // lines made before in lines; stamped as for StampText.
    horalog::ScheduledRunResult MakeStampedLines(const horalog::GeneratorInputs &inputs, const QString &text,
                                                 QString &lines, const horalog::Schedule *schedule = nullptr,
                                                 std::uint64_t *stamped = nullptr);
    // ---- end of Stamp text ----
    // The schedule (uHoralogSchedule.cpp) ------------------------------------------------
    // Settings > Schedule...: the schedule dialog on a copy of the schedule; OK puts it in force.
    void Schedule1Click();
    const horalog::ScheduleSettings &ScheduleInForce() const { return schedule_; }
    // Puts settings in force: the summary line and the valid-hours controls follow.
    void SetSchedule(const horalog::ScheduleSettings &settings);
    // Whether a save writes the [Schedule] section: only when the schedule differs from the one
    // the file held at start-up or at the last save, so that a file keeps the section's bytes
    // (or its lack of one) until the user changes the schedule.
    bool ScheduleNeedsSaving() const { return !(schedule_ == scheduleSaved_); }
    // -------------------------------------------------------------------------------------

    // The format choices in force and the zone the stamps are made in (an IANA name, "local",
    // or empty for none): what loading reads, saving writes and Generate makes its lines by.
    // The format dialog, built when first opened, shows a copy and hands every change back.
    const horalog::FormatChoices &FormatInForce() const { return format_; }
    const QString &ZoneNameInForce() const { return zoneName_; }

    // The step of a Generate, without the list: count stamps after CurrentStamp, which moves
    // on to the last of them, in the line format of the choices in force (MakeStamps, StampRun.h), each line
    // and its line break added to lines; with a schedule, its stamps (MakeScheduledStamps),
    // and what they came to. Throws as those do, with the lines made before in lines.
    horalog::ScheduledRunResult MakeLines(const horalog::GeneratorInputs &inputs, std::uint64_t count, QString &lines,
                                          const horalog::Schedule *schedule = nullptr);

    // The rows of this window, read from its controls in one pass: the menu options, the start
    // date, the generator's inputs and the quantity (the format choices are not controls of
    // this window and are left empty). Generate reads them once a command.
    horalog::SettingsValue ReadControls() const;
    // Sets this window's controls to the value's rows, in table order, each control's own
    // handlers running as for any change of it; the gap spinners' bounds then follow each other.
    void ShowControls(const horalog::SettingsValue &value);
    // Every row: this window's controls and the format choices in force.
    horalog::SettingsValue SettingsFromControls() const;
    // Sets the controls and the format choices (shown in the format dialog when it is built).
    void ShowSettings(const horalog::SettingsValue &value);

    // Settings: the engine's file functions (SettingsFile.h) on what the controls and the
    // values in force hold. Loading runs once, at start-up.
    void LoadSettings();
    void SaveSettings();

    // The picker's date as a day number, and back.
    horalog::TDateTime StartDateValue() const;
    void SetStartDateValue(horalog::TDateTime value);
    // The client height below which the Generate button would be cut off.
    int MinimumClientHeight() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend struct WindowControls;

    // Construction, step by step: the controls (panels, inputs, list) and their handlers, then
    // the menus.
    void CreateControls();
    void CreatePanels();
    void CreateStartDate(QVBoxLayout &column);
    void CreateValidHoursSwitch(QVBoxLayout &column);
    void CreateSpinnerRows(QVBoxLayout &column);
    void CreateButtons(QVBoxLayout &column);
    void CreateList();
    void ConnectHandlers();
    void CreateMenus();
    QLabel *CreateLabel(const char *name, const QString &caption);
    QSpinBox *CreateSpinner(const char *spinnerName, const char *editName, QLineEdit *&edit,
                            horalog::SettingsMember<std::int16_t> setting);
    // The format dialog, built on the first call on a copy of the choices and zone in force;
    // what the user clicks in it applies at once (SetFormat, SetZone).
    TDlgFormatting &FormatDialog();
    // The choices in force, and the line format Generate compiles from them.
    void SetFormat(const horalog::FormatChoices &choices);
    void AppendLines(const QString &lines);
    // A command that adds lines to the list, as Generate and Stamp text do: the controls read
    // once, the running stamp restarted as the options say, the schedule for the run made
    // (ScheduleForRun), then make's lines put in the list (cleared first as the options say)
    // and the picker following the last stamp, also when make throws; a spread refused
    // (make's fault) is thrown with the list left as it was. With a schedule, tell then has
    // the run (for the note when its end came first).
    using ListMaker = std::function<horalog::ScheduledRunResult(const horalog::SettingsValue &inputs,
                                                                const horalog::Schedule *schedule, QString &lines)>;
    void RunListCommand(const ListMaker &make, const std::function<void(const horalog::ScheduledRunResult &run)> &tell);
    // Desktop integration (uHoralogDesktop.cpp).
    void ShowLastLine();
    void CreateAccessibility();
    void CreateKeyboardCommands();
    // The schedule (uHoralogSchedule.cpp).
    void CreateScheduleLine();
    // Reads the [Schedule] section at start-up. A key that cannot be read (or a schedule without
    // working time) leaves the schedule off for the session; the message is returned, else empty.
    QString LoadSchedule(const horalog::ProfileFile &file, const horalog::GeneratorInputs &window);
    // Writes the section into a save's batch when it needs saving.
    void SaveSchedule(horalog::ProfileFile &file) const;
    // The schedule's hours, not the window's, while it is on with hours of its own.
    bool ScheduleSetsHours() const;
    // The schedule a Generate from CurrentStamp uses: none while it is off, else the one in
    // force with the window's hours where it has none and the dates of its ClosedFile. Throws
    // Error when that file cannot be read or the schedule has no working time.
    std::optional<horalog::Schedule> ScheduleForRun(const horalog::GeneratorInputs &window) const;
    // After a scheduled Generate: the note when the end came before count stamps.
    void TellScheduledRun(const horalog::ScheduledRunResult &run, std::uint64_t count) const;
    void ShowSchedule();
    void ShowScheduleLine();
    // The rhythm (uHoralogRhythm.cpp): the [Rhythm] section read at start-up; a key that cannot
    // be read is shown, and the designed rhythm stands for the session.
    void LoadRhythm(const horalog::ProfileFile &file);
    // Settings > Rhythm...: the rhythm dialog on a copy of the rhythm; OK puts it in force.
    void Rhythm1Click();
    // Writes the [Rhythm] section into a save's batch when the rhythm differs from the file's.
    void SaveRhythm(horalog::ProfileFile &file) const;

    Widgets widgets_;
    Actions actions_;
    TDlgFormatting *formatDialog_ = nullptr; // a child of this window, once built
    horalog::FormatChoices format_;
    // The line format of format_ (StampFormatOf), and compiled for the format settings in
    // force when first used after a change.
    horalog::StampFormat stampFormat_;
    std::optional<horalog::Utf8LineFormat> lineFormat_;
    // The schedule in force, and the one the settings file holds as far as this window knows.
    horalog::ScheduleSettings schedule_;
    horalog::ScheduleSettings scheduleSaved_;
    // The zone the runs are made in (uHoralogZone.cpp), which [Settings] TimeZone holds, and
    // its name as saved; none when empty.
    std::optional<horalog::ZoneRules> zone_;
    QString zoneName_;
    // The instant the running stamp stands for, while it is the stamp the last run ended on:
    // a reading of the hour the clocks repeat is two instants, and a run carries on from the
    // one it reached.
    struct RunningInstant {
        horalog::TDateTime stamp = 0;
        std::int64_t instant = 0;
    };
    std::optional<RunningInstant> runningInstant_;
    // The running stamp as the start date last set it (at loading, or when a run starts again
    // from the start date). While CurrentStamp is still this, no stamp has carried it on, and
    // a run that keeps the final stamp starts from the start date, as the schedule dialog says.
    horalog::TDateTime startDateStamp_ = 0;
    // With a zone, the instant a run that carries on from stamp starts at: the one the last run
    // ended on while stamp is its stamp, else stamp's first instant.
    std::int64_t RunningInstantOf(horalog::TDateTime stamp) const;
    // The run's zone from the running stamp on, or none; last gets the instant it starts from,
    // and the run puts the one it ends on there.
    std::optional<horalog::ZonedRun> ZonedFromCurrentStamp(std::int64_t *last) const;
    // After a zoned run: the running stamp stands for the instant it ended on.
    void KeepRunningInstant(const std::optional<horalog::ZonedRun> &zoned, std::int64_t last);
    // Settings > Time zone...: the format dialog on its Time Zone page.
    void TimeZone1Click();
    // The zone picked put in force: the runs are made in it from the next on.
    void SetZone(const QString &name);
    horalog::Rhythm rhythm_;      // the gaps' shape and rates of every Generate and Stamp text
    horalog::Rhythm rhythmSaved_; // the one the settings file holds as far as this window knows
};

// The application's title, which captions the error box.
inline constexpr const char *kApplicationTitle = "Kelvar Trisk's Horalog";

// The single main window, set while it exists.
extern THoralog *Horalog;

// Creates the main window and loads the settings into it (a failure in loading is shown and
// ends it; the window still opens). No dialog is built until it is opened.
std::unique_ptr<THoralog> CreateHoralogWindows();
