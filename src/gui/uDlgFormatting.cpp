// SPDX-License-Identifier: Apache-2.0
// The format dialog: its pages of choices, which the engine's rules (FormatChoices.h) turn
// into the line format, and the worked examples of it.
#include "uDlgFormatting.h"

#include "engine/format/ElementNames.h"
#include "engine/settings/SettingsTable.h"
#include "Application.h"
#include "DialogFrame.h"

#include "engine/time/WholeSeconds.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <vector>

using horalog::FormatOption;
using horalog::OptionButton;
using horalog::OptionGroupBox;
using horalog::TDateTime;

// Starts out null, and the constructor does not set it: whoever creates the dialog has to.
TDlgFormatting *DlgFormatting = nullptr;

namespace {

// The designed client size; the dialog grows beyond it only when its captions need more.
constexpr QSize kClientSize(427, 300);

const QString kExampleCaption = QStringLiteral("Example:");

// The examples show 9 August 2057 and, for the time, 0.6667 of a day (16:00:02.880).
TDateTime ExampleDate() {
    // Worked out on the first call and kept. The result is dereferenced without a check, which
    // holds because 9 August 2057 is a real date; another date put here must be real too.
    static const TDateTime date = *horalog::EncodeDate(2057, 8, 9);
    return date;
}
// A bare fraction of a day with no date in it: the time example renders it as it is, and
// ExampleStamp adds it to the date for the whole line. Being past noon, it reads differently in
// the 12 hour and 24 hour formats.
constexpr TDateTime kExampleTime = 0.6667;
TDateTime ExampleStamp() { return horalog::AddDays(ExampleDate(), kExampleTime); }

QString ExampleText(const QString &rendering) { return kExampleCaption + u' ' + rendering; }

using L = horalog::LineTemplate;

// The line's texts and elements, each with its control.
const std::pair<QString L::*, QLineEdit * TDlgFormatting::*> kTextEdits[] = {
    {&L::inFront, &TDlgFormatting::eInFront},
    {&L::between, &TDlgFormatting::eBetween},
    {&L::after, &TDlgFormatting::eAfter},
};
// Both tables serve twice: LineFromControls reads the controls through them, and the Put It All
// Together page connects LineChanged through them. A new field of the line needs a row here, and
// also a line in ShowChoices, which sets the controls one by one.
const std::pair<std::int32_t L::*, horalog::TRadioGroup * TDlgFormatting::*> kElementGroups[] = {
    {&L::firstElement, &TDlgFormatting::rgFirstElement},
    {&L::lastElement, &TDlgFormatting::rgLastElement},
};

// One radio button as data: where its pointer is stored, the engine option it stands for (which
// also gives its slot in options_), its object name and its caption. A hint left null gives the
// button no accessible description.
struct OptionDef {
    OptionButton *TDlgFormatting::*member;
    FormatOption option;
    const char *name;
    const char *caption;
    const char *hint = nullptr; // shown to assistive tools only
};

QLabel *NewExampleLabel(const char *name) {
    auto *label = new QLabel(kExampleCaption);
    label->setObjectName(QString::fromUtf8(name));
    // The user's texts are shown as typed, never as markup, and a long line is cut at the
    // dialog's edge instead of widening it.
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The page has no parent yet; the tab widget takes ownership when CreateControls adds it as a tab.
QWidget *NewPage(const char *name) {
    auto *page = new QWidget;
    page->setObjectName(QString::fromUtf8(name));
    return page;
}

// The Day, Month and Year options of a component group, from its Day option on.
std::vector<OptionDef> ComponentOptions(OptionButton *TDlgFormatting::*day, const char *dayName,
                                        OptionButton *TDlgFormatting::*month, const char *monthName,
                                        OptionButton *TDlgFormatting::*year, const char *yearName, FormatOption first) {
    // Only the Day option is passed in; the other two are counted on from it, so that Day2 leads
    // to Month2 at 1 and Year2 at 2. This needs Day, Month and Year of a group to stand next to
    // each other, in that order, in FormatOption.
    return {{day, first, dayName, "Day"},
            {month, horalog::Following(first, 1), monthName, "Month"},
            {year, horalog::Following(first, 2), yearName, "Year"}};
}

// Callers fill this by position, so the order of the fields has to match the order of the object
// names passed beside it to SeparatorOptions.
struct SeparatorMembers {
    OptionButton *TDlgFormatting::*slash;
    OptionButton *TDlgFormatting::*hyphen;
    OptionButton *TDlgFormatting::*period;
    OptionButton *TDlgFormatting::*comma;
    OptionButton *TDlgFormatting::*space;
};

// The five options of a separator group, from its Slash option on.
std::vector<OptionDef> SeparatorOptions(const SeparatorMembers &m, const std::array<const char *, 5> &names,
                                        FormatOption slash) {
    using horalog::Following;
    // As with the components, the enumerators after Slash must run Hyphen, Period, Comma, Space:
    // from Slash1, a step of 4 has to land on Space1. A different order would tie a caption to the
    // wrong separator.
    return {{m.slash, slash, names[0], "Slash \"/\"", "Slash separator (08/09/57)"},
            {m.hyphen, Following(slash, 1), names[1], "Hyphen \"-\"", "Hyphen separator (08-09-57)"},
            {m.period, Following(slash, 2), names[2], "Period \".\"", "Period separator (08.09.57)"},
            {m.comma, Following(slash, 3), names[3], "Comma \",\"", "Comma and blank separator (08, 09, 57)"},
            {m.space, Following(slash, 4), names[4], "Space \" \"", "Blank separator (08 09 57)"}};
}

} // namespace

// One group box as data. The options are created in the order of the list, which is also the order
// in which the arrow keys go through them.
struct TDlgFormatting::GroupDef {
    OptionGroupBox *TDlgFormatting::*member;
    const char *name;
    const char *title;
    std::vector<OptionDef> options;
};

// The controls come first, since LineFromControls reads them. Their starting values are set before
// their signals are connected, so LineChanged has not run and the line is copied here by hand. The
// date and time patterns are not built yet: FormCreate does that.
TDlgFormatting::TDlgFormatting(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgFormatting"));
    setWindowTitle(QStringLiteral("TimeStamp Format Specification"));
    CreateControls();
    format_.line = LineFromControls();
    // expandedTo takes the larger value of each dimension on its own: a size hint of 500 by 280
    // gives 500 by 300. The hint is only meaningful once the layouts are filled.
    horalog::MakeFixedDialog(*this, sizeHint().expandedTo(kClientSize));
}

// Groups side by side in one row; their options check through the dialog so that a click
// runs the same road as CheckOption.
void TDlgFormatting::AddGroupRow(QBoxLayout *column, const std::vector<GroupDef> &groups) {
    auto *row = new QHBoxLayout;
    for (const GroupDef &group : groups) {
        auto *box = new OptionGroupBox(QString::fromUtf8(group.title));
        box->setObjectName(QString::fromUtf8(group.name));
        // The member pointer in the table says which field of the dialog receives the box, so that
        // one loop can fill them all; the options below are stored the same way.
        this->*group.member = box;
        for (const OptionDef &def : group.options) {
            OptionButton *option = box->AddOption(QString::fromUtf8(def.caption), QString::fromUtf8(def.name));
            option->setChecked(horalog::DefaultSettings().format.IsChecked(def.option));
            if (def.hint)
                option->setAccessibleDescription(QString::fromUtf8(def.hint));
            // An OptionButton does not check itself on a click, so without this connection a click
            // would have no effect. The button is captured by value because the loop variable is
            // gone by the time the click comes.
            horalog::ConnectGuarded(option, &QAbstractButton::clicked, this, [this, option] { CheckOption(option); });
            this->*def.member = option;
            // The slot is the option's own index, which lets CheckOption turn a position back into
            // an option. Choices and ShowOptions go through all kFormatOptionCount slots without a
            // null test, so each option needs a button in some row.
            options_[horalog::IndexOf(def.option)] = option;
        }
        row->addWidget(box);
    }
    column->addLayout(row);
}

void TDlgFormatting::CreateControls() {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);

    pcFormat = new QTabWidget;
    pcFormat->setObjectName(QStringLiteral("pcFormat"));
    // pcFormat has to exist before the pages are made, because CreateZonePage connects to its
    // currentChanged. The page pointers are all set before the first tab is added, as adding it
    // already emits that signal and the handler compares against tsTimeZone.
    tsDateFormat = CreateDatePage();
    tsTimeFormat = CreateTimePage();
    tsTimeZone = CreateZonePage();
    tsPutItAllTogether = CreatePutItAllTogetherPage();
    pcFormat->addTab(tsDateFormat, QStringLiteral("&Date Format"));
    pcFormat->addTab(tsTimeFormat, QStringLiteral("&Time Format"));
    // The zone beside the time: what the line shows of it is designed there, and the stamps'
    // zone is part of how each reads.
    pcFormat->addTab(tsTimeZone, QStringLiteral("Time &Zone"));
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
    // Hidden explicitly, so that showing the dialog does not bring the button up with its
    // siblings. A hidden widget takes no room in the row.
    bHelp->setVisible(false);
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    buttons->addWidget(bHelp);
    outer->addLayout(buttons);
    // Both close the dialog and nothing else: every change has taken effect already.
    horalog::ConnectGuarded(bOK, &QPushButton::clicked, this, &QDialog::accept);
    horalog::ConnectGuarded(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The three component groups offer the same Day, Month and Year, so the buttons alone would allow
// a component to be picked twice; BuildDatePattern therefore runs FixComponentOrder before it
// makes a pattern of them. The example label shows just its caption until UpdateDateExample fills
// it.
QWidget *TDlgFormatting::CreateDatePage() {
    QWidget *page = NewPage("tsDateFormat");
    auto *column = new QVBoxLayout(page);
    using T = TDlgFormatting;
    using O = FormatOption;
    // The top row reads like the date it builds.
    AddGroupRow(column,
                {{&T::gbFirst, "gbFirst", "&First",
                  ComponentOptions(&T::rbDay1, "rbDay1", &T::rbMonth1, "rbMonth1", &T::rbYear1, "rbYear1", O::Day1)},
                 {&T::gbSeparator1, "gbSeparator1", "&Separator",
                  SeparatorOptions({&T::rbSlash1, &T::rbHyphen1, &T::rbPeriod1, &T::rbComma1, &T::rbSpace1},
                                   {"rbSlash1", "rbHyphen1", "rbPeriod1", "rbComma1", "rbSpace1"}, O::Slash1)},
                 {&T::gbBetween, "gbBetween", "&Between",
                  ComponentOptions(&T::rbDay2, "rbDay2", &T::rbMonth2, "rbMonth2", &T::rbYear2, "rbYear2", O::Day2)},
                 {&T::gbSeparator2, "gbSeparator2", "S&eparator",
                  SeparatorOptions({&T::rbSlash2, &T::rbHyphen2, &T::rbPeriod2, &T::rbComma2, &T::rbSpace2},
                                   {"rbSlash2", "rbHyphen2", "rbPeriod2", "rbComma2", "rbSpace2"}, O::Slash2)},
                 {&T::gbLast, "gbLast", "&Last",
                  ComponentOptions(&T::rbDay3, "rbDay3", &T::rbMonth3, "rbMonth3", &T::rbYear3, "rbYear3", O::Day3)}});
    // These groups name each option outright instead of counting on from the first, so their
    // enumerators may stand in any order. Not Used has no hint, and so gets no accessible
    // description.
    AddGroupRow(
        column,
        {{&T::gbMonth,
          "gbMonth",
          "&Month",
          {{&T::rbMonth1Digit, O::Month1Digit, "rbMonth1Digit", "1 Digit", "1 Digit Month (1, 2, 3, etc.)"},
           {&T::rbMonth2Digit, O::Month2Digit, "rbMonth2Digit", "2 Digit", "2 Digit Month (01, 02, 03, etc.)"},
           {&T::rbMonthAbbreviated, O::MonthAbbreviated, "rbMonthAbbreviated", "Abbrev.",
            "Abbreviated Month (Jan, Feb, Mar, etc.)"},
           {&T::rbMonthFull, O::MonthFull, "rbMonthFull", "Full", "Full Month (January, February, March, etc.)"}}},
         {&T::gbDayLength,
          "gbDayLength",
          "Day &Length",
          {{&T::rbDay1Digit, O::Day1Digit, "rbDay1Digit", "1 Digit", "1 Digit Day (1, 2, 3, etc.)"},
           {&T::rbDay2Digit, O::Day2Digit, "rbDay2Digit", "2 Digit", "2 Digit Day (01, 02, 03, etc.)"}}},
         {&T::gbYearLength,
          "gbYearLength",
          "&Year Length",
          {{&T::rbYear2Digit, O::Year2Digit, "rbYear2Digit", "2 Digit", "2 Digit Year (57)"},
           {&T::rbYear4Digit, O::Year4Digit, "rbYear4Digit", "4 Digit", "4 Digit Year (2057)"}}},
         {&T::gbDayOfWeek,
          "gbDayOfWeek",
          "Day of the &Week",
          {{&T::rbDOWNotUsed, O::DOWNotUsed, "rbDOWNotUsed", "Not Used"},
           {&T::rbDOWAbbreviated, O::DOWAbbreviated, "rbDOWAbbreviated", "Abbreviated",
            "Abbreviated Day (Sun, Mon, Tue, etc.)"},
           {&T::rbDOWFull, O::DOWFull, "rbDOWFull", "Full", "Full Day (Sunday, Monday, Tuesday, etc.)"}}}});
    // The stretch takes up the spare height and keeps the example at the bottom edge of the page.
    column->addStretch(1);
    lDateExample = NewExampleLabel("lDateExample");
    column->addWidget(lDateExample);
    return page;
}

QWidget *TDlgFormatting::CreateTimePage() {
    QWidget *page = NewPage("tsTimeFormat");
    auto *column = new QVBoxLayout(page);
    using T = TDlgFormatting;
    using O = FormatOption;
    // Clicks on these options come through CheckOption like those of the date page; it tells the
    // two pages apart with IsDateOption and refreshes the time example for this one.
    AddGroupRow(
        column,
        {{&T::gbHours,
          "gbHours",
          "&Hours",
          {{&T::rbHours1Digit, O::Hours1Digit, "rbHours1Digit", "1 Digit"},
           {&T::rbHours2Digit, O::Hours2Digit, "rbHours2Digit", "2 Digit"}}},
         {&T::gbMinutes,
          "gbMinutes",
          "&Minutes",
          {{&T::rbMinutes1Digit, O::Minutes1Digit, "rbMinutes1Digit", "1 Digit"},
           {&T::rbMinutes2Digit, O::Minutes2Digit, "rbMinutes2Digit", "2 Digit"}}},
         {&T::gbSeconds,
          "gbSeconds",
          "&Seconds",
          {{&T::rbSecondsNone, O::SecondsNone, "rbSecondsNone", "None"},
           {&T::rbSeconds1Digit, O::Seconds1Digit, "rbSeconds1Digit", "1 Digit"},
           {&T::rbSeconds2Digit, O::Seconds2Digit, "rbSeconds2Digit", "2 Digit"}}},
         {&T::gbFormat,
          "gbFormat",
          "&Format",
          {{&T::rbTimeFormatAMPM, O::TimeFormatAMPM, "rbTimeFormatAMPM", "AM/PM", "12 hour format (11:00 PM)"},
           {&T::rbTimeFormat24Hour, O::TimeFormat24Hour, "rbTimeFormat24Hour", "24 Hour", "24 hour format (23:00)"},
           {&T::rbTimeFormatMilitary, O::TimeFormatMilitary, "rbTimeFormatMilitary", "Military",
            "24 hour format (2300)"}}}});
    column->addStretch(1);
    lTimeExample = NewExampleLabel("lTimeExample");
    column->addWidget(lTimeExample);
    return page;
}

QWidget *TDlgFormatting::CreatePutItAllTogetherPage() {
    QWidget *page = NewPage("tsPutItAllTogether");
    auto *grid = new QGridLayout(page);
    // Both lambdas below capture this counter by reference and advance it, so the order of the
    // calls is the order on the page. A text takes one column for its label and one for its edit;
    // a radio group spans both.
    int row = 0;
    const horalog::LineTemplate &designed = horalog::DefaultSettings().format.line;
    // The label and edit are references to the dialog's pointer members, so the call fills them
    // in. The edit gets its text on creation, before anything is connected to it.
    const auto addText = [&](QLabel *&label, const char *labelName, const char *caption, QLineEdit *&edit,
                             const char *editName, QString L::*text) {
        edit = new QLineEdit(designed.*text);
        edit->setObjectName(QString::fromUtf8(editName));
        label = new QLabel(QString::fromUtf8(caption));
        label->setObjectName(QString::fromUtf8(labelName));
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    };
    const QStringList elements = horalog::ElementCaptions();
    const auto addElement = [&](horalog::TRadioGroup *&group, const char *name, const char *caption,
                                std::int32_t L::*element) {
        group = new horalog::TRadioGroup(QString::fromUtf8(caption), elements, 3);
        group->setObjectName(QString::fromUtf8(name));
        // Set before ItemIndexChanged is connected, so that no handler runs while the page is half
        // built.
        group->SetItemIndex(designed.*element);
        grid->addWidget(group, row, 0, 1, 2);
        ++row;
    };
    addText(Label1, "Label1", "&In Front", eInFront, "eInFront", &L::inFront);
    addElement(rgFirstElement, "rgFirstElement", "&First", &L::firstElement);
    addText(Label2, "Label2", "&Between", eBetween, "eBetween", &L::between);
    addElement(rgLastElement, "rgLastElement", "&Last", &L::lastElement);
    addText(Label3, "Label3", "&After", eAfter, "eAfter", &L::after);
    // The five calls have used rows 0 to 4, so the stretch goes to the empty row 5 and the example
    // to row 6.
    grid->setRowStretch(row++, 1);
    lExample = NewExampleLabel("lExample");
    grid->addWidget(lExample, row, 0, 1, 2);

    // Every text and element goes into the line format as it changes, before an example is
    // made of it.
    for (const auto &[field, edit] : kTextEdits)
        horalog::ConnectGuarded(this->*edit, &QLineEdit::textChanged, this, &TDlgFormatting::LineChanged);
    // Qt calls slots in the order of their connection. These connections must therefore stay above
    // those to FormatClick, or the example would be rendered from the line as it was before the
    // change.
    for (const auto &[field, group] : kElementGroups)
        horalog::ConnectGuarded(this->*group, &horalog::TRadioGroup::ItemIndexChanged, this,
                                &TDlgFormatting::LineChanged);
    // eBetween has no handler of its own: the example shows its text from the next refresh on.
    horalog::ConnectGuarded(eInFront, &QLineEdit::textChanged, this, &TDlgFormatting::FormatClick);
    horalog::ConnectGuarded(eAfter, &QLineEdit::textChanged, this, &TDlgFormatting::FormatClick);
    horalog::ConnectGuarded(rgFirstElement, &horalog::TRadioGroup::ItemIndexChanged, this,
                            &TDlgFormatting::FormatClick);
    horalog::ConnectGuarded(rgLastElement, &horalog::TRadioGroup::ItemIndexChanged, this, &TDlgFormatting::FormatClick);
    return page;
}

// To be called once the dialog is constructed. The order matters: the first two calls build the
// date and time patterns, and the line example is rendered from both. Each of those two also emits
// FormatChanged.
void TDlgFormatting::FormCreate() {
    UpdateDateExample();
    UpdateTimeExample();
    UpdateLineExample();
}

void TDlgFormatting::DateFormatClick() { UpdateDateExample(); }

void TDlgFormatting::TimeFormatClick() { UpdateTimeExample(); }

void TDlgFormatting::FormatClick() { UpdateLineExample(); }

// Finds the button's slot in options_, which is the number of its option. A button that is not one
// of these options, or one already checked, changes nothing, so a second click on the checked
// option neither unchecks it nor runs a handler.
void TDlgFormatting::CheckOption(QRadioButton *button) {
    const auto found = std::find(options_.begin(), options_.end(), button);
    if (found == options_.end() || button->isChecked())
        return;
    // The engine's click: the rest of the group unchecked and, on the Date Format page, the
    // component order fixed; the options it changed are shown, then the page's handler runs.
    const auto option = static_cast<FormatOption>(found - options_.begin());
    // The click is worked out on a copy of the choices and then shown. ShowOptions uses
    // setChecked, which does not emit clicked, so this method is not entered again for the buttons
    // that move.
    horalog::FormatChoices choices = Choices();
    horalog::ClickOption(choices, option);
    ShowOptions(choices);
    if (horalog::IsDateOption(option))
        DateFormatClick();
    else
        TimeFormatClick();
}

// Clears this one button and nothing more: no other is checked in its place, no pattern is rebuilt
// and no signal of the dialog is sent, so the group can be left with none checked.
void TDlgFormatting::UncheckOption(QRadioButton *option) { option->setChecked(false); }

// The pattern is built first because FormatDatePart renders with the stored one. Building it may
// also move options, when the component order needs fixing.
void TDlgFormatting::UpdateDateExample() {
    BuildDatePattern();
    lDateExample->setText(ExampleText(FormatDatePart(ExampleDate())));
}

void TDlgFormatting::UpdateTimeExample() {
    BuildTimePattern();
    lTimeExample->setText(ExampleText(FormatTimePart(kExampleTime)));
}

// Renders with the patterns as they were last built and builds none itself. The zone page shows
// the same line, so its example is refreshed along with this one.
void TDlgFormatting::UpdateLineExample() {
    lExample->setText(ExampleText(FormatStamp(ExampleStamp())));
    UpdateZoneExample();
}

// Reads the whole line from the controls through the two tables. An element group with nothing
// selected gives -1, which is passed on as it is.
horalog::LineTemplate TDlgFormatting::LineFromControls() const {
    horalog::LineTemplate line;
    for (const auto &[field, edit] : kTextEdits)
        line.*field = (this->*edit)->text();
    for (const auto &[field, group] : kElementGroups)
        line.*field = (this->*group)->ItemIndex();
    return line;
}

// A snapshot of what the controls show at this moment; format_ is not consulted. Callers that
// change the controls need a fresh one afterwards.
horalog::FormatChoices TDlgFormatting::Choices() const {
    horalog::FormatChoices choices;
    for (int i = 0; i < horalog::kFormatOptionCount; ++i)
        choices.checked[i] = options_[i]->isChecked();
    choices.line = LineFromControls();
    // With nothing selected the index is -1, which max turns into 0, the first item. The cast
    // needs the items of rgZonePart to stand in the order of ZonePart.
    choices.zonePart = static_cast<horalog::ZonePart>(std::max(0, rgZonePart->ItemIndex()));
    return choices;
}

// Sets each button on its own, checked or not. The buttons are not exclusive by themselves, so a
// group may pass through two checked options or none on the way and the order of the loop does not
// matter. No click handler runs; rebuilding the patterns is left to the caller.
void TDlgFormatting::ShowOptions(const horalog::FormatChoices &choices) {
    for (int i = 0; i < horalog::kFormatOptionCount; ++i)
        options_[i]->setChecked(choices.checked[i]);
}

// The radio options are set without running a handler, so the date and time patterns stay as they
// were until FormCreate or the update methods rebuild them. The texts and groups below do emit
// their signals.
void TDlgFormatting::ShowChoices(const horalog::FormatChoices &choices) {
    ShowOptions(choices);
    // In the order of the settings file's rows.
    const horalog::LineTemplate &line = choices.line;
    // Each setter here that changes a value runs LineChanged at once. That reads all the line's
    // controls, so listeners to FormatChanged can see a line that is partly new and partly old
    // until the last one is set.
    eInFront->setText(line.inFront);
    rgFirstElement->SetItemIndex(line.firstElement);
    eBetween->setText(line.between);
    rgLastElement->SetItemIndex(line.lastElement);
    eAfter->setText(line.after);
    rgZonePart->SetItemIndex(static_cast<int>(choices.zonePart));
}

// Takes in the whole line whichever control changed. The signal comes after the assignment, so
// that a listener reading the format gets the new line.
void TDlgFormatting::LineChanged() {
    format_.line = LineFromControls();
    emit FormatChanged();
}

// The options the fix moves are checked as clicks check them; the pattern and the example
// that their click handlers would make are made once the fix is done, by BuildDatePattern.
void TDlgFormatting::FixComponentOrder() { ShowOptions(horalog::FixComponentOrder(Choices())); }

void TDlgFormatting::BuildDatePattern() {
    FixComponentOrder();
    // Choices is asked again here, not kept from before the fix: FixComponentOrder may have moved
    // buttons, and an earlier snapshot would bring the old order back into the pattern.
    format_.datePattern = horalog::StampPattern(horalog::DatePatternOf(Choices()));
    emit FormatChanged();
}

void TDlgFormatting::BuildTimePattern() {
    format_.timePattern = horalog::StampPattern(horalog::TimePatternOf(Choices()));
    emit FormatChanged();
}

QString TDlgFormatting::FormatDatePart(TDateTime value) const { return DatePattern().Render(value); }

QString TDlgFormatting::FormatTimePart(TDateTime value) const { return TimePattern().Render(value); }

// The value is a clock reading, not an instant: ZonedLine finds the instant that belongs to it
// when a zone is chosen.
QString TDlgFormatting::FormatStamp(TDateTime value) const { return ZonedLine(value); }

// ---- The Time Zone page ----

namespace {

// The rows of the zone list: "None" first, then the names; each keeps its name.
constexpr int kZoneNameRole = Qt::UserRole;
// The list shows this many rows; the search narrows it.
constexpr int kZoneRowsShown = 5;
// The examples across a change: instants this far before and after it (in seconds).
constexpr std::int64_t kAroundChange[] = {-5400, -1800, 1800, 5400};
// How far after the example a change is looked for.
constexpr std::int64_t kChangeSearched = std::int64_t{2} * 366 * 86400;

// Names and texts searched alike: "new york" finds America/New_York.
QString Searchable(QString text) { return text.replace(u'_', u' '); }

} // namespace

QWidget *TDlgFormatting::CreateZonePage() {
    QWidget *page = NewPage("tsTimeZone");
    auto *grid = new QGridLayout(page);
    lZoneSearch = new QLabel(QStringLiteral("&Search:"));
    lZoneSearch->setObjectName(QStringLiteral("lZoneSearch"));
    eZoneSearch = new QLineEdit;
    eZoneSearch->setObjectName(QStringLiteral("eZoneSearch"));
    eZoneSearch->setAccessibleName(QStringLiteral("Search the time zones"));
    eZoneSearch->setAccessibleDescription(
        QStringLiteral("Type part of a name or an offset; the Down key moves to the zones found"));
    eZoneSearch->setClearButtonEnabled(true);
    // Sends the edit's key presses through eventFilter, which takes Down and Enter out of them.
    eZoneSearch->installEventFilter(this);
    lZoneSearch->setBuddy(eZoneSearch);
    lbZones = new QListWidget;
    lbZones->setObjectName(QStringLiteral("lbZones"));
    lbZones->setAccessibleName(QStringLiteral("Time zone"));
    lbZones->setAccessibleDescription(QStringLiteral("The zone the stamps are made in, with its offset today"));
    lbZones->setUniformItemSizes(true);
    // This row has to be the first: FilterZones and the search keys start at row 1 to pass over
    // it, and SelectZoneRow falls back to row 0.
    auto *none = new QListWidgetItem(QStringLiteral("None: the clock time as written"), lbZones);
    none->setData(kZoneNameRole, QString());
    // sizeHintForRow needs a row to measure, so the None item must be in the list by now; uniform
    // sizes let it speak for the rest. With a row of 17 pixels and a frame of 1, the height is 17
    // * 5 + 2 = 87.
    lbZones->setFixedHeight(lbZones->sizeHintForRow(0) * kZoneRowsShown + 2 * lbZones->frameWidth());
    lbZones->setCurrentRow(0);
    // The order of these items is part of the format: Choices casts the index straight to
    // ZonePart, and ShowChoices casts it back.
    rgZonePart = new horalog::TRadioGroup(
        QStringLiteral("Sh&ow after the time"),
        {QStringLiteral("Nothing"), QStringLiteral("Offset (+01:00)"), QStringLiteral("Abbreviation (CET)")}, 3);
    rgZonePart->setObjectName(QStringLiteral("rgZonePart"));
    rgZonePart->SetItemIndex(0);
    cbAcrossChange = new QCheckBox(QStringLiteral("Examples across a &change of the clocks"));
    cbAcrossChange->setObjectName(QStringLiteral("cbAcrossChange"));
    lZoneExample = NewExampleLabel("lZoneExample");
    // Room for the examples across a change, so that the page keeps its size.
    lZoneExample->setMinimumHeight(lZoneExample->fontMetrics().lineSpacing() *
                                   (static_cast<int>(std::size(kAroundChange)) + 1));
    // The minimum height above is five lines: the heading and one for each of the four entries of
    // kAroundChange. Aligned to the top, a single example stays in place when the others appear
    // below it.
    lZoneExample->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lZoneSearch, 0, 0);
    grid->addWidget(eZoneSearch, 0, 1);
    grid->addWidget(lbZones, 1, 0, 1, 2);
    grid->addWidget(rgZonePart, 2, 0, 1, 2);
    grid->addWidget(cbAcrossChange, 3, 0, 1, 2);
    grid->addWidget(lZoneExample, 4, 0, 1, 2);
    grid->setRowStretch(4, 1);

    // Connected last, after the starting values are set. ZonePartClick, for one, refreshes
    // lExample, which does not exist until CreatePutItAllTogetherPage has run.
    horalog::ConnectGuarded(lbZones, &QListWidget::currentRowChanged, this, &TDlgFormatting::ZoneRowChanged);
    horalog::ConnectGuarded(eZoneSearch, &QLineEdit::textChanged, this, &TDlgFormatting::FilterZones);
    horalog::ConnectGuarded(rgZonePart, &horalog::TRadioGroup::ItemIndexChanged, this, &TDlgFormatting::ZonePartClick);
    horalog::ConnectGuarded(cbAcrossChange, &QCheckBox::toggled, this, &TDlgFormatting::UpdateZoneExample);
    // The names are asked for their offsets when the page is first shown, not at start-up.
    horalog::ConnectGuarded(pcFormat, &QTabWidget::currentChanged, this, [this] {
        if (pcFormat->currentWidget() == tsTimeZone)
            FillZoneList();
    });
    return page;
}

// Fills the list once in the dialog's life. The flag is set before the work, so later calls return
// at once, and the offsets shown remain those of the moment of filling.
void TDlgFormatting::FillZoneList() {
    if (zonesListed_)
        return;
    zonesListed_ = true;
    // Shifts the Unix clock's seconds to the epoch that the engine counts its instants from.
    const std::int64_t now = QDateTime::currentSecsSinceEpoch() + horalog::kUnixEpochInstant;
    // Keeps ZoneRowChanged from running while rows are added, so that filling the list cannot
    // change the chosen zone.
    const QSignalBlocker quiet(lbZones);
    for (const horalog::ZoneRules::NamedOffset &zone : horalog::ZoneRules::NamesWithOffsets(now)) {
        // The offset's characters are handed to QString with their length, so they need no
        // terminating null. The offset becomes part of the item's text, which is what makes it
        // searchable; the bare name goes into the item's data.
        const horalog::OffsetText offset = horalog::ColonOffsetText(zone.offset);
        auto *item = new QListWidgetItem(
            QStringLiteral("%1  %2").arg(zone.name, QString(reinterpret_cast<const QChar *>(offset.data()),
                                                            static_cast<qsizetype>(offset.size()))),
            lbZones);
        item->setData(kZoneNameRole, zone.name);
    }
    // A zone set before the list was filled could only show as the None row; its own row is found
    // now. The filter then applies whatever is already typed in the search.
    SelectZoneRow();
    FilterZones();
}

// Moves the list to the zone in force without choosing anew: the signals are blocked, so
// ZoneRowChanged does not run. Rows are compared by stored name, since their text also holds the
// offset. If the name is not listed, the first row is shown and zoneName_ stays as it is.
void TDlgFormatting::SelectZoneRow() {
    const QSignalBlocker quiet(lbZones);
    for (int row = 0; row < lbZones->count(); ++row)
        if (lbZones->item(row)->data(kZoneNameRole).toString() == zoneName_) {
            lbZones->setCurrentRow(row);
            lbZones->scrollToItem(lbZones->item(row));
            return;
        }
    lbZones->setCurrentRow(0);
}

// Keeps zone_ and zoneName_ in step: a name that ZoneRules cannot resolve clears both. Neither the
// examples nor ZoneChanged follow from this call, unlike a choice made in the list.
void TDlgFormatting::SetZoneName(const QString &name) {
    zone_ = horalog::ZoneRules::Named(name);
    zoneName_ = zone_ ? name : QString();
    SelectZoneRow();
}

void TDlgFormatting::ShowZonePage() {
    pcFormat->setCurrentWidget(tsTimeZone);
    // Changing the page has normally filled the list through currentChanged already, in which case
    // this returns at once. It makes sure that the list is filled before it gets the focus.
    FillZoneList();
    lbZones->setFocus();
    exec();
}

// Having no current item counts as no zone. The comparison stops a row that names the zone already
// in force from sending ZoneChanged again.
void TDlgFormatting::ZoneRowChanged() {
    const QListWidgetItem *item = lbZones->currentItem();
    const QString name = item ? item->data(kZoneNameRole).toString() : QString();
    if (name == zoneName_)
        return;
    zone_ = horalog::ZoneRules::Named(name);
    // The name is kept only with a zone behind it, as in SetZoneName. The examples are refreshed
    // before listeners hear of the change.
    zoneName_ = zone_ ? name : QString();
    UpdateLineExample();
    emit ZoneChanged();
}

// Matches the typed text anywhere in a row, name or offset, ignoring case and treating underscores
// as spaces on both sides. An empty search hides nothing. Hiding a row does not deselect it, so
// the zone stays chosen while its row is out of sight.
void TDlgFormatting::FilterZones() {
    const QString wanted = Searchable(eZoneSearch->text().trimmed());
    // "None" stays, so that the search never hides the way back.
    for (int row = 1; row < lbZones->count(); ++row) {
        QListWidgetItem *item = lbZones->item(row);
        item->setHidden(!Searchable(item->text()).contains(wanted, Qt::CaseInsensitive));
    }
}

bool TDlgFormatting::eventFilter(QObject *watched, QEvent *event) {
    if (watched == eZoneSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Down, or Enter, goes to the first zone found: Enter would otherwise close the dialog
        // on a search half typed.
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Making the row current chooses its zone at once, through ZoneRowChanged. If the
            // search found nothing, the choice stays and only the focus moves.
            horalog::RunGuarded([this] {
                for (int row = 1; row < lbZones->count(); ++row)
                    if (!lbZones->item(row)->isHidden()) {
                        lbZones->setCurrentRow(row);
                        break;
                    }
                lbZones->setFocus();
            });
            // The key ends here; passed on, Enter would reach the dialog's default button, OK.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The new part is stored first, because the examples are rendered from format_.
void TDlgFormatting::ZonePartClick() {
    format_.zonePart = Choices().zonePart;
    emit FormatChanged();
    UpdateLineExample();
}

// Needs a zone, as zone_ is dereferenced unchecked. The offset turns the instant into the clock's
// reading: 1000 with an offset of 3600 is shown as 4600. Starting from an instant matters where
// clocks go back, since one reading then belongs to two instants.
QString TDlgFormatting::ZonedLineAt(std::int64_t instant) const {
    const horalog::ZoneReading reading = zone_->ReadingOf(instant);
    return format_.Line(horalog::StampFromSeconds(instant + reading.offset), horalog::CurrentFormatSettings(),
                        &reading);
}

// The other way round from ZonedLineAt: it starts from a clock reading and looks for the instant.
// Without a zone the reading is formatted as it stands.
QString TDlgFormatting::ZonedLine(TDateTime reading) const {
    if (!zone_)
        return format_.Line(reading);
    // The reading's first instant, as a run that starts there takes it.
    const std::int64_t instant = zone_->FirstInstantReaching(horalog::StampSeconds(reading));
    const horalog::ZoneReading zoned = zone_->ReadingOf(instant);
    // The two differ when the clocks skip the reading, as 02:30 is skipped when they go from 02:00
    // to 03:00; then what the clock shows at the instant found is used. When they agree, the
    // reading itself is kept, because a trip through whole seconds would lose its fraction, such
    // as the .880 of the example.
    const TDateTime shown = instant + zoned.offset == horalog::StampSeconds(reading)
                                ? reading
                                : horalog::StampFromSeconds(instant + zoned.offset);
    return format_.Line(shown, horalog::CurrentFormatSettings(), &zoned);
}

// Both controls work only with a zone. The check box can stay ticked while disabled, which is why
// zone_ is tested beside it. Without a zone or a tick, the label shows the same single line as the
// Put It All Together page.
void TDlgFormatting::UpdateZoneExample() {
    rgZonePart->setEnabled(zone_.has_value());
    cbAcrossChange->setEnabled(zone_.has_value());
    if (!zone_ || !cbAcrossChange->isChecked()) {
        lZoneExample->setText(ExampleText(FormatStamp(ExampleStamp())));
        return;
    }
    // The search starts at the example's own instant and covers 2 * 366 days, 63,244,800 seconds,
    // which is enough for two full years even with a leap day.
    const std::int64_t from = zone_->FirstInstantReaching(horalog::StampSeconds(ExampleStamp()));
    const std::optional<std::int64_t> change = zone_->NextChange(from, from + kChangeSearched);
    if (!change) {
        // Both values go into one arg call, which fills them in a single pass: a %2 typed into one
        // of the line's texts is left alone.
        lZoneExample->setText(QStringLiteral("%1\n%2 keeps its offset for two years after the example")
                                  .arg(ExampleText(FormatStamp(ExampleStamp())), zoneName_));
        return;
    }
    // The instants lie one and a half hours and half an hour to each side of the change. Where
    // clocks go back from 03:00 to 02:00, the lines read 01:30, 02:30, 02:30 and 03:30, and only
    // the zone part tells the middle two apart.
    QStringList lines{QStringLiteral("Examples across a change of the clocks:")};
    for (const std::int64_t around : kAroundChange)
        lines << ZonedLineAt(*change + around);
    lZoneExample->setText(lines.join(u'\n'));
}
