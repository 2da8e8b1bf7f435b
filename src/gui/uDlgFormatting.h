// SPDX-License-Identifier: Apache-2.0
#pragma once
// The format dialog: its controls are the live format choices; it has the engine turn them
// into the line format (both patterns, the three texts, the two elements), one value that it
// rebuilds at every change and hands on, and shows worked examples of it.
#include "engine/time/DateTime.h"
#include "engine/format/FormatChoices.h"
#include "engine/format/StampFormat.h"
#include "engine/time/ZoneRules.h"
#include "RadioGroup.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TDlgFormatting : public QDialog {
    Q_OBJECT
public:
    explicit TDlgFormatting(QWidget *parent = nullptr);

    QTabWidget *pcFormat = nullptr;

    // Date Format page.
    QWidget *tsDateFormat = nullptr;
    horalog::OptionGroupBox *gbFirst = nullptr;
    horalog::OptionButton *rbDay1 = nullptr;
    horalog::OptionButton *rbMonth1 = nullptr;
    horalog::OptionButton *rbYear1 = nullptr;
    horalog::OptionGroupBox *gbSeparator1 = nullptr;
    horalog::OptionButton *rbSlash1 = nullptr;
    horalog::OptionButton *rbHyphen1 = nullptr;
    horalog::OptionButton *rbPeriod1 = nullptr;
    horalog::OptionButton *rbComma1 = nullptr;
    horalog::OptionButton *rbSpace1 = nullptr;
    horalog::OptionGroupBox *gbBetween = nullptr;
    horalog::OptionButton *rbDay2 = nullptr;
    horalog::OptionButton *rbMonth2 = nullptr;
    horalog::OptionButton *rbYear2 = nullptr;
    horalog::OptionGroupBox *gbSeparator2 = nullptr;
    horalog::OptionButton *rbSlash2 = nullptr;
    horalog::OptionButton *rbHyphen2 = nullptr;
    horalog::OptionButton *rbPeriod2 = nullptr;
    horalog::OptionButton *rbComma2 = nullptr;
    horalog::OptionButton *rbSpace2 = nullptr;
    horalog::OptionGroupBox *gbLast = nullptr;
    horalog::OptionButton *rbDay3 = nullptr;
    horalog::OptionButton *rbMonth3 = nullptr;
    horalog::OptionButton *rbYear3 = nullptr;
    horalog::OptionGroupBox *gbMonth = nullptr;
    horalog::OptionButton *rbMonth1Digit = nullptr;
    horalog::OptionButton *rbMonth2Digit = nullptr;
    horalog::OptionButton *rbMonthAbbreviated = nullptr;
    horalog::OptionButton *rbMonthFull = nullptr;
    horalog::OptionGroupBox *gbDayLength = nullptr;
    horalog::OptionButton *rbDay1Digit = nullptr;
    horalog::OptionButton *rbDay2Digit = nullptr;
    horalog::OptionGroupBox *gbYearLength = nullptr;
    horalog::OptionButton *rbYear2Digit = nullptr;
    horalog::OptionButton *rbYear4Digit = nullptr;
    horalog::OptionGroupBox *gbDayOfWeek = nullptr;
    horalog::OptionButton *rbDOWNotUsed = nullptr;
    horalog::OptionButton *rbDOWAbbreviated = nullptr;
    horalog::OptionButton *rbDOWFull = nullptr;
    QLabel *lDateExample = nullptr;

    // Time Format page.
    QWidget *tsTimeFormat = nullptr;
    horalog::OptionGroupBox *gbHours = nullptr;
    horalog::OptionButton *rbHours1Digit = nullptr;
    horalog::OptionButton *rbHours2Digit = nullptr;
    horalog::OptionGroupBox *gbMinutes = nullptr;
    horalog::OptionButton *rbMinutes1Digit = nullptr;
    horalog::OptionButton *rbMinutes2Digit = nullptr;
    horalog::OptionGroupBox *gbSeconds = nullptr;
    horalog::OptionButton *rbSecondsNone = nullptr;
    horalog::OptionButton *rbSeconds1Digit = nullptr;
    horalog::OptionButton *rbSeconds2Digit = nullptr;
    horalog::OptionGroupBox *gbFormat = nullptr;
    horalog::OptionButton *rbTimeFormatAMPM = nullptr;
    horalog::OptionButton *rbTimeFormat24Hour = nullptr;
    horalog::OptionButton *rbTimeFormatMilitary = nullptr;
    QLabel *lTimeExample = nullptr;

    // Put It All Together page.
    QWidget *tsPutItAllTogether = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *eInFront = nullptr;
    horalog::TRadioGroup *rgFirstElement = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *eBetween = nullptr;
    horalog::TRadioGroup *rgLastElement = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *eAfter = nullptr;
    QLabel *lExample = nullptr;

    // Time Zone page (uDlgFormattingZone.cpp): the zone the stamps are made in, picked from
    // the database's names, and what the line shows of it.
    QWidget *tsTimeZone = nullptr;
    QLabel *lZoneSearch = nullptr;
    QLineEdit *eZoneSearch = nullptr;
    QListWidget *lbZones = nullptr;
    horalog::TRadioGroup *rgZonePart = nullptr;
    QCheckBox *cbAcrossChange = nullptr;
    QLabel *lZoneExample = nullptr;

    QPushButton *bOK = nullptr;
    QPushButton *bCancel = nullptr;
    QPushButton *bHelp = nullptr;

    // The line format the choices make: the patterns as BuildDatePattern and BuildTimePattern
    // last made them (empty until then), the texts and elements as the controls hold them.
    // Every change of one of them rebuilds it, and FormatChanged tells.
    const horalog::StampFormat &Format() const { return format_; }
    const horalog::StampPattern &DatePattern() const { return format_.datePattern; }
    const horalog::StampPattern &TimePattern() const { return format_.timePattern; }

    // Handlers. FormCreate builds the patterns and the examples from the choices as start-up
    // loaded them (ShowChoices).
    void FormCreate();
    void DateFormatClick();
    void TimeFormatClick();
    void FormatClick();

    // The road of every click on an option: an unchecked option is clicked by the engine's
    // rule (ClickOption, FormatChoices.h), the controls show the result and the option's page
    // handler runs; an option checked already is left alone.
    void CheckOption(QRadioButton *option);
    // Unchecks that option alone and runs nothing.
    void UncheckOption(QRadioButton *option);

    void UpdateDateExample();
    void UpdateTimeExample();
    void UpdateLineExample();

    // The pattern rules (FormatChoices.h) on the choices the controls hold now.
    void FixComponentOrder();
    void BuildDatePattern();
    void BuildTimePattern();
    QString FormatDatePart(horalog::TDateTime value) const;
    QString FormatTimePart(horalog::TDateTime value) const;
    QString FormatStamp(horalog::TDateTime value) const;

    // The button of an option.
    horalog::OptionButton *Option(horalog::FormatOption option) const { return options_[horalog::IndexOf(option)]; }
    // What the controls hold now: every option's checked state, the texts and the elements.
    horalog::FormatChoices Choices() const;
    horalog::LineTemplate LineFromControls() const;
    // Sets every control to the choices, as loading the settings does: the options are set
    // without running their handlers; the texts and elements run theirs where they change.
    void ShowChoices(const horalog::FormatChoices &choices);

    // The zone the stamps are made in: an IANA name, "local", or empty for none (the value of
    // [Settings] TimeZone). SetZoneName selects it in the list without telling ZoneChanged, as
    // loading does (the examples follow at the creation handler); a name the database does not
    // know selects none.
    const QString &ZoneName() const { return zoneName_; }
    void SetZoneName(const QString &name);
    // Opens the dialog on the Time Zone page.
    void ShowZonePage();
    // The handlers of the page: a row picked, the search text changed, the zone's part or the
    // examples' switch clicked.
    void ZoneRowChanged();
    void FilterZones();
    void ZonePartClick();
    void UpdateZoneExample();

signals:
    // The line format has changed (Format()).
    void FormatChanged();
    // Another zone was picked (ZoneName()).
    void ZoneChanged();

private:
    struct GroupDef;

    void CreateControls();
    QWidget *CreateDatePage();
    QWidget *CreateTimePage();
    QWidget *CreatePutItAllTogetherPage();
    void AddGroupRow(QBoxLayout *column, const std::vector<GroupDef> &groups);
    // Sets every option's checked state to the choices', running no handler.
    void ShowOptions(const horalog::FormatChoices &choices);
    // Takes a change of a text or an element into the line format.
    void LineChanged();
    QWidget *CreateZonePage();
    // The list's rows, made when the page is first shown: every name is asked for its offset.
    void FillZoneList();
    void SelectZoneRow();
    // The example stamp's line, with what the zone shows of it when one is picked.
    QString ZonedLine(horalog::TDateTime reading) const;
    QString ZonedLineAt(std::int64_t instant) const;
    bool eventFilter(QObject *watched, QEvent *event) override;

    std::array<horalog::OptionButton *, horalog::kFormatOptionCount> options_{};
    horalog::StampFormat format_;
    QString zoneName_;
    std::optional<horalog::ZoneRules> zone_;
    bool zonesListed_ = false;
};

// The single format dialog, set while it exists.
extern TDlgFormatting *DlgFormatting;
