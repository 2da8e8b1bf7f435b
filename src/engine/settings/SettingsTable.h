// SPDX-License-Identifier: Apache-2.0
#pragma once
// The one home of every persisted value: its INI section and key, where it lives in a
// settings value, its designed default as a typed value and, for numbers, its bounds. The
// windows take their initial state from here and the settings file falls back to it.
#include "engine/time/DateTime.h"
#include "engine/format/FormatChoices.h"
#include "engine/run/Generator.h"

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace horalog {

// Everything the settings file keeps: the main window's three menu options, its start date,
// the generator's inputs and the quantity, and the format dialog's choices.
struct SettingsValue {
    bool clearListWhenGenerating = false;
    bool keepFinalTimeStamp = false;
    bool saveSettingsOnExit = false;
    TDateTime startDate = 0; // a day number, no time of day
    GeneratorInputs generator;
    std::int16_t quantity = 0; // stamps a Generate makes; none when 0 or less
    FormatChoices format;

    // The stamps a Generate makes.
    std::uint64_t StampCount() const { return quantity > 0 ? static_cast<std::uint64_t>(quantity) : 0; }

    friend bool operator==(const SettingsValue &, const SettingsValue &) = default;
};

// Where a row's value lives in a SettingsValue: a member of its own or of its generator
// inputs. Made from either kind of member pointer, and equal to the one it was made from.
template <class T>
class SettingsMember {
public:
    constexpr SettingsMember(T SettingsValue::*own) : own_(own) {}
    constexpr SettingsMember(T GeneratorInputs::*generator) : generator_(generator) {}

    T &Of(SettingsValue &value) const { return own_ ? value.*own_ : value.generator.*generator_; }
    const T &Of(const SettingsValue &value) const { return own_ ? value.*own_ : value.generator.*generator_; }

    friend constexpr bool operator==(const SettingsMember &, const SettingsMember &) = default;

private:
    T SettingsValue::*own_ = nullptr;
    T GeneratorInputs::*generator_ = nullptr;
};

// Where a row's value lives in a SettingsValue, with its designed default.
struct FlagField { // a boolean option
    SettingsMember<bool> field;
    bool defaultValue;
};
struct DateField { // a date, kept within the dates the date picker offers
    TDateTime SettingsValue::*field;
    Date defaultValue;
    Date minimum;
    Date maximum;
};
struct PositionField { // a spinner's position, kept within its designed bounds
    SettingsMember<std::int16_t> field;
    std::int16_t defaultValue;
    std::int16_t minimum;
    std::int16_t maximum;
};
struct OptionField { // an option of the format dialog
    FormatOption option;
    bool defaultValue;
};
struct ElementField { // an element of the line, by its item index
    std::int32_t LineTemplate::*field;
    std::int32_t defaultValue;
    std::int32_t minimum;
    std::int32_t maximum;
};
struct TextField { // a text of the line
    QString LineTemplate::*field;
    std::string_view defaultValue; // UTF-8
};
using SettingField = std::variant<FlagField, DateField, PositionField, OptionField, ElementField, TextField>;

struct Setting {
    std::string_view section;
    std::string_view key;
    SettingField field;
};

// How the file spells a row's value (IniValues.h).
enum class SettingType { Boolean, Integer, Text, Date };
constexpr SettingType TypeOf(const Setting &setting) {
    switch (setting.field.index()) {
    case 0: // FlagField
    case 3: // OptionField
        return SettingType::Boolean;
    case 1: return SettingType::Date;
    case 2: // PositionField
    case 4: // ElementField
        return SettingType::Integer;
    default: return SettingType::Text;
    }
}

inline constexpr std::string_view kSectionSettings = "Settings";
inline constexpr std::string_view kSectionDate = "DateFormatTab";
inline constexpr std::string_view kSectionTime = "TimeFormatTab";
inline constexpr std::string_view kSectionFormat = "FormatTab";

namespace settings_rows {
using S = SettingsValue;
using G = GeneratorInputs;
using L = LineTemplate;
using O = FormatOption;
constexpr Setting Option(std::string_view section, std::string_view key, O option, bool defaultValue) {
    return {section, key, OptionField{option, defaultValue}};
}
constexpr Setting DateOption(std::string_view key, O option, bool defaultValue) {
    return Option(kSectionDate, key, option, defaultValue);
}
constexpr Setting TimeOption(std::string_view key, O option, bool defaultValue) {
    return Option(kSectionTime, key, option, defaultValue);
}
} // namespace settings_rows

// In the order in which loading and saving process them.
inline constexpr std::array kSettings = [] {
    using namespace settings_rows;
    // The upper bound 100 of the minimum gap and the quantity is the spinner's own default.
    return std::array{
        Setting{kSectionSettings, "ClearListWhenGenerating", FlagField{&S::clearListWhenGenerating, false}},
        Setting{kSectionSettings, "KeepFinalTimeStamp", FlagField{&S::keepFinalTimeStamp, true}},
        Setting{kSectionSettings, "SaveSettingsOnExit", FlagField{&S::saveSettingsOnExit, true}},
        Setting{kSectionSettings, "StartDate", DateField{&S::startDate, {2050, 1, 1}, {1900, 1, 1}, {9999, 12, 31}}},
        Setting{kSectionSettings, "ValidateHourRange", FlagField{&G::validateHourRange, true}},
        Setting{kSectionSettings, "ValidStartHour", PositionField{&G::validStartHour, 22, 0, 23}},
        Setting{kSectionSettings, "ValidEndHour", PositionField{&G::validEndHour, 4, 0, 23}},
        Setting{kSectionSettings, "MinBetween", PositionField{&G::minBetween, 30, 0, 100}},
        Setting{kSectionSettings, "MaxBetween", PositionField{&G::maxBetween, 120, 0, 1440}},
        Setting{kSectionSettings, "Qty", PositionField{&S::quantity, 20, 1, 100}},
        DateOption("Day1", O::Day1, false),
        DateOption("Month1", O::Month1, true),
        DateOption("Year1", O::Year1, false),
        DateOption("Day2", O::Day2, true),
        DateOption("Month2", O::Month2, false),
        DateOption("Year2", O::Year2, false),
        DateOption("Day3", O::Day3, false),
        DateOption("Month3", O::Month3, false),
        DateOption("Year3", O::Year3, true),
        DateOption("Slash1", O::Slash1, false),
        DateOption("Hyphen1", O::Hyphen1, true),
        DateOption("Period1", O::Period1, false),
        DateOption("Comma1", O::Comma1, false),
        DateOption("Space1", O::Space1, false),
        DateOption("Slash2", O::Slash2, false),
        DateOption("Hyphen2", O::Hyphen2, true),
        DateOption("Period2", O::Period2, false),
        DateOption("Comma2", O::Comma2, false),
        DateOption("Space2", O::Space2, false),
        DateOption("Month1Digit", O::Month1Digit, false),
        DateOption("Month2Digit", O::Month2Digit, true),
        DateOption("MonthAbbreviated", O::MonthAbbreviated, false),
        DateOption("MonthFull", O::MonthFull, false),
        DateOption("Day1Digit", O::Day1Digit, false),
        DateOption("Day2Digit", O::Day2Digit, true),
        DateOption("Year2Digit", O::Year2Digit, true),
        DateOption("Year4Digit", O::Year4Digit, false),
        DateOption("DOWNotUsed", O::DOWNotUsed, true),
        DateOption("DOWAbbreviated", O::DOWAbbreviated, false),
        DateOption("DOWFull", O::DOWFull, false),
        TimeOption("Hours1Digit", O::Hours1Digit, false),
        TimeOption("Hours2Digit", O::Hours2Digit, true),
        TimeOption("Minutes1Digit", O::Minutes1Digit, false),
        TimeOption("Minutes2Digit", O::Minutes2Digit, true),
        TimeOption("SecondsNone", O::SecondsNone, false),
        TimeOption("Seconds1Digit", O::Seconds1Digit, false),
        TimeOption("Seconds2Digit", O::Seconds2Digit, true),
        TimeOption("TimeFormatAMPM", O::TimeFormatAMPM, false),
        TimeOption("TimeFormat24Hour", O::TimeFormat24Hour, true),
        TimeOption("TimeFormatMilitary", O::TimeFormatMilitary, false),
        Setting{kSectionFormat, "InFront", TextField{&L::inFront, ">>>>>[comment]<<<<< - name ("}},
        Setting{kSectionFormat, "FirstElement",
                ElementField{&L::firstElement, kTimeElement, kNoElement, kNeitherElement}},
        Setting{kSectionFormat, "Between", TextField{&L::between, "/"}},
        Setting{kSectionFormat, "LastElement",
                ElementField{&L::lastElement, kDateElement, kNoElement, kNeitherElement}},
        Setting{kSectionFormat, "After", TextField{&L::after, ")"}},
    };
}();

// Keys of earlier versions that saving removes from the Settings section.
inline constexpr std::array<std::string_view, 3> kObsoleteSettingsKeys = {"4DigitYear", "2DigitMonth",
                                                                          "AddSRQuoteDecorations"};

// Visits a row's field with one lambda a kind: std::visit(Overloaded{...}, setting.field).
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>; // clang 14 deduces aggregates only with a guide

// A section or key name of the table (plain ASCII) as the profile file takes it.
inline QLatin1StringView View(std::string_view name) {
    return QLatin1StringView(name.data(), static_cast<qsizetype>(name.size()));
}

// The field of the row that holds member (a PositionField for &SettingsValue::quantity or
// &GeneratorInputs::maxBetween, a DateField for &SettingsValue::startDate); every such member
// of SettingsValue and of its generator inputs has one.
template <class Field>
constexpr const Field &FieldOf(decltype(Field::field) member) {
    for (const Setting &setting : kSettings)
        if (const auto *field = std::get_if<Field>(&setting.field); field && field->field == member)
            return *field;
    throw std::logic_error("no row of the settings table holds this member");
}

// Every row's designed default: the state of a first run.
const SettingsValue &DefaultSettings();

} // namespace horalog
