// SPDX-License-Identifier: Apache-2.0
#pragma once
// The format choices as a plain value: which options of the format dialog are checked, and
// the line's texts and elements; and the rules that turn them into the date and time patterns.
// Normally one option of a group is checked, but a settings file can leave none or several
// checked; the rules test the options in a fixed order and fall through to a last case.
#include "engine/format/StampFormat.h"

#include <QString>

#include <array>
#include <cstdint>

namespace horalog {

// Every option of the format dialog, group by group in the dialog's order (the order of the
// settings file's keys).
// Kept as written: the options laid out as their pages and groups.
// clang-format off
enum class FormatOption : std::uint8_t {
    // Date Format page: the first, second and third component.
    Day1, Month1, Year1,
    Day2, Month2, Year2,
    Day3, Month3, Year3,
    // The first and second separator.
    Slash1, Hyphen1, Period1, Comma1, Space1,
    Slash2, Hyphen2, Period2, Comma2, Space2,
    // Month style, day length, year length, day of the week.
    Month1Digit, Month2Digit, MonthAbbreviated, MonthFull,
    Day1Digit, Day2Digit,
    Year2Digit, Year4Digit,
    DOWNotUsed, DOWAbbreviated, DOWFull,
    // Time Format page: hours, minutes, seconds, hour format.
    Hours1Digit, Hours2Digit,
    Minutes1Digit, Minutes2Digit,
    SecondsNone, Seconds1Digit, Seconds2Digit,
    TimeFormatAMPM, TimeFormat24Hour, TimeFormatMilitary,
};
// clang-format on
inline constexpr int kFormatOptionCount = static_cast<int>(FormatOption::TimeFormatMilitary) + 1;

constexpr int IndexOf(FormatOption option) { return static_cast<int>(option); }
// The option count places after option.
constexpr FormatOption Following(FormatOption option, int count) {
    return static_cast<FormatOption>(IndexOf(option) + count);
}

// A group of mutually exclusive options: a run of options, from its first.
struct OptionGroup {
    FormatOption first;
    int size;
};

inline constexpr std::array<OptionGroup, 13> kOptionGroups = {{
    {FormatOption::Day1, 3},
    {FormatOption::Day2, 3},
    {FormatOption::Day3, 3},
    {FormatOption::Slash1, 5},
    {FormatOption::Slash2, 5},
    {FormatOption::Month1Digit, 4},
    {FormatOption::Day1Digit, 2},
    {FormatOption::Year2Digit, 2},
    {FormatOption::DOWNotUsed, 3},
    {FormatOption::Hours1Digit, 2},
    {FormatOption::Minutes1Digit, 2},
    {FormatOption::SecondsNone, 3},
    {FormatOption::TimeFormatAMPM, 3},
}};

constexpr OptionGroup GroupOf(FormatOption option) {
    for (const OptionGroup &group : kOptionGroups)
        if (IndexOf(option) >= IndexOf(group.first) && IndexOf(option) < IndexOf(group.first) + group.size)
            return group;
    return {option, 1};
}

// Options of the Date Format page; the others are the Time Format page's.
constexpr bool IsDateOption(FormatOption option) { return option <= FormatOption::DOWFull; }

struct FormatChoices {
    std::array<bool, kFormatOptionCount> checked{};
    LineTemplate line;
    // What the line shows of a stamp's zone after the time ([TimeFormatTab] ZoneShown).
    ZonePart zonePart = ZonePart::None;

    bool IsChecked(FormatOption option) const { return checked[IndexOf(option)]; }
    void SetChecked(FormatOption option, bool on) { checked[IndexOf(option)] = on; }
    // Checks option and unchecks the rest of its group. Returns false, changing nothing, when
    // option is checked already.
    bool CheckExclusive(FormatOption option);

    friend bool operator==(const FormatChoices &, const FormatChoices &) = default;
};

// The first date component wins: a later position that repeats it moves on to the next
// component in the cycle Day, Month, Year, Day. Six tests, each on the state the previous
// ones left: first and second Day, first and third Day, then the same for Month and Year.
// A move is a click on the option, so it fixes the order again (in turn) before the next
// test; the second and third components are not compared with each other.
FormatChoices FixComponentOrder(FormatChoices choices);

// A click on option, as the format dialog takes it: option is checked and the rest of its
// group unchecked; when that changed anything on the Date Format page, the component order
// is fixed. An option checked already changes nothing.
void ClickOption(FormatChoices &choices, FormatOption option);

// The date pattern of the choices as they stand: day-of-week prefix, first component, first
// separator, second component, second separator, third component (mm"-"dd"-"yy by default).
QString DatePatternOf(const FormatChoices &choices);
// Hours, minutes, seconds and the AM/PM marker (hh:nn:ss by default; hhnnss for military).
QString TimePatternOf(const FormatChoices &choices);

// The patterns and the line of the choices, the component order fixed first as building the
// date pattern does.
StampFormat StampFormatOf(const FormatChoices &choices);

} // namespace horalog
