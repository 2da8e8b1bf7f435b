#pragma once
// The one home of every persisted value: its INI section and key, its encoding, the
// control that holds it, its designed default and, for spinners, its designed bounds.
// Windows take their initial state from here and the settings file falls back to it.
#include "engine/FormatChoices.h"

#include <QString>

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

namespace horalog {

enum class SettingType { Boolean, Integer, Text, Date };

struct Setting {
    std::string_view section;
    std::string_view key;
    SettingType type;
    std::string_view target; // objectName of the control or menu item holding the value
    std::string_view defaultValue; // as the settings file would hold it
    std::int32_t minimum = 0; // spinner bounds (Integer settings of the main window)
    std::int32_t maximum = 0;
};

inline constexpr std::string_view kSectionSettings = "Settings";
inline constexpr std::string_view kSectionDate = "DateFormatTab";
inline constexpr std::string_view kSectionTime = "TimeFormatTab";
inline constexpr std::string_view kSectionFormat = "FormatTab";

// In the order in which loading and saving process them.
inline constexpr std::array kSettings = {
    Setting{kSectionSettings, "ClearListWhenGenerating", SettingType::Boolean, "Clearlistwhengenerating1", "0"},
    Setting{kSectionSettings, "KeepFinalTimeStamp", SettingType::Boolean, "Keepfinaltimestamp1", "1"},
    Setting{kSectionSettings, "SaveSettingsOnExit", SettingType::Boolean, "Savesettingsonexit1", "1"},
    Setting{kSectionSettings, "StartDate", SettingType::Date, "dtStartDate", "1/1/2050"},
    Setting{kSectionSettings, "ValidateHourRange", SettingType::Boolean, "cbValidStart", "1"},
    Setting{kSectionSettings, "ValidStartHour", SettingType::Integer, "udValidStart", "22", 0, 23},
    Setting{kSectionSettings, "ValidEndHour", SettingType::Integer, "udValidEnd", "4", 0, 23},
    Setting{kSectionSettings, "MinBetween", SettingType::Integer, "udMinBetween", "30", 0, 100},
    Setting{kSectionSettings, "MaxBetween", SettingType::Integer, "udMaxBetween", "120", 0, 1440},
    Setting{kSectionSettings, "Qty", SettingType::Integer, "udQty", "20", 1, 100},
    Setting{kSectionDate, "Day1", SettingType::Boolean, "rbDay1", "0"},
    Setting{kSectionDate, "Month1", SettingType::Boolean, "rbMonth1", "1"},
    Setting{kSectionDate, "Year1", SettingType::Boolean, "rbYear1", "0"},
    Setting{kSectionDate, "Day2", SettingType::Boolean, "rbDay2", "1"},
    Setting{kSectionDate, "Month2", SettingType::Boolean, "rbMonth2", "0"},
    Setting{kSectionDate, "Year2", SettingType::Boolean, "rbYear2", "0"},
    Setting{kSectionDate, "Day3", SettingType::Boolean, "rbDay3", "0"},
    Setting{kSectionDate, "Month3", SettingType::Boolean, "rbMonth3", "0"},
    Setting{kSectionDate, "Year3", SettingType::Boolean, "rbYear3", "1"},
    Setting{kSectionDate, "Slash1", SettingType::Boolean, "rbSlash1", "0"},
    Setting{kSectionDate, "Hyphen1", SettingType::Boolean, "rbHyphen1", "1"},
    Setting{kSectionDate, "Period1", SettingType::Boolean, "rbPeriod1", "0"},
    Setting{kSectionDate, "Comma1", SettingType::Boolean, "rbComma1", "0"},
    Setting{kSectionDate, "Space1", SettingType::Boolean, "rbSpace1", "0"},
    Setting{kSectionDate, "Slash2", SettingType::Boolean, "rbSlash2", "0"},
    Setting{kSectionDate, "Hyphen2", SettingType::Boolean, "rbHyphen2", "1"},
    Setting{kSectionDate, "Period2", SettingType::Boolean, "rbPeriod2", "0"},
    Setting{kSectionDate, "Comma2", SettingType::Boolean, "rbComma2", "0"},
    Setting{kSectionDate, "Space2", SettingType::Boolean, "rbSpace2", "0"},
    Setting{kSectionDate, "Month1Digit", SettingType::Boolean, "rbMonth1Digit", "0"},
    Setting{kSectionDate, "Month2Digit", SettingType::Boolean, "rbMonth2Digit", "1"},
    Setting{kSectionDate, "MonthAbbreviated", SettingType::Boolean, "rbMonthAbbreviated", "0"},
    Setting{kSectionDate, "MonthFull", SettingType::Boolean, "rbMonthFull", "0"},
    Setting{kSectionDate, "Day1Digit", SettingType::Boolean, "rbDay1Digit", "0"},
    Setting{kSectionDate, "Day2Digit", SettingType::Boolean, "rbDay2Digit", "1"},
    Setting{kSectionDate, "Year2Digit", SettingType::Boolean, "rbYear2Digit", "1"},
    Setting{kSectionDate, "Year4Digit", SettingType::Boolean, "rbYear4Digit", "0"},
    Setting{kSectionDate, "DOWNotUsed", SettingType::Boolean, "rbDOWNotUsed", "1"},
    Setting{kSectionDate, "DOWAbbreviated", SettingType::Boolean, "rbDOWAbbreviated", "0"},
    Setting{kSectionDate, "DOWFull", SettingType::Boolean, "rbDOWFull", "0"},
    Setting{kSectionTime, "Hours1Digit", SettingType::Boolean, "rbHours1Digit", "0"},
    Setting{kSectionTime, "Hours2Digit", SettingType::Boolean, "rbHours2Digit", "1"},
    Setting{kSectionTime, "Minutes1Digit", SettingType::Boolean, "rbMinutes1Digit", "0"},
    Setting{kSectionTime, "Minutes2Digit", SettingType::Boolean, "rbMinutes2Digit", "1"},
    Setting{kSectionTime, "SecondsNone", SettingType::Boolean, "rbSecondsNone", "0"},
    Setting{kSectionTime, "Seconds1Digit", SettingType::Boolean, "rbSeconds1Digit", "0"},
    Setting{kSectionTime, "Seconds2Digit", SettingType::Boolean, "rbSeconds2Digit", "1"},
    Setting{kSectionTime, "TimeFormatAMPM", SettingType::Boolean, "rbTimeFormatAMPM", "0"},
    Setting{kSectionTime, "TimeFormat24Hour", SettingType::Boolean, "rbTimeFormat24Hour", "1"},
    Setting{kSectionTime, "TimeFormatMilitary", SettingType::Boolean, "rbTimeFormatMilitary", "0"},
    Setting{kSectionFormat, "InFront", SettingType::Text, "eInFront", ">>>>>[comment]<<<<< - name ("},
    Setting{kSectionFormat, "FirstElement", SettingType::Integer, "rgFirstElement", "0", -1, 2},
    Setting{kSectionFormat, "Between", SettingType::Text, "eBetween", "/"},
    Setting{kSectionFormat, "LastElement", SettingType::Integer, "rgLastElement", "1", -1, 2},
    Setting{kSectionFormat, "After", SettingType::Text, "eAfter", ")"},
};

// Keys of earlier versions that saving removes from the Settings section.
inline constexpr std::array<std::string_view, 3> kObsoleteSettingsKeys = {"4DigitYear", "2DigitMonth",
                                                                         "AddSRQuoteDecorations"};

// The entry whose target control has this objectName (nullptr when none).
constexpr const Setting *FindSetting(std::string_view target) {
    for (const Setting &s : kSettings)
        if (s.target == target)
            return &s;
    return nullptr;
}

// The entry of a control the table names; callers pass targets they know to be there.
constexpr const Setting &SettingOf(std::string_view target) {
    const Setting *setting = FindSetting(target);
    assert(setting);
    return *setting;
}

// Whether a boolean setting's control starts checked.
constexpr bool DefaultChecked(std::string_view target) { return SettingOf(target).defaultValue == "1"; }

// The format choices as designed: the defaults of the DateFormatTab, TimeFormatTab and
// FormatTab rows (the option rows are in the order of FormatOption).
inline const FormatChoices &DefaultFormatChoices() {
    static const FormatChoices choices = [] {
        FormatChoices c;
        int option = 0;
        const auto text = [](const Setting &s) { return QString::fromUtf8(s.defaultValue.data(), s.defaultValue.size()); };
        for (const Setting &s : kSettings) {
            if (s.section == kSectionDate || s.section == kSectionTime)
                c.checked[option++] = s.defaultValue == "1";
            else if (s.key == "InFront")
                c.line.inFront = text(s);
            else if (s.key == "Between")
                c.line.between = text(s);
            else if (s.key == "After")
                c.line.after = text(s);
            else if (s.key == "FirstElement")
                c.line.firstElement = text(s).toInt();
            else if (s.key == "LastElement")
                c.line.lastElement = text(s).toInt();
        }
        return c;
    }();
    return choices;
}

} // namespace horalog
