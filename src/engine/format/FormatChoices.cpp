// SPDX-License-Identifier: Apache-2.0
// The pattern rules: tokens of each choice, the component-order fix, and the two patterns.
#include "engine/format/FormatChoices.h"

namespace horalog {

namespace {

using O = FormatOption;

// Deep enough for every state a first group with at most two checked components can reach;
// only a first group with all three checked (possible after loading a settings file) cycles
// for ever, and stops here.
constexpr int kMaxFixDepth = 8;

QString DayToken(const FormatChoices &c) {
    return c.IsChecked(O::Day1Digit) ? QStringLiteral("d") : QStringLiteral("dd");
}

QString MonthToken(const FormatChoices &c) {
    if (c.IsChecked(O::Month1Digit))
        return QStringLiteral("m");
    if (c.IsChecked(O::Month2Digit))
        return QStringLiteral("mm");
    if (c.IsChecked(O::MonthAbbreviated))
        return QStringLiteral("mmm");
    return QStringLiteral("mmmm");
}

QString YearToken(const FormatChoices &c) {
    return c.IsChecked(O::Year2Digit) ? QStringLiteral("yy") : QStringLiteral("yyyy");
}

QString WeekdayPrefix(const FormatChoices &c) {
    if (c.IsChecked(O::DOWNotUsed))
        return QString();
    if (c.IsChecked(O::DOWAbbreviated))
        return QStringLiteral("ddd, ");
    return QStringLiteral("dddd, ");
}

// The component of the position whose group starts with its Day option.
QString ComponentToken(const FormatChoices &c, FormatOption day) {
    if (c.IsChecked(day))
        return DayToken(c);
    if (c.IsChecked(Following(day, 1)))
        return MonthToken(c);
    return YearToken(c);
}

// The separator of the group that starts with its Slash option: the character quoted, so that
// the formatter copies it instead of putting the locale's date separator; Space (never
// tested itself) is what is left when none of the others is checked.
QString SeparatorToken(const FormatChoices &c, FormatOption slash) {
    if (c.IsChecked(slash))
        return QStringLiteral("\"/\"");
    if (c.IsChecked(Following(slash, 1)))
        return QStringLiteral("\"-\"");
    if (c.IsChecked(Following(slash, 2)))
        return QStringLiteral("\".\"");
    if (c.IsChecked(Following(slash, 3)))
        return QStringLiteral("\", \"");
    return QStringLiteral(" ");
}

void FixComponentOrderAt(FormatChoices &choices, int depth) {
    if (depth >= kMaxFixDepth)
        return;
    struct Clash {
        FormatOption first;
        FormatOption later;
        FormatOption moveTo;
    };
    static constexpr Clash kClashes[] = {
        {O::Day1, O::Day2, O::Month2},    {O::Day1, O::Day3, O::Month3}, {O::Month1, O::Month2, O::Year2},
        {O::Month1, O::Month3, O::Year3}, {O::Year1, O::Year2, O::Day2}, {O::Year1, O::Year3, O::Day3},
    };
    for (const Clash &clash : kClashes)
        if (choices.IsChecked(clash.first) && choices.IsChecked(clash.later) && choices.CheckExclusive(clash.moveTo))
            FixComponentOrderAt(choices, depth + 1);
}

} // namespace

bool FormatChoices::CheckExclusive(FormatOption option) {
    if (IsChecked(option))
        return false;
    const OptionGroup group = GroupOf(option);
    for (int i = 0; i < group.size; ++i)
        SetChecked(Following(group.first, i), false);
    SetChecked(option, true);
    return true;
}

FormatChoices FixComponentOrder(FormatChoices choices) {
    FixComponentOrderAt(choices, 0);
    return choices;
}

void ClickOption(FormatChoices &choices, FormatOption option) {
    if (choices.CheckExclusive(option) && IsDateOption(option))
        choices = FixComponentOrder(choices);
}

QString DatePatternOf(const FormatChoices &c) {
    return WeekdayPrefix(c) + ComponentToken(c, O::Day1) + SeparatorToken(c, O::Slash1) + ComponentToken(c, O::Day2) +
           SeparatorToken(c, O::Slash2) + ComponentToken(c, O::Day3);
}

QString TimePatternOf(const FormatChoices &c) {
    // Military means hhnnss whatever the digit choices say.
    const bool military = c.IsChecked(O::TimeFormatMilitary);
    const QString separator = military ? QString() : QStringLiteral(":");
    const QString hours = military || c.IsChecked(O::Hours2Digit) ? QStringLiteral("hh") : QStringLiteral("h");
    const QString minutes =
        separator + (military || c.IsChecked(O::Minutes2Digit) ? QStringLiteral("nn") : QStringLiteral("n"));
    QString seconds;
    if (military || c.IsChecked(O::Seconds2Digit))
        seconds = separator + QStringLiteral("ss");
    else if (c.IsChecked(O::Seconds1Digit))
        seconds = separator + QStringLiteral("s");
    const QString amPm = c.IsChecked(O::TimeFormatAMPM) ? QStringLiteral(" ampm") : QString();
    return hours + minutes + seconds + amPm;
}

StampFormat StampFormatOf(const FormatChoices &choices) {
    const FormatChoices fixed = FixComponentOrder(choices);
    return {StampPattern(DatePatternOf(fixed)), StampPattern(TimePatternOf(fixed)), fixed.line, fixed.zonePart};
}

} // namespace horalog
