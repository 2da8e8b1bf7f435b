// The format dialog: its pages of choices, the rules that turn them into patterns, the
// worked examples, and the composition of one output line.
#include "uDlgFormatting.h"

#include "engine/SettingsTable.h"
#include "engine/DateFormatter.h"
#include "platform/DialogFrame.h"
#include "uHoralog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <vector>

using horalog::OptionButton;
using horalog::OptionGroupBox;
using horalog::TDateTime;

// Builds a three-tab dialog from tables of radio options, turns the checked options into a date
// pattern and a time pattern, and joins these with three free texts into one stamp. A click runs
// CheckOption, which calls the handler of the page the option sits on; that handler rebuilds the
// page's pattern, as text and in compiled form, and then renders its example label. The date side
// may re-enter itself, because moving a clashing component is itself a check that goes through
// CheckOption. FormatStamp renders from the compiled patterns, so both must have been built first,
// which FormCreate does after the constructor has made the controls.
TDlgFormatting *DlgFormatting = nullptr;

namespace {

// The designed client size; the dialog grows beyond it only when its captions need more.
constexpr QSize kClientSize(427, 300);

// Deep enough for every state a group with at most two checked first components can
// reach; only a first group with all three checked cycles for ever, and stops here.
constexpr int kMaxFixDepth = 8;

// Shared by NewExampleLabel and ExampleText: a label holds the bare caption until the first update
// puts a rendering behind it.
const QString kExampleCaption = QStringLiteral("Example:");

// The examples show 9 August 2057 and, for the time, 0.6667 of a day (16:00:02.880).
TDateTime ExampleDate() {
    // Encoded once, on the first call. The result is dereferenced without a test because the three
    // constants form a valid calendar date.
    static const TDateTime date = *horalog::EncodeDate(2057, 8, 9);
    return date;
}
constexpr TDateTime kExampleTime = 0.6667;
// The sum is formed in extended precision and rounded once, as the generator does.
TDateTime ExampleStamp() {
    return static_cast<TDateTime>(static_cast<long double>(ExampleDate()) + static_cast<long double>(kExampleTime));
}

QString ExampleText(const QString &rendering) { return kExampleCaption + u' ' + rendering; }

// The control's object name is the key into the settings table, so renaming a control means
// renaming its setting too. The length is passed along because a string_view need not end in a
// NUL.
QString DefaultText(const char *controlName) {
    const std::string_view value = horalog::SettingOf(controlName).defaultValue;
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

// One radio button as data. The pointer to member tells AddGroupRow which dialog field receives
// the button once it exists, so one loop can fill all these fields. With a null hint no accessible
// description is set.
struct OptionDef {
    OptionButton *TDlgFormatting::*member;
    const char *name;
    const char *caption;
    const char *hint = nullptr; // shown to assistive tools only
};

// One titled box with its options, in display order from top to bottom of the list; member names
// the dialog field that receives the box.
struct GroupDef {
    OptionGroupBox *TDlgFormatting::*member;
    const char *name;
    const char *title;
    std::vector<OptionDef> options;
};

// Groups side by side in one row; their options check through the dialog so that a click
// runs the same road as CheckOption.
void AddGroupRow(TDlgFormatting &dialog, QBoxLayout *column, const std::vector<GroupDef> &groups) {
    auto *row = new QHBoxLayout;
    for (const GroupDef &group : groups) {
        auto *box = new OptionGroupBox(QString::fromUtf8(group.title));
        box->setObjectName(QString::fromUtf8(group.name));
        // The dot binds tighter than the pointer-to-member operator, so this reads as
        // dialog.*(group.member) and needs no parentheses.
        dialog.*group.member = box;
        for (const OptionDef &def : group.options) {
            OptionButton *option = box->AddOption(QString::fromUtf8(def.caption), QString::fromUtf8(def.name));
            // setChecked does not emit clicked, so setting the defaults runs no handler while
            // other options and the example labels are still to be created.
            option->setChecked(horalog::DefaultChecked(def.name));
            if (def.hint)
                option->setAccessibleDescription(QString::fromUtf8(def.hint));
            // The dialog is the context object, so the connection ends with it and the captured
            // reference cannot outlive it. The option pointer is captured by value because the
            // loop variable is gone when the click comes.
            QObject::connect(option, &QAbstractButton::clicked, &dialog, [&dialog, option] { dialog.CheckOption(option); });
            dialog.*def.member = option;
        }
        row->addWidget(box);
    }
    // The boxes have had no parent so far. The column is already installed on its page, so adding
    // the row makes the page their parent, and the page deletes them.
    column->addLayout(row);
}

QLabel *NewExampleLabel(const char *name) {
    auto *label = new QLabel(kExampleCaption);
    label->setObjectName(QString::fromUtf8(name));
    // The user's texts are shown as typed, never as markup, and a long line is cut at the
    // dialog's edge instead of widening it.
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QWidget *NewPage(const char *name) {
    auto *page = new QWidget;
    page->setObjectName(QString::fromUtf8(name));
    return page;
}

// Lists Day, Month and Year for one position of the date; the three positions differ only in their
// fields and names.
std::vector<OptionDef> ComponentOptions(OptionButton *TDlgFormatting::*day, const char *dayName,
                                         OptionButton *TDlgFormatting::*month, const char *monthName,
                                         OptionButton *TDlgFormatting::*year, const char *yearName) {
    return {{day, dayName, "Day"}, {month, monthName, "Month"}, {year, yearName, "Year"}};
}

// The fields share one type, so two swapped entries in a braced list would still compile and the
// wrong button would choose the separator. Keep the order slash, hyphen, period, comma, space at
// the call sites.
struct SeparatorMembers {
    OptionButton *TDlgFormatting::*slash;
    OptionButton *TDlgFormatting::*hyphen;
    OptionButton *TDlgFormatting::*period;
    OptionButton *TDlgFormatting::*comma;
    OptionButton *TDlgFormatting::*space;
};

// The names must follow the same order as the members, since each row pairs a field with the name
// at the same position, and that name also selects the default.
std::vector<OptionDef> SeparatorOptions(const SeparatorMembers &m, const std::array<const char *, 5> &names) {
    return {{m.slash, names[0], "Slash \"/\"", "Slash separator (08/09/57)"},
            {m.hyphen, names[1], "Hyphen \"-\"", "Hyphen separator (08-09-57)"},
            {m.period, names[2], "Period \".\"", "Period separator (08.09.57)"},
            {m.comma, names[3], "Comma \",\"", "Comma and blank separator (08, 09, 57)"},
            {m.space, names[4], "Space \" \"", "Blank separator (08 09 57)"}};
}

// A separator token: the character quoted so that the formatter copies it as it stands.
// Space is what is left when none of the others is checked.
QString SeparatorToken(const QRadioButton *slash, const QRadioButton *hyphen, const QRadioButton *period,
                       const QRadioButton *comma) {
    if (slash->isChecked())
        return QStringLiteral("\"/\"");
    if (hyphen->isChecked())
        return QStringLiteral("\"-\"");
    if (period->isChecked())
        return QStringLiteral("\".\"");
    // The blank after the comma is part of the quoted token, which gives 08, 09, 57.
    if (comma->isChecked())
        return QStringLiteral("\", \"");
    return QStringLiteral(" ");
}

} // namespace

// Creates the controls with their defaults but builds no pattern; the examples are bare captions
// until FormCreate runs.
TDlgFormatting::TDlgFormatting(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgFormatting"));
    setWindowTitle(QStringLiteral("TimeStamp Format Specification"));
    CreateControls();
    // Must follow CreateControls, since the size hint comes from the finished layout. Width and
    // height are widened separately: a hint of 400 by 350 gives 427 by 350.
    horalog::MakeFixedDialog(*this, sizeHint().expandedTo(kClientSize));
}

void TDlgFormatting::CreateControls() {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);

    pcFormat = new QTabWidget;
    pcFormat->setObjectName(QStringLiteral("pcFormat"));
    tsDateFormat = CreateDatePage();
    tsTimeFormat = CreateTimePage();
    tsPutItAllTogether = CreatePutItAllTogetherPage();
    pcFormat->addTab(tsDateFormat, QStringLiteral("&Date Format"));
    pcFormat->addTab(tsTimeFormat, QStringLiteral("&Time Format"));
    pcFormat->addTab(tsPutItAllTogether, QStringLiteral("&Put It All Together"));
    pcFormat->setCurrentWidget(tsDateFormat);
    outer->addWidget(pcFormat, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    bOK = new QPushButton(QStringLiteral("OK"));
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setDefault(true);
    bCancel = new QPushButton(QStringLiteral("Cancel"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bHelp = new QPushButton(QStringLiteral("&Help"));
    bHelp->setObjectName(QStringLiteral("bHelp"));
    // An explicit hide survives the showing of the dialog, and a hidden button takes no room in
    // the row.
    bHelp->setVisible(false);
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    buttons->addWidget(bHelp);
    outer->addLayout(buttons);
    // Both close the dialog and nothing else: every change has taken effect already.
    connect(bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget *TDlgFormatting::CreateDatePage() {
    QWidget *page = NewPage("tsDateFormat");
    auto *column = new QVBoxLayout(page);
    using T = TDlgFormatting;
    // The top row reads like the date it builds.
    AddGroupRow(*this, column,
                {{&T::gbFirst, "gbFirst", "&First",
                  ComponentOptions(&T::rbDay1, "rbDay1", &T::rbMonth1, "rbMonth1", &T::rbYear1, "rbYear1")},
                 {&T::gbSeparator1, "gbSeparator1", "&Separator",
                  SeparatorOptions({&T::rbSlash1, &T::rbHyphen1, &T::rbPeriod1, &T::rbComma1, &T::rbSpace1},
                                   {"rbSlash1", "rbHyphen1", "rbPeriod1", "rbComma1", "rbSpace1"})},
                 {&T::gbBetween, "gbBetween", "&Between",
                  ComponentOptions(&T::rbDay2, "rbDay2", &T::rbMonth2, "rbMonth2", &T::rbYear2, "rbYear2")},
                 {&T::gbSeparator2, "gbSeparator2", "S&eparator",
                  SeparatorOptions({&T::rbSlash2, &T::rbHyphen2, &T::rbPeriod2, &T::rbComma2, &T::rbSpace2},
                                   {"rbSlash2", "rbHyphen2", "rbPeriod2", "rbComma2", "rbSpace2"})},
                 {&T::gbLast, "gbLast", "&Last",
                  ComponentOptions(&T::rbDay3, "rbDay3", &T::rbMonth3, "rbMonth3", &T::rbYear3, "rbYear3")}});
    // The second row chooses how each component is written, wherever it stands in the date;
    // BuildDatePattern applies one form per component to all three positions.
    AddGroupRow(*this, column,
                {{&T::gbMonth,
                  "gbMonth",
                  "&Month",
                  {{&T::rbMonth1Digit, "rbMonth1Digit", "1 Digit", "1 Digit Month (1, 2, 3, etc.)"},
                   {&T::rbMonth2Digit, "rbMonth2Digit", "2 Digit", "2 Digit Month (01, 02, 03, etc.)"},
                   {&T::rbMonthAbbreviated, "rbMonthAbbreviated", "Abbrev.", "Abbreviated Month (Jan, Feb, Mar, etc.)"},
                   {&T::rbMonthFull, "rbMonthFull", "Full", "Full Month (January, February, March, etc.)"}}},
                 {&T::gbDayLength,
                  "gbDayLength",
                  "Day &Length",
                  {{&T::rbDay1Digit, "rbDay1Digit", "1 Digit", "1 Digit Day (1, 2, 3, etc.)"},
                   {&T::rbDay2Digit, "rbDay2Digit", "2 Digit", "2 Digit Day (01, 02, 03, etc.)"}}},
                 {&T::gbYearLength,
                  "gbYearLength",
                  "&Year Length",
                  {{&T::rbYear2Digit, "rbYear2Digit", "2 Digit", "2 Digit Year (57)"},
                   {&T::rbYear4Digit, "rbYear4Digit", "4 Digit", "4 Digit Year (2057)"}}},
                 {&T::gbDayOfWeek,
                  "gbDayOfWeek",
                  "Day of the &Week",
                  {{&T::rbDOWNotUsed, "rbDOWNotUsed", "Not Used"},
                   {&T::rbDOWAbbreviated, "rbDOWAbbreviated", "Abbreviated", "Abbreviated Day (Sun, Mon, Tue, etc.)"},
                   {&T::rbDOWFull, "rbDOWFull", "Full", "Full Day (Sunday, Monday, Tuesday, etc.)"}}}});
    // The stretch takes the spare height, which keeps the groups at the top and the example at the
    // bottom edge.
    column->addStretch(1);
    lDateExample = NewExampleLabel("lDateExample");
    column->addWidget(lDateExample);
    return page;
}

// The options must stay descendants of the returned page, because CheckOption finds the handler to
// run by asking which page contains the option.
QWidget *TDlgFormatting::CreateTimePage() {
    QWidget *page = NewPage("tsTimeFormat");
    auto *column = new QVBoxLayout(page);
    using T = TDlgFormatting;
    AddGroupRow(*this, column,
                {{&T::gbHours,
                  "gbHours",
                  "&Hours",
                  {{&T::rbHours1Digit, "rbHours1Digit", "1 Digit"}, {&T::rbHours2Digit, "rbHours2Digit", "2 Digit"}}},
                 {&T::gbMinutes,
                  "gbMinutes",
                  "&Minutes",
                  {{&T::rbMinutes1Digit, "rbMinutes1Digit", "1 Digit"},
                   {&T::rbMinutes2Digit, "rbMinutes2Digit", "2 Digit"}}},
                 {&T::gbSeconds,
                  "gbSeconds",
                  "&Seconds",
                  {{&T::rbSecondsNone, "rbSecondsNone", "None"},
                   {&T::rbSeconds1Digit, "rbSeconds1Digit", "1 Digit"},
                   {&T::rbSeconds2Digit, "rbSeconds2Digit", "2 Digit"}}},
                 {&T::gbFormat,
                  "gbFormat",
                  "&Format",
                  {{&T::rbTimeFormatAMPM, "rbTimeFormatAMPM", "AM/PM", "12 hour format (11:00 PM)"},
                   {&T::rbTimeFormat24Hour, "rbTimeFormat24Hour", "24 Hour", "24 hour format (23:00)"},
                   {&T::rbTimeFormatMilitary, "rbTimeFormatMilitary", "Military", "24 hour format (2300)"}}}});
    column->addStretch(1);
    lTimeExample = NewExampleLabel("lTimeExample");
    column->addWidget(lTimeExample);
    return page;
}

QWidget *TDlgFormatting::CreatePutItAllTogetherPage() {
    QWidget *page = NewPage("tsPutItAllTogether");
    auto *grid = new QGridLayout(page);
    int row = 0;
    // Both lambdas advance the same row counter, so the calls below set the order on the page:
    // texts in rows 0, 2 and 4, element groups in rows 1 and 3, then the stretch in row 5 and the
    // example in row 6.
    const auto addText = [&](QLabel *&label, const char *labelName, const char *caption, QLineEdit *&edit,
                             const char *editName) {
        // The default text goes in before the signals are connected at the end of this method, so
        // it does not start a refresh while lExample does not exist yet.
        edit = new QLineEdit(DefaultText(editName));
        edit->setObjectName(QString::fromUtf8(editName));
        label = new QLabel(QString::fromUtf8(caption));
        label->setObjectName(QString::fromUtf8(labelName));
        // The buddy lets the label's shortcut key move the focus to the edit field.
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    };
    // The position in this list is the meaning of the item index: 0 is Time, 1 is Date, 2 is
    // Neither. AppendElement, FormatStamp and the default settings rely on these numbers, so the
    // order must not change alone.
    const QStringList elements = {QStringLiteral("Time"), QStringLiteral("Date"), QStringLiteral("Neither")};
    const auto addElement = [&](horalog::TRadioGroup *&group, const char *name, const char *caption) {
        group = new horalog::TRadioGroup(QString::fromUtf8(caption), elements, 3);
        group->setObjectName(QString::fromUtf8(name));
        // toInt gives 0 for a text that is not a number, which would select Time.
        group->SetItemIndex(DefaultText(name).toInt());
        grid->addWidget(group, row, 0, 1, 2);
        ++row;
    };
    addText(Label1, "Label1", "&In Front", eInFront, "eInFront");
    addElement(rgFirstElement, "rgFirstElement", "&First");
    addText(Label2, "Label2", "&Between", eBetween, "eBetween");
    addElement(rgLastElement, "rgLastElement", "&Last");
    addText(Label3, "Label3", "&After", eAfter, "eAfter");
    grid->setRowStretch(row++, 1);
    lExample = NewExampleLabel("lExample");
    grid->addWidget(lExample, row, 0, 1, 2);

    // eBetween has no handler of its own: its text counts from the next refresh on.
    connect(eInFront, &QLineEdit::textChanged, this, [this] { FormatClick(); });
    connect(eAfter, &QLineEdit::textChanged, this, [this] { FormatClick(); });
    connect(rgFirstElement, &horalog::TRadioGroup::ItemIndexChanged, this, [this] { FormatClick(); });
    connect(rgLastElement, &horalog::TRadioGroup::ItemIndexChanged, this, [this] { FormatClick(); });
    return page;
}

void TDlgFormatting::FormCreate() {
    // Loading fills both windows; a dialog made on its own (as in tests) has no main window.
    if (Horalog)
        Horalog->LoadSettings();
    // Runs after the settings are loaded, so the patterns are built from the loaded choices and
    // not from the defaults.
    UpdateDateExample();
    UpdateTimeExample();
    // Comes last because FormatStamp renders from the two compiled patterns that the calls above
    // have just built.
    UpdateLineExample();
}

// The update rebuilds the pattern too, so a click changes what FormatStamp writes from then on and
// not the example alone.
void TDlgFormatting::DateFormatClick() { UpdateDateExample(); }

void TDlgFormatting::TimeFormatClick() { UpdateTimeExample(); }

void TDlgFormatting::FormatClick() { UpdateLineExample(); }

// The one road for a check that must take effect, used by clicks and by FixComponentOrder. Calling
// setChecked on an option directly would leave pattern and example as they were.
void TDlgFormatting::CheckOption(QRadioButton *option) {
    // When CheckExclusive returns false, nothing is rebuilt or redrawn.
    if (!horalog::CheckExclusive(option))
        return;
    if (tsDateFormat->isAncestorOf(option))
        DateFormatClick();
    else if (tsTimeFormat->isAncestorOf(option))
        TimeFormatClick();
}

// Bypasses CheckOption, so no click handler runs and the pattern keeps its last form until the
// next rebuild.
void TDlgFormatting::UncheckOption(QRadioButton *option) { option->setChecked(false); }

void TDlgFormatting::UpdateDateExample() {
    // The pattern comes first, because FormatDatePart below reads the DatePattern that this call
    // sets.
    BuildDatePattern();
    lDateExample->setText(ExampleText(FormatDatePart(ExampleDate())));
}

void TDlgFormatting::UpdateTimeExample() {
    BuildTimePattern();
    lTimeExample->setText(ExampleText(FormatTimePart(kExampleTime)));
}

// Builds no pattern itself; it shows the compiled ones as they stand together with the current
// texts and element choices.
void TDlgFormatting::UpdateLineExample() { lExample->setText(ExampleText(FormatStamp(ExampleStamp()))); }

// Keeps the second and third component from repeating the first. With Month, Day, Month the fourth
// rule below applies and checks rbYear3, which leaves Month, Day, Year.
void TDlgFormatting::FixComponentOrder() {
    // Eight calls may be nested; the ninth returns here at once and the order stays as it is, so
    // the callers still build a pattern from it. The test stands before the guard, so this return
    // does not lower a count it never raised.
    if (fixDepth_ >= kMaxFixDepth)
        return;
    // Each check runs the click handler, which comes back here before the next test.
    struct DepthGuard {
        // A reference to fixDepth_, so the destructor lowers the dialog's own counter on every way
        // out. Without that, the count would creep up to the limit and later clashes would no
        // longer be resolved.
        int &depth;
        explicit DepthGuard(int &d) : depth(++d) {}
        ~DepthGuard() { --depth; }
    } guard(fixDepth_);

    using T = TDlgFormatting;
    // If first and later are both checked, moveTo is checked; it belongs to the same group as
    // later, so the first component is never touched.
    struct Clash {
        OptionButton *T::*first;
        OptionButton *T::*later;
        OptionButton *T::*moveTo;
    };
    // The first component wins; a later one that repeats it moves on in the cycle
    // Day, Month, Year, Day. The second and third are not compared with each other.
    static constexpr std::array<Clash, 6> kClashes = {{
        {&T::rbDay1, &T::rbDay2, &T::rbMonth2},
        {&T::rbDay1, &T::rbDay3, &T::rbMonth3},
        {&T::rbMonth1, &T::rbMonth2, &T::rbYear2},
        {&T::rbMonth1, &T::rbMonth3, &T::rbYear3},
        {&T::rbYear1, &T::rbYear2, &T::rbDay2},
        {&T::rbYear1, &T::rbYear3, &T::rbDay3},
    }};
    // The checks are read afresh for each rule, because a nested call may already have settled a
    // later one. From Day, Day, Day the first rule checks rbMonth2, the nested run then checks
    // rbMonth3, and the second rule finds nothing left to do out here.
    for (const Clash &clash : kClashes)
        if ((this->*clash.first)->isChecked() && (this->*clash.later)->isChecked())
            CheckOption(this->*clash.moveTo);
}

void TDlgFormatting::BuildDatePattern() {
    // Must come first, since it may change the checks read below. It can also run this whole
    // method again through CheckOption; the outer run then builds once more from the final checks,
    // so the last result stored is the one that matches them.
    FixComponentOrder();

    // Only the short form is tested, so the longer one also serves when nothing in the group is
    // checked. Month, year and weekday below end in the same kind of fallback, which means a
    // pattern always results.
    const QString day = rbDay1Digit->isChecked() ? QStringLiteral("d") : QStringLiteral("dd");
    QString month;
    if (rbMonth1Digit->isChecked())
        month = QStringLiteral("m");
    else if (rbMonth2Digit->isChecked())
        month = QStringLiteral("mm");
    else if (rbMonthAbbreviated->isChecked())
        month = QStringLiteral("mmm");
    else
        month = QStringLiteral("mmmm");
    const QString year = rbYear2Digit->isChecked() ? QStringLiteral("yy") : QStringLiteral("yyyy");

    // The comma and blank belong to the weekday token, so without a weekday the pattern starts
    // directly with the first component.
    QString weekday;
    if (rbDOWNotUsed->isChecked())
        weekday = QString();
    else if (rbDOWAbbreviated->isChecked())
        weekday = QStringLiteral("ddd, ");
    else
        weekday = QStringLiteral("dddd, ");

    // Year is what remains when neither Day nor Month is checked, so its button needs no
    // parameter.
    const auto component = [&](const QRadioButton *isDay, const QRadioButton *isMonth) {
        if (isDay->isChecked())
            return day;
        if (isMonth->isChecked())
            return month;
        return year;
    };

    // For Month, Day, Year with two digits each, slashes and no weekday this gives mm"/"dd"/"yy,
    // which shows the example date as 08/09/57.
    DatePattern = weekday + component(rbDay1, rbMonth1) + SeparatorToken(rbSlash1, rbHyphen1, rbPeriod1, rbComma1) +
                  component(rbDay2, rbMonth2) + SeparatorToken(rbSlash2, rbHyphen2, rbPeriod2, rbComma2) +
                  component(rbDay3, rbMonth3);
    // Text and compiled form must change together: FormatDatePart renders from the text and
    // FormatStamp from the compiled pattern, and the example would otherwise differ from the
    // stamp.
    compiledDatePattern_ = horalog::CompiledPattern(DatePattern);
}

void TDlgFormatting::BuildTimePattern() {
    // Military means hhnnss whatever the digit choices say.
    const bool military = rbTimeFormatMilitary->isChecked();
    // The separator is put in front of minutes and seconds and never behind a field, so leaving
    // out the seconds leaves no stray colon, and an empty separator closes the military form up.
    const QString separator = military ? QString() : QStringLiteral(":");
    const QString hours = military || rbHours2Digit->isChecked() ? QStringLiteral("hh") : QStringLiteral("h");
    // Minutes are written with n, since m is the month in the date pattern.
    const QString minutes =
        separator + (military || rbMinutes2Digit->isChecked() ? QStringLiteral("nn") : QStringLiteral("n"));
    // Stays empty when None is checked, giving for example hh:nn; Military overrides that choice
    // as well and always takes ss.
    QString seconds;
    if (military || rbSeconds2Digit->isChecked())
        seconds = separator + QStringLiteral("ss");
    else if (rbSeconds1Digit->isChecked())
        seconds = separator + QStringLiteral("s");
    // The blank is part of this token, so the 24-hour forms end without one. One-digit hours with
    // two-digit minutes and seconds give h:nn:ss ampm.
    const QString amPm = rbTimeFormatAMPM->isChecked() ? QStringLiteral(" ampm") : QString();
    TimePattern = hours + minutes + seconds + amPm;
    compiledTimePattern_ = horalog::CompiledPattern(TimePattern);
}

// Renders from the pattern text and not from the compiled form; within this code it serves the
// example label.
QString TDlgFormatting::FormatDatePart(TDateTime value) const { return horalog::FormatDateTime(DatePattern, value); }

QString TDlgFormatting::FormatTimePart(TDateTime value) const { return horalog::FormatDateTime(TimePattern, value); }

// Adds to the end of the caller's buffer, so the order of the calls is the order in the line. For
// index 0 or 1 the parts must have been decoded; a further element here also needs its index in
// the shown test of FormatStamp.
void TDlgFormatting::AppendElement(horalog::RenderBuffer &line, int itemIndex, const horalog::DateTimeParts &parts,
                                   const horalog::FormatSettings &settings) const {
    switch (itemIndex) {
    case 0:
        compiledTimePattern_.AppendTo(line, parts, settings);
        break;
    case 1:
        compiledDatePattern_.AppendTo(line, parts, settings);
        break;
    default: // Neither, or no item selected
        break;
    }
}

QString TDlgFormatting::FormatStamp(TDateTime value) const {
    // Runs for every stamp: the value is decoded once for both elements, and the line is
    // gathered in one buffer that becomes a QString once.
    const int first = rgFirstElement->ItemIndex();
    const int last = rgLastElement->ItemIndex();
    // A line without a date or time element shows no value, so it has none to refuse.
    const auto shown = [](int itemIndex) { return itemIndex == 0 || itemIndex == 1; };
    // If neither position shows an element, the parts stay at their default and AppendElement does
    // not read them. The indices were fetched once above, so this decision and the appending below
    // agree.
    const horalog::DateTimeParts parts =
        shown(first) || shown(last) ? horalog::DecodeForFormatting(value) : horalog::DateTimeParts{};
    const horalog::FormatSettings &settings = horalog::CurrentFormatSettings();
    horalog::RenderBuffer line;
    const auto appendText = [&line](const QString &text) {
        // A QChar is one UTF-16 unit, laid out like a char16_t, and size counts these units, so
        // characters outside the basic plane pass through as their two halves.
        line.append(reinterpret_cast<const char16_t *>(text.constData()), text.size());
    };
    // The three texts go in directly and not through the formatter, so a typed d stays a d. With [
    // in front, Time, a blank, Date and ] after, the example stamp reads [16:00:02 08/09/57] under
    // the patterns hh:nn:ss and mm"/"dd"/"yy. Both positions may show the same element.
    appendText(eInFront->text());
    AppendElement(line, first, parts, settings);
    appendText(eBetween->text());
    AppendElement(line, last, parts, settings);
    appendText(eAfter->text());
    return horalog::RenderedText(line);
}
