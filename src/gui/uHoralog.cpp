// The main window and the Generate command.
#include "uHoralog.h"

#include "engine/Errors.h"
#include "engine/FormatSettings.h"
#include "engine/Generator.h"
#include "engine/ProfileFile.h"
#include "engine/ProgramPaths.h"
#include "engine/Random.h"
#include "engine/SettingsFile.h"
#include "engine/StampRun.h"
#include "Application.h"
#include "CalendarKeys.h"
#include "RadioGroup.h"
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
#include <QRadioButton>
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
    setWindowTitle(QStringLiteral("Kelvar & Pellam's Horalog"));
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
    // The format dialog is a child of this window and goes with it.
    if (DlgFormatting && DlgFormatting->parent() == this)
        DlgFormatting = nullptr;
}

namespace {

// A spinner with its edit, the caption above it and the unit to its right.
struct SpinnerRowDef {
    SettingsMember<std::int16_t> setting; // its position, with the bounds and default of its row
    QSpinBox *THoralog::*spinner;
    QLineEdit *THoralog::*edit;
    const char *spinnerName;
    const char *editName;
    QLabel *THoralog::*caption; // nullptr for the valid-hours start, captioned by its check box
    const char *captionName;
    const char *captionText;
    QLabel *THoralog::*unit; // nullptr when there is none
    const char *unitName;
    const char *unitText;
    int spaceBefore;
};

using T = THoralog;
using G = GeneratorInputs;
const SpinnerRowDef kSpinnerRows[] = {
    {&G::validStartHour, &T::udValidStart, &T::eValidStart, "udValidStart", "eValidStart",
     nullptr, nullptr, nullptr, &T::Label8, "Label8", "(hours)", 0},
    {&G::validEndHour, &T::udValidEnd, &T::eValidEnd, "udValidEnd", "eValidEnd",
     &T::lValidEnd, "lValidEnd", "Valid &hours end:", &T::Label9, "Label9", "(hours)", 0},
    {&G::minBetween, &T::udMinBetween, &T::eMinBetween, "udMinBetween", "eMinBetween",
     &T::Label3, "Label3", "&Min. time between:", &T::Label4, "Label4", "(minutes)", 6},
    {&G::maxBetween, &T::udMaxBetween, &T::eMaxBetween, "udMaxBetween", "eMaxBetween",
     &T::Label5, "Label5", "Max. time &between:", &T::Label6, "Label6", "(minutes)", 0},
    {&SettingsValue::quantity, &T::udQty, &T::eQty, "udQty", "eQty",
     &T::Label2, "Label2", "&Timestamps desired:", nullptr, nullptr, nullptr, 6},
};

// The checkable items of the Settings menu, in menu order, and the flag each holds.
struct OptionItemDef {
    QAction *THoralog::*item;
    const char *name;
    const char *caption;
    bool SettingsValue::*setting;
};

const OptionItemDef kOptionItems[] = {
    {&T::Clearlistwhengenerating1, "Clearlistwhengenerating1", "Clear &list when generating",
     &SettingsValue::clearListWhenGenerating},
    {&T::Keepfinaltimestamp1, "Keepfinaltimestamp1", "&Keep final timestamp", &SettingsValue::keepFinalTimeStamp},
    {&T::Savesettingsonexit1, "Savesettingsonexit1", "&Save settings on exit", &SettingsValue::saveSettingsOnExit},
};

// The check box that switches the window of valid hours on and off.
struct CheckBoxDef {
    QCheckBox *THoralog::*box;
    SettingsMember<bool> setting;
};
const CheckBoxDef kValidHoursSwitch = {&T::cbValidStart, &G::validateHourRange};

} // namespace

QLabel *THoralog::CreateLabel(const char *name, const QString &caption) {
    auto *label = new QLabel(caption, pLeft);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QSpinBox *THoralog::CreateSpinner(const char *spinnerName, const char *editName, QLineEdit *&edit,
                                  SettingsMember<std::int16_t> setting) {
    const PositionField &row = FieldOf<PositionField>(setting);
    auto *spinner = new QSpinBox(pLeft);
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
    auto *column = new QVBoxLayout(pLeft);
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
    ConnectHandlers();
}

// The left column holds the inputs; the list fills the rest.
void THoralog::CreatePanels() {
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *outer = new QHBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    pLeft = new QWidget(central);
    pLeft->setObjectName(QStringLiteral("pLeft"));
    pLeft->setMinimumWidth(kLeftColumnWidth);
    pRight = new QWidget(central);
    pRight->setObjectName(QStringLiteral("pRight"));
    outer->addWidget(pLeft);
    outer->addWidget(pRight, 1);
}

void THoralog::CreateStartDate(QVBoxLayout &column) {
    Label1 = CreateLabel("Label1", QStringLiteral("Start &date:"));
    dtStartDate = new QDateEdit(pLeft);
    dtStartDate->setObjectName(QStringLiteral("dtStartDate"));
    const DateField &row = FieldOf<DateField>(&SettingsValue::startDate);
    dtStartDate->setDateRange(ToQDate(row.minimum), ToQDate(row.maximum));
    dtStartDate->setDisplayFormat(PickerDisplayFormat(CurrentFormatSettings()));
    dtStartDate->setCalendarPopup(true);
    dtStartDate->setDate(ToQDate(DefaultSettings().startDate));
    dtStartDate->installEventFilter(this);
    // Blue title with yellow text; days of the neighbouring months in teal.
    StyleCalendarWhenOpened(dtStartDate, [](QCalendarWidget *calendar) {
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
    Label1->setBuddy(dtStartDate);
    column.addWidget(Label1);
    column.addWidget(dtStartDate);
}

void THoralog::CreateValidHoursSwitch(QVBoxLayout &column) {
    cbValidStart = new QCheckBox(QStringLiteral("&Valid hours start:"), pLeft);
    cbValidStart->setObjectName(QStringLiteral("cbValidStart"));
    cbValidStart->setChecked(kValidHoursSwitch.setting.Of(DefaultSettings()));
    cbValidStart->installEventFilter(this);
    column.addWidget(cbValidStart);
}

// Each spinner under its caption (whose mnemonic focuses it), with its unit to its right; all
// as wide as the widest needs ("1,440").
void THoralog::CreateSpinnerRows(QVBoxLayout &column) {
    int spinnerWidth = 0;
    for (const SpinnerRowDef &def : kSpinnerRows) {
        if (def.spaceBefore)
            column.addSpacing(def.spaceBefore);
        QLabel *caption = def.caption ? CreateLabel(def.captionName, QString::fromLatin1(def.captionText)) : nullptr;
        QSpinBox *spinner = CreateSpinner(def.spinnerName, def.editName, this->*def.edit, def.setting);
        this->*def.spinner = spinner;
        if (caption) {
            this->*def.caption = caption;
            caption->setBuddy(spinner);
            column.addWidget(caption);
        }
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(spinner);
        if (def.unit) {
            this->*def.unit = CreateLabel(def.unitName, QString::fromLatin1(def.unitText));
            row->addWidget(this->*def.unit);
        }
        row->addStretch(1);
        column.addLayout(row);
        spinnerWidth = std::max(spinnerWidth, spinner->sizeHint().width());
    }
    for (const SpinnerRowDef &def : kSpinnerRows)
        (this->*def.spinner)->setMinimumWidth(spinnerWidth);
}

void THoralog::CreateButtons(QVBoxLayout &column) {
    bClearList = new QPushButton(QStringLiteral("&Clear List"), pLeft);
    bClearList->setObjectName(QStringLiteral("bClearList"));
    bGo = new QPushButton(QStringLiteral("&Generate!"), pLeft);
    bGo->setObjectName(QStringLiteral("bGo"));
    bGo->setDefault(true);
    bClearList->installEventFilter(this);
    bGo->installEventFilter(this);
    column.addWidget(bClearList);
    column.addWidget(bGo);
}

void THoralog::CreateList() {
    auto *rightLayout = new QVBoxLayout(pRight);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    mTimes = new QPlainTextEdit(pRight);
    mTimes->setObjectName(QStringLiteral("mTimes"));
    mTimes->setReadOnly(true);
    // Copying lines into other text is the point: keyboard selection as well as the mouse.
    mTimes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mTimes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mTimes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTimes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rightLayout->addWidget(mTimes);
}

void THoralog::ConnectHandlers() {
    ConnectGuarded(udMinBetween, &QSpinBox::textChanged, this, &THoralog::eMinBetweenChange);
    ConnectGuarded(udMaxBetween, &QSpinBox::textChanged, this, &THoralog::eMaxBetweenChange);
    ConnectGuarded(cbValidStart, &QCheckBox::toggled, this, &THoralog::cbValidStartClick);
    ConnectGuarded(bClearList, &QPushButton::clicked, this, &THoralog::Clear1Click);
    ConnectGuarded(bGo, &QPushButton::clicked, this, &THoralog::bGoClick);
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
        QAction *a = action(menu, def.name, QString::fromLatin1(def.caption));
        a->setCheckable(true);
        a->setChecked(DefaultSettings().*def.setting);
        return a;
    };

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    Savesettings1 = action(file, "Savesettings1", QStringLiteral("&Save settings"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = separator(file, "N1");
    Exit1 = action(file, "Exit1", QStringLiteral("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu *settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    SetFormat1 = action(settings, "SetFormat1", QStringLiteral("Set &Format..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    N2 = separator(settings, "N2");
    Clear1 = action(settings, "Clear1", QStringLiteral("&Clear the list now"));
    Generatealistnow1 = action(settings, "Generatealistnow1", QStringLiteral("&Generate a list now"),
                               QKeySequence(Qt::CTRL | Qt::Key_G));
    N3 = separator(settings, "N3");
    for (const OptionItemDef &def : kOptionItems)
        this->*def.item = option(settings, def);
    // Menus do not show tooltips, so the hint is kept without being displayed.
    Keepfinaltimestamp1->setToolTip(QStringLiteral("Keep final timestamp as next starting time"));

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    Usage1 = action(help, "Usage1", QStringLiteral("&Usage"), QKeySequence(Qt::Key_F1));
    About1 = action(help, "About1", QStringLiteral("&About"));

    ConnectGuarded(Savesettings1, &QAction::triggered, this, &THoralog::Savesettings1Click);
    ConnectGuarded(Exit1, &QAction::triggered, this, &THoralog::Exit1Click);
    ConnectGuarded(SetFormat1, &QAction::triggered, this, &THoralog::SetFormat1Click);
    ConnectGuarded(Clear1, &QAction::triggered, this, &THoralog::Clear1Click);
    ConnectGuarded(Generatealistnow1, &QAction::triggered, this, &THoralog::bGoClick);
    ConnectGuarded(Usage1, &QAction::triggered, this, &THoralog::Usage1Click);
    ConnectGuarded(About1, &QAction::triggered, this, &THoralog::About1Click);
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

void THoralog::eMinBetweenChange() { udMaxBetween->setMinimum(udMinBetween->value()); }

void THoralog::eMaxBetweenChange() { udMinBetween->setMaximum(udMaxBetween->value()); }

void THoralog::cbValidStartClick() {
    const bool enabled = cbValidStart->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(udValidStart), static_cast<QWidget *>(Label8),
                       static_cast<QWidget *>(lValidEnd), static_cast<QWidget *>(udValidEnd),
                       static_cast<QWidget *>(Label9)})
        w->setEnabled(enabled);
    // The edits live inside their spinners and follow them.
}

void THoralog::Clear1Click() { mTimes->clear(); }

void THoralog::Exit1Click() { close(); }

void THoralog::Savesettings1Click() { SaveSettings(); }

void THoralog::SetFormat1Click() {
    if (formatDialog_)
        formatDialog_->exec();
}

void THoralog::Usage1Click() { ShowUsageBox(this); }

void THoralog::About1Click() { ShowAboutBox(this); }

TDateTime THoralog::StartDateValue() const { return ToDayNumber(dtStartDate->date()); }

void THoralog::SetStartDateValue(TDateTime value) { dtStartDate->setDate(ToQDate(value)); }

void THoralog::SetFormatDialog(TDlgFormatting &dialog) {
    formatDialog_ = &dialog;
    stampFormat_ = dialog.Format();
    ConnectGuarded(&dialog, &TDlgFormatting::FormatChanged, this, [this, &dialog] {
        stampFormat_ = dialog.Format();
        lineFormat_.reset();
    });
}

void THoralog::MakeLines(const GeneratorInputs &inputs, std::uint64_t count, QString &lines) {
    if (!lineFormat_ || !(lineFormat_->Settings() == CurrentFormatSettings()))
        lineFormat_.emplace(stampFormat_, CurrentFormatSettings(), u"\n");
    LinesAsText made(*lineFormat_);
    try {
        MakeStamps(inputs, *lineFormat_, count, CurrentStamp, ProgramRandom(), made);
    } catch (...) {
        lines += made.Take();
        throw;
    }
    lines += made.Take();
}

void THoralog::AppendLines(const QString &lines) {
    if (lines.isEmpty())
        return;
    QTextCursor cursor(mTimes->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(lines);
    ShowLastLine();
}

void THoralog::bGoClick() {
    // No event is processed until the command ends, so the controls cannot change in it: they
    // are read once, and the line format is the dialog's, handed over at its last change.
    const SettingsValue inputs = ReadControls();
    if (inputs.clearListWhenGenerating)
        mTimes->clear();
    if (!inputs.keepFinalTimeStamp)
        CurrentStamp = DatePart(inputs.startDate);

    QString lines;
    // Also when the stamps stop early: the list and the picker keep in step with those made.
    const auto showMade = [&] {
        AppendLines(lines);
        if (inputs.keepFinalTimeStamp)
            SetStartDateValue(DatePart(CurrentStamp));
    };
    try {
        MakeLines(inputs.generator, static_cast<std::uint64_t>(std::max<std::int16_t>(inputs.quantity, 0)), lines);
    } catch (...) {
        showMade();
        throw;
    }
    showMade();
}

int THoralog::MinimumClientHeight() const {
    const QRect go = bGo->geometry();
    const QPoint bottom = bGo->parentWidget()->mapTo(centralWidget(), go.bottomLeft());
    return bottom.y() + 1 + kSpaceBelowGenerate;
}

void THoralog::FormResize() {
    const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : 0;
    const int clientHeight = centralWidget()->height();
    const int required = std::max(MinimumClientHeight(), pLeft->minimumSizeHint().height());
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
    if (Savesettingsonexit1->isChecked() && !RunGuarded([this] { SaveSettings(); })) {
        // A failed save keeps the window open: the user can retry or uncheck the option.
        event->ignore();
        return;
    }
    event->accept();
}

SettingsValue THoralog::ReadControls() const {
    SettingsValue value;
    for (const OptionItemDef &def : kOptionItems)
        value.*def.setting = (this->*def.item)->isChecked();
    value.startDate = StartDateValue();
    kValidHoursSwitch.setting.Of(value) = (this->*kValidHoursSwitch.box)->isChecked();
    for (const SpinnerRowDef &def : kSpinnerRows)
        def.setting.Of(value) = static_cast<std::int16_t>((this->*def.spinner)->value());
    return value;
}

void THoralog::ShowControls(const SettingsValue &value) {
    for (const OptionItemDef &def : kOptionItems)
        (this->*def.item)->setChecked(value.*def.setting);
    SetStartDateValue(value.startDate);
    (this->*kValidHoursSwitch.box)->setChecked(kValidHoursSwitch.setting.Of(value));
    for (const SpinnerRowDef &def : kSpinnerRows) {
        // A position beyond the spinner's bounds widens them: the value is bounded already (the
        // minimum gap may pass its spinner's own 100 up to the maximum).
        QSpinBox *spinner = this->*def.spinner;
        const std::int16_t position = def.setting.Of(value);
        spinner->setRange(std::min<int>(spinner->minimum(), position), std::max<int>(spinner->maximum(), position));
        spinner->setValue(position);
    }
    eMinBetweenChange();
    eMaxBetweenChange();
}

SettingsValue THoralog::SettingsFromControls() const {
    SettingsValue value = ReadControls();
    value.format = FormatDialog().Choices();
    return value;
}

void THoralog::ShowSettings(const SettingsValue &value) {
    ShowControls(value);
    FormatDialog().ShowChoices(value.format);
}

TDlgFormatting &THoralog::FormatDialog() const {
    if (!formatDialog_)
        throw Error(QStringLiteral("The main window has no format dialog"));
    return *formatDialog_;
}

void THoralog::LoadSettings() {
    // Both windows' controls, in table order; the dialog's creation handler then builds the
    // patterns from the choices loaded.
    const ProfileFile file(SettingsFilePath());
    const LoadedSettings loaded = LoadSettingsFile(file);
    ShowSettings(loaded.value);
    CurrentStamp = DatePart(StartDateValue());
    // A start date the parser rejects is reported; every other setting is loaded.
    if (loaded.startDateError)
        ShowErrorMessage(loaded.startDateError->message());
}

void THoralog::SaveSettings() {
    ProfileFile file(SettingsFilePath());
    SaveSettingsFile(file, SettingsFromControls());
}

std::unique_ptr<THoralog> CreateHoralogWindows() {
    auto mainWindow = std::make_unique<THoralog>();
    Horalog = mainWindow.get();
    // The globals name the two windows for start-up alone: the windows reach each other
    // through what they are given here.
    auto *dialog = new TDlgFormatting(mainWindow.get());
    DlgFormatting = dialog;
    mainWindow->SetFormatDialog(*dialog);
    // As one handler: a load that fails leaves the patterns and examples unbuilt.
    RunGuarded([&] {
        mainWindow->LoadSettings();
        dialog->FormCreate();
    });
    return mainWindow;
}
