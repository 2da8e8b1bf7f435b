// SPDX-License-Identifier: Apache-2.0
// The main window and the Generate command.
#include "uHoralog.h"

#include "engine/program/Errors.h"
#include "engine/format/FormatSettings.h"
#include "engine/run/Generator.h"
#include "engine/io/ProgramPaths.h"
#include "engine/run/Random.h"
#include "engine/run/RhythmRun.h"
#include "engine/run/StampRun.h"
#include "engine/schedule/ScheduleReport.h"
#include "Application.h"
#include "CalendarKeys.h"
#include "uAbout.h"
#include "uDlgFormatting.h"
#include "uUsage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace horalog;

THoralog *Horalog = nullptr;

namespace {

constexpr int kDesignedWidth = 390;
constexpr int kDesignedHeight = 400;
constexpr int kMinimumOuterWidth = 375;
constexpr int kSpaceBelowGenerate = 9;
constexpr int kLeftColumnWidth = 121;

const QColor kNeighbourMonthDays(0x00, 0x80, 0x80); // teal

QDate ToQDate(const Date &d) { return QDate(d.year, d.month, d.day); }
QDate ToQDate(TDateTime value) { return ToQDate(DecodeDate(static_cast<std::int32_t>(DatePart(value)))); }
TDateTime ToDayNumber(const QDate &d) {
    return static_cast<TDateTime>(EncodeDate(d.year(), d.month(), d.day()).value_or(0));
}

// The picker shows the locale's order and separator, always with a four-digit year:
// a two-digit year would turn 2050 into 1950 on editing.
QString PickerDisplayFormat(const FormatSettings &settings) {
    const QString sep = settings.dateSeparator;
    switch (ShortDateOrder(settings)) {
    case DateOrder::DMY: return "d" + sep + "M" + sep + "yyyy";
    case DateOrder::YMD: return "yyyy" + sep + "M" + sep + "d";
    case DateOrder::MDY: break;
    }
    return "M" + sep + "d" + sep + "yyyy";
}

} // namespace

THoralog::THoralog(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Horalog"));
    setWindowTitle(tr("Kelvar & Pellam's Horalog"));
    CreateControls();
    CreateMenus();

    // Bounds of the two gap spinners follow each other from the start.
    eMinBetweenChange();
    eMaxBetweenChange();
    cbValidStartClick();

    resize(kDesignedWidth, kDesignedHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    CreateAccessibility();
    CreateKeyboardCommands();
}

THoralog::~THoralog() {
    if (Horalog == this)
        Horalog = nullptr;
}

namespace {

// A spinner with its edit, the caption above it and the unit to its right.
struct SpinnerRowDef {
    SettingsMember<std::int16_t> setting; // its position, with the bounds and default of its row
    QSpinBox *THoralog::Widgets::*spinner;
    QLineEdit *THoralog::Widgets::*edit;
    const char *spinnerName;
    const char *editName;
    QLabel *THoralog::Widgets::*caption; // nullptr for the valid-hours start, captioned by its check box
    const char *captionName;
    const char *captionText;
    QLabel *THoralog::Widgets::*unit; // nullptr when there is none
    const char *unitName;
    const char *unitText;
    int spaceBefore;
};

using W = THoralog::Widgets;
using A = THoralog::Actions;
using G = GeneratorInputs;
const SpinnerRowDef kSpinnerRows[] = {
    {&G::validStartHour, &W::udValidStart, &W::eValidStart, "udValidStart", "eValidStart", nullptr, nullptr, nullptr,
     &W::Label8, "Label8", QT_TRANSLATE_NOOP("THoralog", "(hours)"), 0},
    {&G::validEndHour, &W::udValidEnd, &W::eValidEnd, "udValidEnd", "eValidEnd", &W::lValidEnd, "lValidEnd",
     QT_TRANSLATE_NOOP("THoralog", "Valid &hours end:"), &W::Label9, "Label9", QT_TRANSLATE_NOOP("THoralog", "(hours)"),
     0},
    {&G::minBetween, &W::udMinBetween, &W::eMinBetween, "udMinBetween", "eMinBetween", &W::Label3, "Label3",
     QT_TRANSLATE_NOOP("THoralog", "&Min. time between:"), &W::Label4, "Label4",
     QT_TRANSLATE_NOOP("THoralog", "(minutes)"), 6},
    {&G::maxBetween, &W::udMaxBetween, &W::eMaxBetween, "udMaxBetween", "eMaxBetween", &W::Label5, "Label5",
     QT_TRANSLATE_NOOP("THoralog", "Max. time &between:"), &W::Label6, "Label6",
     QT_TRANSLATE_NOOP("THoralog", "(minutes)"), 0},
    {&SettingsValue::quantity, &W::udQty, &W::eQty, "udQty", "eQty", &W::Label2, "Label2",
     QT_TRANSLATE_NOOP("THoralog", "&Timestamps desired:"), nullptr, nullptr, nullptr, 6},
};

// The checkable items of the Settings menu, in menu order, and the flag each holds.
struct OptionItemDef {
    QAction *THoralog::Actions::*item;
    const char *name;
    const char *caption;
    bool SettingsValue::*setting;
};

const OptionItemDef kOptionItems[] = {
    {&A::Clearlistwhengenerating1, "Clearlistwhengenerating1",
     QT_TRANSLATE_NOOP("THoralog", "Clear &list when generating"), &SettingsValue::clearListWhenGenerating},
    {&A::Keepfinaltimestamp1, "Keepfinaltimestamp1", QT_TRANSLATE_NOOP("THoralog", "&Keep final timestamp"),
     &SettingsValue::keepFinalTimeStamp},
    {&A::Savesettingsonexit1, "Savesettingsonexit1", QT_TRANSLATE_NOOP("THoralog", "&Save settings on exit"),
     &SettingsValue::saveSettingsOnExit},
};

// The check box that switches the window of valid hours on and off.
struct CheckBoxDef {
    QCheckBox *THoralog::Widgets::*box;
    SettingsMember<bool> setting;
};
const CheckBoxDef kValidHoursSwitch = {&W::cbValidStart, &G::validateHourRange};

} // namespace

QLabel *THoralog::CreateLabel(const char *name, const QString &caption) {
    auto *label = new QLabel(caption, widgets_.pLeft);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QSpinBox *THoralog::CreateSpinner(const char *spinnerName, const char *editName, QLineEdit *&edit,
                                  SettingsMember<std::int16_t> setting) {
    const PositionField &row = FieldOf<PositionField>(setting);
    auto *spinner = new QSpinBox(widgets_.pLeft);
    spinner->setObjectName(QString::fromLatin1(spinnerName));
    spinner->setRange(row.minimum, row.maximum);
    spinner->setValue(setting.Of(DefaultSettings()));
    spinner->setSingleStep(1);
    spinner->setWrapping(false);
    spinner->setGroupSeparatorShown(true);
    spinner->setAccelerated(false);
    spinner->setLocale(CurrentFormatSettings().locale);
    edit = spinner->findChild<QLineEdit *>();
    edit->setObjectName(QString::fromLatin1(editName));
    spinner->installEventFilter(this);
    edit->installEventFilter(this);
    return spinner;
}

void THoralog::CreateControls() {
    CreatePanels();
    auto *column = new QVBoxLayout(widgets_.pLeft);
    column->setContentsMargins(8, 8, 8, kSpaceBelowGenerate);
    column->setSpacing(3);
    CreateStartDate(*column);
    column->addSpacing(6);
    CreateValidHoursSwitch(*column);
    CreateSpinnerRows(*column);
    column->addSpacing(10);
    CreateButtons(*column);
    column->addStretch(1);
    CreateList();
    CreateScheduleLine();
    ConnectHandlers();
}

// The left column holds the inputs; the list fills the rest.
void THoralog::CreatePanels() {
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *outer = new QHBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    widgets_.pLeft = new QWidget(central);
    widgets_.pLeft->setObjectName(QStringLiteral("pLeft"));
    widgets_.pLeft->setMinimumWidth(kLeftColumnWidth);
    widgets_.pRight = new QWidget(central);
    widgets_.pRight->setObjectName(QStringLiteral("pRight"));
    outer->addWidget(widgets_.pLeft);
    outer->addWidget(widgets_.pRight, 1);
}

void THoralog::CreateStartDate(QVBoxLayout &column) {
    widgets_.Label1 = CreateLabel("Label1", tr("Start &date:"));
    widgets_.dtStartDate = new QDateEdit(widgets_.pLeft);
    widgets_.dtStartDate->setObjectName(QStringLiteral("dtStartDate"));
    const DateField &row = FieldOf<DateField>(&SettingsValue::startDate);
    widgets_.dtStartDate->setDateRange(ToQDate(row.minimum), ToQDate(row.maximum));
    widgets_.dtStartDate->setDisplayFormat(PickerDisplayFormat(CurrentFormatSettings()));
    widgets_.dtStartDate->setCalendarPopup(true);
    widgets_.dtStartDate->setDate(ToQDate(DefaultSettings().startDate));
    widgets_.dtStartDate->installEventFilter(this);
    // Blue title with yellow text; days of the neighbouring months in teal.
    StyleCalendarWhenOpened(widgets_.dtStartDate, [](QCalendarWidget *calendar) {
        calendar->setStyleSheet(QStringLiteral(
            "QWidget#qt_calendar_navigationbar { background-color: #0000ff; }"
            "QWidget#qt_calendar_navigationbar QToolButton { color: #ffff00; background-color: #0000ff; }"
            "QWidget#qt_calendar_navigationbar QSpinBox { color: #ffff00; background-color: #0000ff; }"));
        // The calendar paints the days of other months in its view's disabled text colour;
        // the style sheet above keeps the view from inheriting a palette set on the calendar.
        QWidget *days = calendar->findChild<QAbstractItemView *>();
        QPalette palette = days->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, kNeighbourMonthDays);
        days->setPalette(palette);
    });
    widgets_.Label1->setBuddy(widgets_.dtStartDate);
    column.addWidget(widgets_.Label1);
    column.addWidget(widgets_.dtStartDate);
}

void THoralog::CreateValidHoursSwitch(QVBoxLayout &column) {
    widgets_.cbValidStart = new QCheckBox(tr("&Valid hours start:"), widgets_.pLeft);
    widgets_.cbValidStart->setObjectName(QStringLiteral("cbValidStart"));
    widgets_.cbValidStart->setChecked(kValidHoursSwitch.setting.Of(DefaultSettings()));
    widgets_.cbValidStart->installEventFilter(this);
    column.addWidget(widgets_.cbValidStart);
}

// Each spinner under its caption (whose mnemonic focuses it), with its unit to its right; all
// as wide as the widest needs ("1,440").
void THoralog::CreateSpinnerRows(QVBoxLayout &column) {
    int spinnerWidth = 0;
    for (const SpinnerRowDef &def : kSpinnerRows) {
        if (def.spaceBefore)
            column.addSpacing(def.spaceBefore);
        QLabel *caption = def.caption ? CreateLabel(def.captionName, tr(def.captionText)) : nullptr;
        QSpinBox *spinner = CreateSpinner(def.spinnerName, def.editName, widgets_.*def.edit, def.setting);
        widgets_.*def.spinner = spinner;
        if (caption) {
            widgets_.*def.caption = caption;
            caption->setBuddy(spinner);
            column.addWidget(caption);
        }
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(spinner);
        if (def.unit) {
            widgets_.*def.unit = CreateLabel(def.unitName, tr(def.unitText));
            row->addWidget(widgets_.*def.unit);
        }
        row->addStretch(1);
        column.addLayout(row);
        spinnerWidth = std::max(spinnerWidth, spinner->sizeHint().width());
    }
    for (const SpinnerRowDef &def : kSpinnerRows)
        (widgets_.*def.spinner)->setMinimumWidth(spinnerWidth);
}

void THoralog::CreateButtons(QVBoxLayout &column) {
    widgets_.bClearList = new QPushButton(tr("&Clear List"), widgets_.pLeft);
    widgets_.bClearList->setObjectName(QStringLiteral("bClearList"));
    widgets_.bGo = new QPushButton(tr("&Generate!"), widgets_.pLeft);
    widgets_.bGo->setObjectName(QStringLiteral("bGo"));
    widgets_.bGo->setDefault(true);
    widgets_.bClearList->installEventFilter(this);
    widgets_.bGo->installEventFilter(this);
    column.addWidget(widgets_.bClearList);
    column.addWidget(widgets_.bGo);
}

void THoralog::CreateList() {
    auto *rightLayout = new QVBoxLayout(widgets_.pRight);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    widgets_.mTimes = new QPlainTextEdit(widgets_.pRight);
    widgets_.mTimes->setObjectName(QStringLiteral("mTimes"));
    widgets_.mTimes->setReadOnly(true);
    // Copying lines into other text is the point: keyboard selection as well as the mouse.
    widgets_.mTimes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    widgets_.mTimes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    widgets_.mTimes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widgets_.mTimes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rightLayout->addWidget(widgets_.mTimes);
}

void THoralog::ConnectHandlers() {
    ConnectGuarded(widgets_.udMinBetween, &QSpinBox::textChanged, this, &THoralog::eMinBetweenChange);
    ConnectGuarded(widgets_.udMaxBetween, &QSpinBox::textChanged, this, &THoralog::eMaxBetweenChange);
    ConnectGuarded(widgets_.cbValidStart, &QCheckBox::toggled, this, &THoralog::cbValidStartClick);
    ConnectGuarded(widgets_.bClearList, &QPushButton::clicked, this, &THoralog::Clear1Click);
    ConnectGuarded(widgets_.bGo, &QPushButton::clicked, this, &THoralog::bGoClick);
}

void THoralog::CreateMenus() {
    auto action = [](QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {}) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        return a;
    };
    auto separator = [](QMenu *menu, const char *name) {
        QAction *a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    // Qt flips a checkable item itself when it is triggered; its checked state is the
    // option's value, read when next needed.
    auto option = [&action](QMenu *menu, const OptionItemDef &def) {
        QAction *a = action(menu, def.name, tr(def.caption));
        a->setCheckable(true);
        a->setChecked(DefaultSettings().*def.setting);
        return a;
    };

    QMenu *file = menuBar()->addMenu(tr("&File"));
    actions_.Savesettings1 = action(file, "Savesettings1", tr("&Save settings"), QKeySequence(Qt::CTRL | Qt::Key_S));
    actions_.N1 = separator(file, "N1");
    actions_.Exit1 = action(file, "Exit1", tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu *settings = menuBar()->addMenu(tr("&Settings"));
    actions_.SetFormat1 = action(settings, "SetFormat1", tr("Set &Format..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    // The schedule.
    actions_.Schedule1 = action(settings, "Schedule1", tr("Sc&hedule..."), QKeySequence(Qt::CTRL | Qt::Key_H));
    actions_.Rhythm1 = action(settings, "Rhythm1", tr("&Rhythm..."));
    actions_.TimeZone1 = action(settings, "TimeZone1", tr("Time &zone..."));
    actions_.N2 = separator(settings, "N2");
    actions_.Clear1 = action(settings, "Clear1", tr("&Clear the list now"));
    actions_.Generatealistnow1 =
        action(settings, "Generatealistnow1", tr("&Generate a list now"), QKeySequence(Qt::CTRL | Qt::Key_G));
    // Stamp text: beside Generate, which makes its stamps the same way.
    actions_.Stamptext1 = action(settings, "Stamptext1", tr("Stamp &text..."), QKeySequence(Qt::CTRL | Qt::Key_T));
    actions_.N3 = separator(settings, "N3");
    for (const OptionItemDef &def : kOptionItems)
        actions_.*def.item = option(settings, def);
    // Menus do not show tooltips, so the hint is kept without being displayed.
    actions_.Keepfinaltimestamp1->setToolTip(tr("Keep final timestamp as next starting time"));

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    actions_.Usage1 = action(help, "Usage1", tr("&Usage"), QKeySequence(Qt::Key_F1));
    actions_.About1 = action(help, "About1", tr("&About"));

    ConnectGuarded(actions_.Savesettings1, &QAction::triggered, this, &THoralog::Savesettings1Click);
    ConnectGuarded(actions_.Exit1, &QAction::triggered, this, &THoralog::Exit1Click);
    ConnectGuarded(actions_.SetFormat1, &QAction::triggered, this, &THoralog::SetFormat1Click);
    ConnectGuarded(actions_.Schedule1, &QAction::triggered, this, &THoralog::Schedule1Click);
    ConnectGuarded(actions_.Rhythm1, &QAction::triggered, this, &THoralog::Rhythm1Click);
    ConnectGuarded(actions_.TimeZone1, &QAction::triggered, this, &THoralog::TimeZone1Click);
    ConnectGuarded(actions_.Clear1, &QAction::triggered, this, &THoralog::Clear1Click);
    ConnectGuarded(actions_.Generatealistnow1, &QAction::triggered, this, &THoralog::bGoClick);
    ConnectGuarded(actions_.Stamptext1, &QAction::triggered, this, &THoralog::Stamptext1Click);
    ConnectGuarded(actions_.Usage1, &QAction::triggered, this, &THoralog::Usage1Click);
    ConnectGuarded(actions_.About1, &QAction::triggered, this, &THoralog::About1Click);
}

bool THoralog::EditKeyPress(QChar &key) {
    const char16_t code = key.unicode();
    if (code >= 32 && code <= 127 && !(code >= u'0' && code <= u'9')) {
        key = QChar(0);
        Beep();
        return true;
    }
    return false;
}

bool THoralog::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The Generate button is the default button; a focused button presses itself.
        if (auto *button = qobject_cast<QPushButton *>(watched))
            button->click();
        else
            RunGuarded([this] { bGoClick(); });
        return true;
    }
    const bool numericEdit = qobject_cast<QSpinBox *>(watched) || qobject_cast<QLineEdit *>(watched);
    const bool commandKey = keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (numericEdit && !commandKey && keyEvent->text().size() == 1) {
        QChar typed = keyEvent->text().front();
        if (EditKeyPress(typed))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void THoralog::eMinBetweenChange() { widgets_.udMaxBetween->setMinimum(widgets_.udMinBetween->value()); }

void THoralog::eMaxBetweenChange() { widgets_.udMinBetween->setMaximum(widgets_.udMaxBetween->value()); }

void THoralog::cbValidStartClick() {
    // A schedule with hours of its own sets them instead of the window (ShowSchedule).
    const bool enabled = widgets_.cbValidStart->isChecked() && !ScheduleSetsHours();
    for (QWidget *w : {static_cast<QWidget *>(widgets_.udValidStart), static_cast<QWidget *>(widgets_.Label8),
                       static_cast<QWidget *>(widgets_.lValidEnd), static_cast<QWidget *>(widgets_.udValidEnd),
                       static_cast<QWidget *>(widgets_.Label9)})
        w->setEnabled(enabled);
    // The edits live inside their spinners and follow them.
}

void THoralog::Clear1Click() { widgets_.mTimes->clear(); }

void THoralog::Exit1Click() { close(); }

void THoralog::Savesettings1Click() { SaveSettings(); }

void THoralog::SetFormat1Click() { FormatDialog().exec(); }

void THoralog::Usage1Click() { ShowUsageBox(this); }

void THoralog::About1Click() { ShowAboutBox(this); }

TDateTime THoralog::StartDateValue() const { return ToDayNumber(widgets_.dtStartDate->date()); }

void THoralog::SetStartDateValue(TDateTime value) { widgets_.dtStartDate->setDate(ToQDate(value)); }

TDlgFormatting &THoralog::FormatDialog() {
    if (formatDialog_)
        return *formatDialog_;
    auto dialog = std::make_unique<TDlgFormatting>(this);
    dialog->ShowChoices(format_);
    dialog->SetZoneName(zoneName_);
    dialog->FormCreate();
    // From here on each change the user makes is in force at once; Cancel keeps it too.
    TDlgFormatting *shown = dialog.get();
    ConnectGuarded(shown, &TDlgFormatting::FormatChanged, this, [this, shown] { SetFormat(shown->Choices()); });
    ConnectGuarded(shown, &TDlgFormatting::ZoneChanged, this, [this, shown] { SetZone(shown->ZoneName()); });
    formatDialog_ = dialog.release();
    return *formatDialog_;
}

void THoralog::SetFormat(const FormatChoices &choices) {
    format_ = choices;
    stampFormat_ = StampFormatOf(format_);
    lineFormat_.reset();
}

namespace {

// Runs make, whose lines gather in made, and adds them to lines: also when make throws, so
// that a command stopped at the last date still lists the lines it made.
template <class Make>
ScheduledRunResult GatherLines(LinesAsText &made, QString &lines, Make &&make) {
    ScheduledRunResult run;
    try {
        run = make();
    } catch (...) {
        lines += made.Take();
        throw;
    }
    lines += made.Take();
    return run;
}

// The lines of a run as LinesAsText gathers them, counted as each gets its stamp: the count
// is known also when the run throws.
struct CountedLines {
    LinesAsText &out;
    std::uint64_t &count;
    char *Reserve(qsizetype room) { return out.Reserve(room); }
    bool Commit(char *end) {
        ++count;
        return out.Commit(end);
    }
    bool Copy(const char *data, qsizetype size) { return out.Copy(data, size); }
};

} // namespace

ScheduledRunResult THoralog::MakeLines(const GeneratorInputs &inputs, std::uint64_t count, QString &lines,
                                       const Schedule *schedule) {
    if (!lineFormat_ || !(lineFormat_->Settings() == CurrentFormatSettings()))
        lineFormat_.emplace(stampFormat_, CurrentFormatSettings(), u"\n");
    LinesAsText made(*lineFormat_);
    std::int64_t last = 0;
    const std::optional<ZonedRun> zoned = ZonedFromCurrentStamp(&last);
    const ZonedRun *zone = zoned ? &*zoned : nullptr;
    const auto keep = qScopeGuard([&] { KeepRunningInstant(zoned, last); });
    return GatherLines(made, lines, [&] {
        return MakeRhythmStamps(inputs, schedule, rhythm_, *lineFormat_, count, CurrentStamp, ProgramRandom(), made,
                                zone);
    });
}

void THoralog::AppendLines(const QString &lines) {
    if (lines.isEmpty())
        return;
    QTextCursor cursor(widgets_.mTimes->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(lines);
    ShowLastLine();
}

void THoralog::RunListCommand(const ListMaker &make, const std::function<void(const ScheduledRunResult &)> &tell) {
    // No event is processed until the command ends, so the controls cannot change in it: they
    // are read once, and the line format is that of the choices in force.
    const SettingsValue inputs = ReadControls();
    const RunStart start = NextRunStart(inputs, CurrentStamp);
    CurrentStamp = start.stamp;
    if (!start.fromLastStamp) {
        runningInstant_.reset();
        startDateStamp_ = start.stamp;
    }
    // The schedule, when one is on; one that cannot be used ends the command before the list.
    const std::optional<Schedule> schedule = ScheduleForRun(inputs.generator);

    QString lines;
    // Also when the stamps stop early: the list and the picker keep in step with those made.
    // The list is cleared as the lines go in, so that a spread refused leaves it as it was.
    const auto showMade = [&] {
        if (inputs.clearListWhenGenerating)
            widgets_.mTimes->clear();
        AppendLines(lines);
        if (inputs.keepFinalTimeStamp)
            SetStartDateValue(DatePart(CurrentStamp));
    };
    ScheduledRunResult run;
    try {
        run = make(inputs, schedule ? &*schedule : nullptr, lines);
    } catch (...) {
        showMade();
        throw;
    }
    if (!run.fault.isEmpty())
        throw Refusal(run.fault);
    showMade();
    if (schedule)
        tell(run);
}

void THoralog::bGoClick() {
    std::uint64_t count = 0;
    RunListCommand(
        [this, &count](const SettingsValue &inputs, const Schedule *schedule, QString &lines) {
            count = inputs.StampCount();
            return MakeLines(inputs.generator, count, lines, schedule);
        },
        [this, &count](const ScheduledRunResult &run) { TellScheduledRun(run, count); });
}

// The step of Stamp text (its command: uHoralogStampText.cpp).
ScheduledRunResult THoralog::MakeStampedLines(const GeneratorInputs &inputs, const QString &text, QString &lines,
                                              const Schedule *schedule, std::uint64_t *stamped) {
    // The line format in force, with the separator where Generate's lines end.
    Utf8LineFormat stamps(stampFormat_, CurrentFormatSettings(), QString::fromUtf16(kStampSeparator));
    const QByteArray bytes = text.toUtf8();
    BytesReader in(bytes);
    LinesAsText made(stamps);
    std::uint64_t counted = 0;
    CountedLines out{made, stamped ? *stamped : counted};
    std::int64_t last = 0;
    const std::optional<ZonedRun> zoned = ZonedFromCurrentStamp(&last);
    const ZonedRun *zone = zoned ? &*zoned : nullptr;
    const auto keep = qScopeGuard([&] { KeepRunningInstant(zoned, last); });
    return GatherLines(made, lines, [&] {
        // A spread spreads as many stamps as the text has lines, each ended by a line feed.
        return StampRhythmLines(inputs, schedule, rhythm_, stamps, static_cast<std::uint64_t>(text.count(u'\n')), in,
                                CurrentStamp, ProgramRandom(), out, zone);
    });
}

int THoralog::MinimumClientHeight() const {
    const QRect go = widgets_.bGo->geometry();
    const QPoint bottom = widgets_.bGo->parentWidget()->mapTo(centralWidget(), go.bottomLeft());
    return bottom.y() + 1 + kSpaceBelowGenerate;
}

void THoralog::FormResize() {
    const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : 0;
    const int clientHeight = centralWidget()->height();
    const int required = std::max(MinimumClientHeight(), widgets_.pLeft->minimumSizeHint().height());
    const int frameExtra = frameGeometry().width() - width();
    int newWidth = width();
    int newHeight = height();
    if (clientHeight < required)
        newHeight = required + menuHeight;
    if (frameGeometry().width() < kMinimumOuterWidth)
        newWidth = kMinimumOuterWidth - frameExtra;
    setMinimumSize(kMinimumOuterWidth - frameExtra, required + menuHeight);
    if (newWidth != width() || newHeight != height())
        resize(newWidth, newHeight);
}

void THoralog::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    if (isVisible())
        FormResize();
}

void THoralog::closeEvent(QCloseEvent *event) {
    if (actions_.Savesettingsonexit1->isChecked() && !RunGuarded([this] { SaveSettings(); })) {
        // A failed save keeps the window open: the user can retry or uncheck the option.
        event->ignore();
        return;
    }
    event->accept();
}

SettingsValue THoralog::ReadControls() const {
    SettingsValue value;
    for (const OptionItemDef &def : kOptionItems)
        value.*def.setting = (actions_.*def.item)->isChecked();
    value.startDate = StartDateValue();
    kValidHoursSwitch.setting.Of(value) = (widgets_.*kValidHoursSwitch.box)->isChecked();
    for (const SpinnerRowDef &def : kSpinnerRows)
        def.setting.Of(value) = static_cast<std::int16_t>((widgets_.*def.spinner)->value());
    return value;
}

void THoralog::ShowControls(const SettingsValue &value) {
    for (const OptionItemDef &def : kOptionItems)
        (actions_.*def.item)->setChecked(value.*def.setting);
    SetStartDateValue(value.startDate);
    (widgets_.*kValidHoursSwitch.box)->setChecked(kValidHoursSwitch.setting.Of(value));
    for (const SpinnerRowDef &def : kSpinnerRows) {
        // A position beyond the spinner's bounds widens them: the value is bounded already (the
        // minimum gap may pass its spinner's own 100 up to the maximum).
        QSpinBox *spinner = widgets_.*def.spinner;
        const std::int16_t position = def.setting.Of(value);
        spinner->setRange(std::min<int>(spinner->minimum(), position), std::max<int>(spinner->maximum(), position));
        spinner->setValue(position);
    }
    eMinBetweenChange();
    eMaxBetweenChange();
}

SettingsValue THoralog::SettingsFromControls() const {
    SettingsValue value = ReadControls();
    value.format = format_;
    return value;
}

void THoralog::ShowSettings(const SettingsValue &value) {
    ShowControls(value);
    SetFormat(value.format);
    if (formatDialog_)
        formatDialog_->ShowChoices(format_);
}

std::unique_ptr<THoralog> CreateHoralogWindows() {
    auto mainWindow = std::make_unique<THoralog>();
    Horalog = mainWindow.get();
    RunGuarded([&] { mainWindow->LoadSettings(); });
    return mainWindow;
}
