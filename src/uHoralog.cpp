// The main window and the Generate command.
#include "uHoralog.h"

#include "SettingsTable.h"
#include "platform/Application.h"
#include "platform/DateParser.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"
#include "platform/IniValues.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramPaths.h"
#include "platform/Random.h"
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
#include <map>
#include <string_view>

using namespace horalog;

// Builds the timestamp generator's main window, produces the lists and keeps the choices in a
// settings file. CreateHoralogWindows makes the window first and the format dialog as its child,
// and sets the globals Horalog and DlgFormatting, on which loading, saving and stamp formatting
// depend. A press of Generate runs bGoClick, which calls NextStamp once per line; each call moves
// CurrentStamp forward by a random gap, fits it to the valid hours and has the dialog format it.
// LoadSettings and SaveSettings walk one table, kSettings, and find the controls by object name,
// so those names must match the table's targets.
THoralog *Horalog = nullptr;

namespace {

constexpr int kDesignedWidth = 390;
constexpr int kDesignedHeight = 400;
// This width includes the window frame, so FormResize subtracts the frame before using it as a
// widget size.
constexpr int kMinimumOuterWidth = 375;
// Serves both as the bottom margin of the left column and in MinimumClientHeight, so the computed
// minimum height agrees with the layout.
constexpr int kSpaceBelowGenerate = 9;
constexpr int kLeftColumnWidth = 121;

const QColor kNeighbourMonthDays(0x00, 0x80, 0x80); // teal
// These bounds limit the date picker; the upper limit for generated stamps is tested separately in
// NextStamp.
const QDate kFirstPickableDate(1900, 1, 1);
const QDate kLastPickableDate(9999, 12, 31);

// The time of day is dropped before decoding, so every moment of one day gives the same calendar
// date.
QDate ToQDate(TDateTime value) {
    const Date d = DecodeDate(static_cast<std::int32_t>(DatePart(value)));
    return QDate(d.year, d.month, d.day);
}

// The picker shows the locale's order and separator, always with a four-digit year:
// a two-digit year would turn 2050 into 1950 on editing.
QString PickerDisplayFormat(const FormatSettings &settings) {
    const QString sep = settings.dateSeparator;
    switch (ShortDateOrder(settings)) {
    case DateOrder::DMY: return "d" + sep + "M" + sep + "yyyy";
    case DateOrder::YMD: return "yyyy" + sep + "M" + sep + "d";
    // Month-first order leaves the switch and shares the return below, which also covers a value
    // outside the enumeration.
    case DateOrder::MDY: break;
    }
    return "M" + sep + "d" + sep + "yyyy";
}

// The built-in start date is written month first with "/", and means 1 January 2050 in
// every locale.
TDateTime DefaultStartDate() {
    // Works on a local copy, so replacing the separator leaves the locale's own format settings as
    // they were.
    FormatSettings settings = CurrentFormatSettings();
    settings.dateSeparator = u'/';
    // A string_view need not end in a null character, so its length is passed along with its
    // pointer.
    const std::string_view text = SettingOf("dtStartDate").defaultValue;
    return StrToDate(QString::fromLatin1(text.data(), text.size()), settings, DateOrder::MDY);
}

QString LastDateMessage() {
    return QStringLiteral("The stamps would pass 31 December 9999, the last date Horalog can show; "
                          "pick an earlier start date or fewer stamps");
}

} // namespace

// The controls and menus must exist before the handlers below are called. Their initial values
// were set before the signals were connected, so no handler has run yet and the dependent bounds
// and enabled states have to be set by hand here.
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
    // primaryScreen returns null when there is no screen; the window then keeps the position it
    // has. availableGeometry leaves out areas such as a taskbar, so the window is centred in the
    // usable space.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // These two run last, when the controls and menu actions made above exist.
    CreateAccessibility();
    CreateKeyboardCommands();
}

// The body runs before the QObject base deletes the children, so the dialog can still be asked for
// its parent. Each global is cleared only when it refers to this window or its dialog, so
// destroying one window leaves another's pointers alone.
THoralog::~THoralog() {
    if (Horalog == this)
        Horalog = nullptr;
    // The format dialog is a child of this window and goes with it.
    if (DlgFormatting && DlgFormatting->parent() == this)
        DlgFormatting = nullptr;
}

// Makes a spinner from its row in the settings table. spinnerName is both the lookup key for that
// row and the object name by which loading and saving find the spinner later. The spinner owns the
// line edit handed back through edit, so callers must not delete it.
QSpinBox *THoralog::CreateSpinner(const char *spinnerName, const char *editName, QLineEdit *&edit) {
    const Setting &setting = SettingOf(spinnerName);
    auto *spinner = new QSpinBox(pLeft);
    spinner->setObjectName(QString::fromLatin1(spinnerName));
    // The range must come before the value: a new QSpinBox allows 0 to 99, so setting a default of
    // 100 first would cut it to 99.
    spinner->setRange(setting.minimum, setting.maximum);
    spinner->setValue(QString::fromLatin1(setting.defaultValue.data(), setting.defaultValue.size()).toInt());
    spinner->setSingleStep(1);
    spinner->setWrapping(false);
    spinner->setGroupSeparatorShown(true);
    spinner->setAccelerated(false);
    // The C locale writes no thousands separator by default, so US English takes its place and
    // 1440 still shows as 1,440.
    spinner->setLocale(QLocale::system().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                                  : QLocale::system());
    edit = spinner->findChild<QLineEdit *>();
    edit->setObjectName(QString::fromLatin1(editName));
    // Both the spinner and its inner edit are watched, so a key is screened whichever of the two
    // receives it; eventFilter recognises both types.
    spinner->installEventFilter(this);
    edit->installEventFilter(this);
    return spinner;
}

// Builds both halves of the window: the input column on the left and the list on the right. The
// signals are connected at the very end, so setting initial values here triggers no handler.
void THoralog::CreateControls() {
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *outer = new QHBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    pLeft = new QWidget(central);
    pLeft->setObjectName(QStringLiteral("pLeft"));
    pRight = new QWidget(central);
    pRight->setObjectName(QStringLiteral("pRight"));
    outer->addWidget(pLeft);
    outer->addWidget(pRight, 1);

    auto *column = new QVBoxLayout(pLeft);
    column->setContentsMargins(8, 8, 8, kSpaceBelowGenerate);
    column->setSpacing(3);
    pLeft->setMinimumWidth(kLeftColumnWidth);

    auto label = [this](const char *name, const QString &caption) {
        auto *l = new QLabel(caption, pLeft);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // A spinner with its unit label to the right.
    auto spinnerRow = [column](QSpinBox *spinner, QLabel *unit) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(spinner);
        // The quantity spinner passes null here because it has no unit label.
        if (unit)
            row->addWidget(unit);
        row->addStretch(1);
        column->addLayout(row);
    };

    Label1 = label("Label1", QStringLiteral("Start &date:"));
    dtStartDate = new QDateEdit(pLeft);
    dtStartDate->setObjectName(QStringLiteral("dtStartDate"));
    dtStartDate->setDateRange(kFirstPickableDate, kLastPickableDate);
    dtStartDate->setDisplayFormat(PickerDisplayFormat(CurrentFormatSettings()));
    // calendarWidget returns null unless the popup is switched on, and the styling below uses its
    // result unchecked, so this call has to come first.
    dtStartDate->setCalendarPopup(true);
    dtStartDate->setDate(ToQDate(DefaultStartDate()));
    // The filter makes Enter generate from the date field too. A date edit is neither a QSpinBox
    // nor a QLineEdit, so the digits-only test does not apply and date separators can be typed.
    dtStartDate->installEventFilter(this);
    {
        // Blue title with yellow text; days of the neighbouring months in teal.
        QCalendarWidget *calendar = dtStartDate->calendarWidget();
        calendar->setStyleSheet(QStringLiteral(
            "QWidget#qt_calendar_navigationbar { background-color: #0000ff; }"
            "QWidget#qt_calendar_navigationbar QToolButton { color: #ffff00; background-color: #0000ff; }"
            "QWidget#qt_calendar_navigationbar QSpinBox { color: #ffff00; background-color: #0000ff; }"));
        // The calendar paints the days of other months in its view's disabled text colour;
        // the style sheet above keeps the view from inheriting a palette set on the calendar.
        QWidget *days = calendar->findChild<QAbstractItemView *>();
        // The palette is copied, changed and set back because palette() returns a constant
        // reference.
        QPalette palette = days->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, kNeighbourMonthDays);
        days->setPalette(palette);
    }
    // The & mnemonic of a label works through its buddy: Alt+D moves the focus to the date picker.
    Label1->setBuddy(dtStartDate);
    column->addWidget(Label1);
    column->addWidget(dtStartDate);
    column->addSpacing(6);

    cbValidStart = new QCheckBox(QStringLiteral("&Valid hours start:"), pLeft);
    cbValidStart->setObjectName(QStringLiteral("cbValidStart"));
    cbValidStart->setChecked(DefaultChecked("cbValidStart"));
    cbValidStart->installEventFilter(this);
    column->addWidget(cbValidStart);
    udValidStart = CreateSpinner("udValidStart", "eValidStart", eValidStart);
    Label8 = label("Label8", QStringLiteral("(hours)"));
    spinnerRow(udValidStart, Label8);

    // A captioned spinner: the caption above, its mnemonic focusing the spinner.
    auto captionedSpinner = [&](QLabel *&caption, const char *captionName, const QString &text,
                                const char *spinnerName, const char *editName, QLineEdit *&edit, QLabel *unit) {
        caption = label(captionName, text);
        column->addWidget(caption);
        QSpinBox *spinner = CreateSpinner(spinnerName, editName, edit);
        caption->setBuddy(spinner);
        spinnerRow(spinner, unit);
        return spinner;
    };
    // The unit label is created and stored in its member while the arguments are evaluated, so it
    // exists by the time the helper places it beside the spinner.
    udValidEnd = captionedSpinner(lValidEnd, "lValidEnd", QStringLiteral("Valid &hours end:"), "udValidEnd",
                                  "eValidEnd", eValidEnd, Label9 = label("Label9", QStringLiteral("(hours)")));
    column->addSpacing(6);
    udMinBetween = captionedSpinner(Label3, "Label3", QStringLiteral("&Min. time between:"), "udMinBetween",
                                    "eMinBetween", eMinBetween, Label4 = label("Label4", QStringLiteral("(minutes)")));
    udMaxBetween = captionedSpinner(Label5, "Label5", QStringLiteral("Max. time &between:"), "udMaxBetween",
                                    "eMaxBetween", eMaxBetween, Label6 = label("Label6", QStringLiteral("(minutes)")));
    column->addSpacing(6);
    udQty = captionedSpinner(Label2, "Label2", QStringLiteral("&Timestamps desired:"), "udQty", "eQty", eQty, nullptr);
    column->addSpacing(10);

    bClearList = new QPushButton(QStringLiteral("&Clear List"), pLeft);
    bClearList->setObjectName(QStringLiteral("bClearList"));
    bGo = new QPushButton(QStringLiteral("&Generate!"), pLeft);
    bGo->setObjectName(QStringLiteral("bGo"));
    bGo->setDefault(true);
    bClearList->installEventFilter(this);
    bGo->installEventFilter(this);
    column->addWidget(bClearList);
    column->addWidget(bGo);
    column->addStretch(1);

    // One width for every spinner, wide enough for the widest value ("1,440").
    int spinnerWidth = 0;
    // Runs after all five spinners have their ranges and locale, because a spinner's size hint is
    // worked out from the texts of its bounds.
    for (QSpinBox *spinner : {udValidStart, udValidEnd, udMinBetween, udMaxBetween, udQty})
        spinnerWidth = std::max(spinnerWidth, spinner->sizeHint().width());
    for (QSpinBox *spinner : {udValidStart, udValidEnd, udMinBetween, udMaxBetween, udQty})
        spinner->setMinimumWidth(spinnerWidth);

    auto *rightLayout = new QVBoxLayout(pRight);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    mTimes = new QPlainTextEdit(pRight);
    mTimes->setObjectName(QStringLiteral("mTimes"));
    mTimes->setReadOnly(true);
    // Copying lines into other text is the point: keyboard selection as well as the mouse.
    mTimes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // With both scroll bars off, wrapping keeps a long stamp fully readable; the text can still be
    // scrolled by wheel or keyboard.
    mTimes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mTimes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTimes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rightLayout->addWidget(mTimes);

    // bGoClick rethrows its errors, and exceptions must not travel through Qt's signal delivery,
    // so the handlers are wrapped in Guarded.
    connect(udMinBetween, &QSpinBox::textChanged, this, Guarded(this, &THoralog::eMinBetweenChange));
    connect(udMaxBetween, &QSpinBox::textChanged, this, Guarded(this, &THoralog::eMaxBetweenChange));
    connect(cbValidStart, &QCheckBox::toggled, this, Guarded(this, &THoralog::cbValidStartClick));
    connect(bClearList, &QPushButton::clicked, this, Guarded(this, &THoralog::Clear1Click));
    connect(bGo, &QPushButton::clicked, this, Guarded(this, &THoralog::bGoClick));
}

void THoralog::CreateMenus() {
    // The object name given here is how TargetOf finds an option's menu item when settings are
    // loaded or saved; renaming one here without changing the table breaks both. An empty key
    // sequence leaves the item without a shortcut.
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
    auto option = [&action](QMenu *menu, const char *name, const QString &caption) {
        QAction *a = action(menu, name, caption);
        a->setCheckable(true);
        // The table supplies the initial state, so a built-in default is kept in one place for
        // both the menu and LoadSettings.
        a->setChecked(DefaultChecked(name));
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
    Clearlistwhengenerating1 = option(settings, "Clearlistwhengenerating1", QStringLiteral("Clear &list when generating"));
    Keepfinaltimestamp1 = option(settings, "Keepfinaltimestamp1", QStringLiteral("&Keep final timestamp"));
    // Menus do not show tooltips, so the hint is kept without being displayed.
    Keepfinaltimestamp1->setToolTip(QStringLiteral("Keep final timestamp as next starting time"));
    Savesettingsonexit1 = option(settings, "Savesettingsonexit1", QStringLiteral("&Save settings on exit"));

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    Usage1 = action(help, "Usage1", QStringLiteral("&Usage"), QKeySequence(Qt::Key_F1));
    About1 = action(help, "About1", QStringLiteral("&About"));

    connect(Savesettings1, &QAction::triggered, this, Guarded(this, &THoralog::Savesettings1Click));
    connect(Exit1, &QAction::triggered, this, Guarded(this, &THoralog::Exit1Click));
    connect(SetFormat1, &QAction::triggered, this, Guarded(this, &THoralog::SetFormat1Click));
    connect(Clear1, &QAction::triggered, this, Guarded(this, &THoralog::Clear1Click));
    // The menu item and the Generate button share one handler, so the two cannot drift apart.
    connect(Generatealistnow1, &QAction::triggered, this, Guarded(this, &THoralog::bGoClick));
    connect(Usage1, &QAction::triggered, this, Guarded(this, &THoralog::Usage1Click));
    connect(About1, &QAction::triggered, this, Guarded(this, &THoralog::About1Click));
}

// Refuses codes 32 to 127 other than digits: "a" (97) and "-" (45) are cleared to 0 with a beep,
// while Backspace (8) and characters above 127 pass. True means the key was refused.
bool THoralog::EditKeyPress(QChar &key) {
    const char16_t code = key.unicode();
    if (code >= 32 && code <= 127 && !(code >= u'0' && code <= u'9')) {
        key = QChar(0);
        Beep();
        return true;
    }
    return false;
}

// Sees key presses before the watched widgets do. Returning true ends the event here; everything
// not handled goes on to the base class and then to the widget.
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
        // The key is used up, so the widget does not act on the same Enter a second time.
        return true;
    }
    const bool numericEdit = qobject_cast<QSpinBox *>(watched) || qobject_cast<QLineEdit *>(watched);
    // Combinations with Ctrl, Alt or Meta skip the digit test; otherwise Ctrl+C or an Alt mnemonic
    // could be refused as a letter.
    const bool commandKey = keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Keys that produce no text, such as the arrows, fail the size test and reach the spinner
    // unchanged.
    if (numericEdit && !commandKey && keyEvent->text().size() == 1) {
        QChar typed = keyEvent->text().front();
        if (EditKeyPress(typed))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// With eMaxBetweenChange this keeps minimum <= maximum: a minimum of 30 stops the other spinner
// from going below 30. RandomGapSeconds relies on it for a range that is not negative. If a new
// bound changes the other value, that spinner's own handler runs in turn and finds the bounds
// already in agreement.
void THoralog::eMinBetweenChange() { udMaxBetween->setMinimum(udMinBetween->value()); }

void THoralog::eMaxBetweenChange() { udMinBetween->setMaximum(udMaxBetween->value()); }

// Disabling leaves the hours in the spinners, so they are still saved and come back into use when
// the box is checked again. NextStamp tests the check box itself, not the enabled state.
void THoralog::cbValidStartClick() {
    const bool enabled = cbValidStart->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(udValidStart), static_cast<QWidget *>(Label8),
                       static_cast<QWidget *>(lValidEnd), static_cast<QWidget *>(udValidEnd),
                       static_cast<QWidget *>(Label9)})
        w->setEnabled(enabled);
    // The edits live inside their spinners and follow them.
}

void THoralog::Clear1Click() { mTimes->clear(); }

// Leaving through close() passes through closeEvent, so saving on exit works the same from the
// menu as from the window's close button.
void THoralog::Exit1Click() { close(); }

void THoralog::Savesettings1Click() { SaveSettings(); }

void THoralog::SetFormat1Click() {
    if (DlgFormatting)
        DlgFormatting->exec();
}

void THoralog::Usage1Click() { ShowUsageBox(this); }

void THoralog::About1Click() { ShowAboutBox(this); }

// Gives a whole day number with no time part. A date that EncodeDate cannot convert becomes day 0
// instead of raising an error.
TDateTime THoralog::StartDateValue() const {
    const QDate d = dtStartDate->date();
    return static_cast<TDateTime>(EncodeDate(d.year(), d.month(), d.day()).value_or(0));
}

// The time of day is lost here, because the picker holds dates alone; CurrentStamp is what carries
// the time.
void THoralog::SetStartDateValue(TDateTime value) { dtStartDate->setDate(ToQDate(value)); }

// Draws a gap in whole seconds from the minimum up to, but not including, the maximum. With 5 and
// 10 minutes the range is 300, the draw is 0 to 299 and the result is 300 to 599 seconds.
std::int32_t THoralog::RandomGapSeconds() {
    const std::int16_t max = static_cast<std::int16_t>(udMaxBetween->value());
    const std::int16_t min = static_cast<std::int16_t>(udMinBetween->value());
    // Computed in 32 bits because seconds outgrow 16: a spread of 600 minutes is 36000, above the
    // 16-bit limit of 32767.
    const std::int32_t range = (std::int32_t{max} - min) * 60;
    const std::int32_t r = Random(range);
    return r + std::int32_t{static_cast<std::int16_t>(udMinBetween->value())} * 60;
}

// Moves stamp forward by one random gap, adjusts it to the valid hours if they are on, and returns
// its text. The caller's stamp is assigned after the date limit has been checked, so a stamp past
// the limit leaves it at the last good value. The format dialog must exist.
QString THoralog::NextStamp(TDateTime &stamp) {
    const std::int32_t gap = RandomGapSeconds();
    // The sum is made in long double and narrowed once, which keeps rounding errors from building
    // up over a long list.
    TDateTime next = static_cast<TDateTime>(static_cast<long double>(stamp) + SecondsToDays(gap));

    if (cbValidStart->isChecked()) {
        const TDateTime day = DatePart(next);
        const TDateTime time = TimeOfDay(next);
        // Hours become a fraction of a day, the unit of TDateTime: 9 hours is 0.375. TimeOfDay
        // drops any whole day, so start and end can be compared directly with time.
        const TDateTime start = TimeOfDay(static_cast<TDateTime>(udValidStart->value() * C24));
        // The end hour means hh:00:00, not the end of that hour.
        const TDateTime end = TimeOfDay(static_cast<TDateTime>(udValidEnd->value() * C24));
        // A fresh draw of 0 .. (max - min) * 60 - 1 seconds; the first gap is discarded.
        auto freshOffset = [this] {
            // Taking the minimum off leaves just the random part, so a stamp moved to a new window
            // can fall right on its start hour.
            const std::int32_t min = static_cast<std::int16_t>(udMinBetween->value());
            return static_cast<long double>(SecondsToDays(RandomGapSeconds() - min * 60));
        };
        // A window within one day, say 9 to 17: 07:30 moves to 09:00 the same day plus the offset,
        // and 18:10 to 09:00 the next day plus the offset. Both tests are strict, so exactly
        // 09:00:00 or 17:00:00 stays.
        if (start < end) {
            if (time < start)
                next = static_cast<TDateTime>((static_cast<long double>(day) + start) + freshOffset());
            else if (time > end)
                next = static_cast<TDateTime>(((static_cast<long double>(day) + 1.0L) + start) + freshOffset());
        } else if (end < time && time < start) {
            // The window runs past midnight: the overshoot beyond its end carries over to its start.
            next = static_cast<TDateTime>((static_cast<long double>(day) + start) +
                                          (static_cast<long double>(time) - end));
        }
    }

    // Adding 1 admits every time of day on the last date. The negated comparison also rejects a
    // value that is not a number, which a plain >= would let through.
    if (!(next < kMaxDayNumber + 1.0))
        throw Error(LastDateMessage());
    stamp = next;
    return DlgFormatting->FormatStamp(stamp);
}

// Adds a whole run in one insertion instead of updating the view once per stamp. Empty text
// returns early, so a run that made no stamps does not scroll the list.
void THoralog::AppendLines(const QString &lines) {
    if (lines.isEmpty())
        return;
    // A cursor made on the document can write although the widget is read-only, and it is separate
    // from the widget's own cursor.
    QTextCursor cursor(mTimes->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(lines);
    ShowLastLine();
}

// Makes one list. Without the keep option each run starts at midnight of the picked date; with it,
// the run goes on from the last stamp, time included. The starting moment itself is not listed:
// the first line is already one gap later.
void THoralog::bGoClick() {
    if (Clearlistwhengenerating1->isChecked())
        mTimes->clear();
    // Read once, so the choice that decides the start of the run also decides whether the picker
    // is moved at the end.
    const bool keep = Keepfinaltimestamp1->isChecked();
    if (!keep)
        CurrentStamp = DatePart(StartDateValue());

    const std::int16_t count = static_cast<std::int16_t>(udQty->value());
    QString lines;
    try {
        for (int i = 0; i < count; ++i) {
            // CurrentStamp is passed by reference and advanced in place, so each stamp is measured
            // from the one before it.
            lines += NextStamp(CurrentStamp);
            // Every line ends with a newline, so the next run starts on a fresh line when the list
            // is not cleared.
            lines += u'\n';
        }
    } catch (...) {
        // Keep the list and the picker in step with the stamps that were made.
        AppendLines(lines);
        if (keep)
            SetStartDateValue(DatePart(CurrentStamp));
        // Passed on so that the guard around the handler learns of the failure; the stamps made
        // before it are already in the list.
        throw;
    }
    AppendLines(lines);
    // If the run ended on 3 March at 14:20, the picker shows 3 March while CurrentStamp keeps
    // 14:20 for the next run.
    if (keep)
        SetStartDateValue(DatePart(CurrentStamp));
}

// The button's geometry is relative to the left panel, so its bottom edge is mapped to the central
// widget. QRect's bottom is the last row inside: a button at 300 with height 24 ends at 323, and
// adding 1 and the space of 9 gives 333.
int THoralog::MinimumClientHeight() const {
    const QRect go = bGo->geometry();
    const QPoint bottom = bGo->parentWidget()->mapTo(centralWidget(), go.bottomLeft());
    return bottom.y() + 1 + kSpaceBelowGenerate;
}

// Keeps the window large enough to show the whole left column, and enlarges it if it is already
// too small.
void THoralog::FormResize() {
    const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : 0;
    const int clientHeight = centralWidget()->height();
    const int required = std::max(MinimumClientHeight(), pLeft->minimumSizeHint().height());
    // The frame's share of the width is measured, not assumed: with a frame 16 pixels wider than
    // the widget, the minimum widget width is 375 - 16 = 359.
    const int frameExtra = frameGeometry().width() - width();
    int newWidth = width();
    int newHeight = height();
    if (clientHeight < required)
        newHeight = required + menuHeight;
    if (frameGeometry().width() < kMinimumOuterWidth)
        newWidth = kMinimumOuterWidth - frameExtra;
    setMinimumSize(kMinimumOuterWidth - frameExtra, required + menuHeight);
    // A resize sends another resizeEvent and so comes back here; the comparison ends that loop
    // once the size fits.
    if (newWidth != width() || newHeight != height())
        resize(newWidth, newHeight);
}

void THoralog::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // Before the window is shown, its frame and layout sizes are not settled, so measuring them
    // would give wrong minimums.
    if (isVisible())
        FormResize();
}

// Saves first if the option is on. The && skips the save entirely when it is off, so closing then
// cannot fail on the settings file.
void THoralog::closeEvent(QCloseEvent *event) {
    if (Savesettingsonexit1->isChecked() && !RunGuarded([this] { SaveSettings(); })) {
        // A failed save keeps the window open: the user can retry or uncheck the option.
        event->ignore();
        return;
    }
    event->accept();
}

namespace {

// Borrows the characters without copying, so the text behind it must outlive the view; Text below
// makes an independent copy.
QAnyStringView View(std::string_view text) { return QAnyStringView(QLatin1StringView(text.data(), text.size())); }

QString Text(std::string_view text) { return QString::fromLatin1(text.data(), text.size()); }

// The control or menu item of type T that holds a setting, looked up in the main window
// (the dialog is one of its children); nullptr when the target is of another type.
template <class T>
T *TargetOf(const Setting &setting) {
    // Searches the window's whole tree of children by object name and type. Horalog must already
    // be set, and a dialog control must already have been created.
    return Horalog->findChild<T *>(Text(setting.target));
}

// Tells apart the two kinds of integer setting: spinner positions lie in this section, while the
// others are handled as radio group indexes.
bool IsSpinner(const Setting &setting) { return setting.section == kSectionSettings && setting.type == SettingType::Integer; }

} // namespace

// Sets all spinners together once their positions have been read, since the two gaps limit each
// other. The map must hold every spinner, because at() throws on a missing name.
void THoralog::ApplySpinnerPositions(const std::map<std::string_view, std::int16_t> &positions) {
    // Each position is brought within its spinner's designed bounds; the minimum gap may
    // reach up to the maximum gap (the bound the two spinners give each other), never beyond.
    auto bounded = [&positions](const char *target) {
        const Setting &s = SettingOf(target);
        return std::clamp<std::int32_t>(positions.at(s.target), s.minimum, s.maximum);
    };
    const Setting &minGap = SettingOf("udMinBetween");
    const std::int32_t max = bounded("udMaxBetween");
    // The upper bound is the maximum gap just computed: a stored minimum of 90 with a maximum of
    // 60 becomes 60.
    const std::int32_t min = std::clamp<std::int32_t>(positions.at(minGap.target), minGap.minimum, max);
    // Lifts the bound left by the previous minimum gap. If that gap was 30, setting a maximum of
    // 20 would otherwise be raised to 30.
    udMaxBetween->setMinimum(SettingOf("udMaxBetween").minimum);
    udMaxBetween->setValue(max);
    udMinBetween->setMaximum(max);
    udMinBetween->setValue(min);
    // A spinner set to the value it already has sends no signal, so the bounds are tied together
    // again explicitly.
    eMinBetweenChange();
    eMaxBetweenChange();
    udValidStart->setValue(bounded("udValidStart"));
    udValidEnd->setValue(bounded("udValidEnd"));
    udQty->setValue(bounded("udQty"));
}

// Reads each table row from the file, with the row's default for a missing key, and puts it into
// its control. The window and the dialog with its controls must exist, and Horalog must be set.
void THoralog::LoadSettings() {
    const ProfileFile file(SettingsFilePath());
    std::map<std::string_view, std::int16_t> spinnerPositions;
    for (const Setting &s : kSettings) {
        const QAnyStringView section = View(s.section);
        const QAnyStringView key = View(s.key);
        switch (s.type) {
        case SettingType::Boolean: {
            const bool value = ReadBool(file, section, key, s.defaultValue == "1");
            // Menu options are tried first; a name that belongs to no action is either the valid
            // hours check box or a radio button in the dialog.
            if (auto *option = TargetOf<QAction>(s)) {
                option->setChecked(value);
            } else if (s.target == "cbValidStart") {
                cbValidStart->setChecked(value); // its handler follows the change
            } else {
                auto *button = TargetOf<QRadioButton>(s);
                if (value)
                    DlgFormatting->CheckOption(button);
                else
                    DlgFormatting->UncheckOption(button);
            }
            break;
        }
        case SettingType::Integer: {
            const std::int32_t value = ReadInteger(file, section, key, Text(s.defaultValue).toInt());
            // Spinner values are collected instead of set at once, because applying one gap before
            // the other is known could cut it to an old bound.
            if (IsSpinner(s)) {
                // A spinner position is a 16-bit value: a stored 70000 becomes 4464.
                spinnerPositions[s.target] = static_cast<std::int16_t>(value);
            } else {
                // Clamping turns an index outside the group's range into its nearest choice, so an
                // edited file cannot select a missing button.
                TargetOf<horalog::TRadioGroup>(s)->SetItemIndex(std::clamp<std::int32_t>(value, s.minimum, s.maximum));
            }
            break;
        }
        case SettingType::Text:
            TargetOf<QLineEdit>(s)->setText(file.ReadString(section, key, View(s.defaultValue)));
            break;
        case SettingType::Date: {
            TDateTime date = DefaultStartDate();
            // A date the parser rejects is reported, and loading goes on with the built-in
            // date rather than leaving every later choice at its default.
            RunGuarded([&] { date = ReadDate(file, section, key, View(s.defaultValue)); });
            SetStartDateValue(date);
            break;
        }
        }
        // The spinners are applied at this row, so the table must list every other spinner before
        // udQty; at() in ApplySpinnerPositions fails if one has not been read.
        if (s.target == "udQty")
            ApplySpinnerPositions(spinnerPositions);
    }
    // Starts the running stamp at midnight of the loaded date, so a first run with the keep option
    // has a defined starting point.
    CurrentStamp = DatePart(StartDateValue());
}

// Mirrors LoadSettings: the same table, the same lookups by name, and the control's current state
// as the source. Errors go to the caller, which is how closeEvent learns that it must keep the
// window open.
void THoralog::SaveSettings() {
    ProfileFile file(SettingsFilePath());
    // Every key goes into one replacement of the file: one sync to disk instead of one per
    // key, and a save that fails leaves the file as it was rather than half written.
    file.BeginBatch();
    for (const Setting &s : kSettings) {
        const QAnyStringView section = View(s.section);
        const QAnyStringView key = View(s.key);
        switch (s.type) {
        case SettingType::Boolean:
            // What is not a menu action is read through QAbstractButton, the common base of the
            // check box and the radio buttons, so saving needs no separate case for each.
            if (auto *option = TargetOf<QAction>(s))
                WriteBool(file, section, key, option->isChecked());
            else
                WriteBool(file, section, key, TargetOf<QAbstractButton>(s)->isChecked());
            break;
        case SettingType::Integer:
            // Narrowed to 16 bits, the same width that LoadSettings uses when reading a position
            // back.
            if (IsSpinner(s))
                WriteInteger(file, section, key, static_cast<std::int16_t>(TargetOf<QSpinBox>(s)->value()));
            else
                WriteInteger(file, section, key, TargetOf<horalog::TRadioGroup>(s)->ItemIndex());
            break;
        case SettingType::Text:
            WriteText(file, section, key, TargetOf<QLineEdit>(s)->text());
            break;
        case SettingType::Date:
            WriteDate(file, section, key, StartDateValue());
            break;
        }
        // The udQty row serves as the point where outdated keys are removed, inside the same batch
        // as the new values.
        if (s.target == "udQty") {
            for (std::string_view obsolete : kObsoleteSettingsKeys)
                file.DeleteKey(View(kSectionSettings), View(obsolete));
        }
    }
    file.CommitBatch();
}

// The order matters: the window comes first as the dialog's parent, and both globals are set
// before FormCreate runs. The caller owns the window and, through it, the dialog, so DlgFormatting
// must not be deleted separately.
std::unique_ptr<THoralog> CreateHoralogWindows() {
    auto mainWindow = std::make_unique<THoralog>();
    Horalog = mainWindow.get();
    DlgFormatting = new TDlgFormatting(mainWindow.get());
    // A failure while the dialog is set up is caught by the guard, and the main window is still
    // returned.
    RunGuarded([] { DlgFormatting->FormCreate(); });
    return mainWindow;
}
