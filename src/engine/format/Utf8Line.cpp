// SPDX-License-Identifier: Apache-2.0
// Compiling a line format into steps that write UTF-8 bytes, and writing lines with them.
//
// The bytes must be the UTF-16 line's, encoded. Each text, name and separator is encoded once
// on its own, which gives the bytes of the whole line only while none holds half of a
// surrogate pair (a half at the end of one piece would pair with one at the start of the
// next); a format with such a piece is written through the UTF-16 line instead. An element is
// compiled when its rendering can never reach the formatter's cut at kMaxFormattedLength
// characters and holds no "c"; otherwise the formatter renders it, and it is encoded.
#include "engine/format/Utf8Line.h"

#include "engine/format/DigitPairs.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace horalog {

namespace {

using Op = CompiledPattern::Op;

// A number below 100 with at least width (1 or 2) digits.
inline char *WriteSmall(char *out, unsigned value, unsigned width) {
    if (value >= 10 || width >= 2) {
        std::memcpy(out, kDigitPairs.data() + 2 * value, 2);
        return out + 2;
    }
    *out = static_cast<char>('0' + value);
    return out + 1;
}

// Any number with at least width characters, filled in front with pad ('\0' for none), as the
// strftime line writes its numbers.
char *WriteWide(char *out, unsigned value, int width, char pad) {
    char digits[16];
    int first = 16;
    do {
        digits[--first] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    // The widths a line asks for are at most 4; the bound keeps the fill inside digits whatever.
    if (pad != '\0')
        while (first > 0 && 16 - first < width)
            digits[--first] = pad;
    std::memcpy(out, digits + first, static_cast<std::size_t>(16 - first));
    return out + (16 - first);
}

// No half of a surrogate pair stands alone.
bool WellFormed(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

template <std::size_t N>
bool AllWellFormed(const std::array<QString, N> &texts) {
    return std::all_of(texts.begin(), texts.end(), [](const QString &text) { return WellFormed(text); });
}

// Everything of the settings that a formatter's rendering can show.
bool SettingsWellFormed(const FormatSettings &s) {
    return WellFormed(QStringView(&s.dateSeparator, 1)) && WellFormed(QStringView(&s.timeSeparator, 1)) &&
           WellFormed(s.shortDateFormat) && WellFormed(s.longTimeFormat) && WellFormed(s.timeAMString) &&
           WellFormed(s.timePMString) && AllWellFormed(s.shortMonthNames) && AllWellFormed(s.longMonthNames) &&
           AllWellFormed(s.shortDayNames) && AllWellFormed(s.longDayNames);
}

template <std::size_t N>
qsizetype LongestLength(const std::array<QString, N> &texts) {
    qsizetype longest = 0;
    for (const QString &text : texts)
        longest = std::max(longest, text.size());
    return longest;
}

bool Shown(std::int32_t element) { return element == kTimeElement || element == kDateElement; }

} // namespace

// Turns a line, piece by piece, into units (texts, numbers, names, elements left to the
// formatter), and the units into steps.
class Utf8LineFormat::Builder {
public:
    explicit Builder(Utf8LineFormat &lines) : lines_(lines) {
        const FormatSettings &settings = lines.settings_;
        AddNames(kShortDays, settings.shortDayNames);
        AddNames(kLongDays, settings.longDayNames);
        AddNames(kShortMonths, settings.shortMonthNames);
        AddNames(kLongMonths, settings.longMonthNames);
        AddNames(kAmPm, std::array<QString, 2>{settings.timeAMString, settings.timePMString});
    }

    void AddText(QStringView text) {
        if (text.isEmpty())
            return;
        wellFormed_ = wellFormed_ && WellFormed(text);
        if (!units_.empty() && units_.back().type == Type::Text)
            units_.back().text += text;
        else
            units_.push_back({Type::Text, text.toString()});
    }
    // A number of at least width digits filled with pad ('\0' for none).
    void AddNumber(Field field, int width, char pad = '0') {
        units_.push_back({.type = Type::Number,
                          .ofDate = OfDate(field),
                          .field = field,
                          .width = static_cast<std::uint8_t>(width),
                          .pad = pad});
    }
    void AddName(NameList list, Field field, bool listWellFormed) {
        wellFormed_ = wellFormed_ && listWellFormed;
        units_.push_back({.type = Type::Name, .ofDate = OfDate(field), .field = field, .list = list});
    }
    void AddElement(std::int32_t element) { units_.push_back({.type = Type::Element, .element = element}); }
    // The zone's offset east of UTC: +hh:mm with colon, else +hhmm.
    void AddOffset(bool colon) { units_.push_back({.type = Type::Offset, .element = colon ? 1 : 0}); }
    // The zone's part after the time element.
    void AddZone(ZonePart part) {
        if (part != ZonePart::None)
            units_.push_back({.type = Type::Zone, .element = static_cast<std::int32_t>(part)});
    }
    // A piece that no step writes: the whole line is made as UTF-16 and encoded.
    void Refuse() { wellFormed_ = false; }
    void Check(bool wellFormed) { wellFormed_ = wellFormed_ && wellFormed; }

    // The steps of the units; utf16Longest is the longest the UTF-16 line can be, for a line
    // made as UTF-16.
    void Finish(qsizetype utf16Longest);

private:
    enum class Type { Text, Number, Name, Element, DayRun, Offset, Zone };
    struct Unit {
        Type type = Type::Text;
        QString text{};
        bool ofDate = false;
        Field field = kHour;
        std::uint8_t width = 0;
        char pad = '0';
        NameList list = kShortDays;
        std::int32_t element = kNoElement; // Element; DayRun: the run; Offset: 1 with the colon
    };

    static bool OfDate(Field field) {
        switch (field) {
        case kHour:
        case kHour12:
        case kMinute:
        case kSecond:
        case kPm: return false;
        default: return true;
        }
    }
    // Numbers below 100, which two digits hold.
    static bool Small(Field field) { return field != kYear && field != kDayOfYear; }
    // The year's number in at most four digits, which a year from 1000 on fills.
    static bool YearUnit(const Unit &unit) {
        return unit.type == Type::Number && unit.field == kYear && unit.width <= 4;
    }

    Text AddBytes(const QByteArray &encoded) {
        const Text piece{static_cast<std::uint32_t>(lines_.bytes_.size()), static_cast<std::uint32_t>(encoded.size())};
        lines_.bytes_.append(encoded);
        return piece;
    }
    template <class Texts>
    void AddNames(NameList list, const Texts &texts) {
        for (const QString &text : texts)
            lines_.names_[list].push_back(AddBytes(text.toUtf8()));
    }
    qsizetype Compile(const std::vector<Unit> &units, std::vector<Step> &steps);

    Utf8LineFormat &lines_;
    std::vector<Unit> units_;
    bool wellFormed_ = true;
};

// Texts and numbers of two digits make a template: its bytes, with the numbers put in where
// they stand. Returns the longest the steps write.
qsizetype Utf8LineFormat::Builder::Compile(const std::vector<Unit> &units, std::vector<Step> &steps) {
    qsizetype longest = 0;
    QByteArray pattern; // the template being made
    Step pokes;         // its numbers
    int poked = 0;
    const auto endTemplate = [&] {
        if (pattern.isEmpty())
            return;
        const Text piece = AddBytes(pattern);
        pokes.start = piece.start;
        pokes.length = piece.length;
        pokes.pokes = static_cast<std::uint8_t>(poked);
        steps.push_back(pokes);
        longest += piece.length;
        pokes = Step();
        poked = 0;
        pattern.clear();
    };
    const auto poke = [&](Field field) {
        pokes.pokeOffset[static_cast<std::size_t>(poked)] = static_cast<std::uint32_t>(pattern.size());
        pokes.pokeField[static_cast<std::size_t>(poked++)] = field;
        pattern += "00";
    };
    for (const Unit &unit : units) {
        switch (unit.type) {
        case Type::Text: pattern += unit.text.toUtf8(); break;
        case Type::Number: {
            lines_.twelveHour_ = lines_.twelveHour_ || unit.field == kHour12;
            lines_.weekdays_ = lines_.weekdays_ || unit.field == kWeekday || unit.field == kWeekdayFromMonday;
            lines_.daysOfYear_ = lines_.daysOfYear_ || unit.field == kDayOfYear;
            // Two digits, or the four of a year (its century and the year in it).
            const bool two = unit.pad == '0' && unit.width == 2 && Small(unit.field);
            const bool four = unit.pad == '0' && unit.width == 4 && unit.field == kCentury;
            if (two || four) {
                if (poked + (four ? 2 : 1) > kPokesAStep)
                    endTemplate();
                poke(unit.field);
                if (four)
                    poke(kYearOfCentury);
                break;
            }
            endTemplate();
            if (unit.width <= 1 && unit.pad != ' ' && Small(unit.field)) {
                steps.push_back({.kind = Kind::Number, .field = unit.field});
                longest += 2;
            } else {
                steps.push_back({.kind = Kind::Wide, .field = unit.field, .width = unit.width, .pad = unit.pad});
                longest += std::max<qsizetype>(unit.width, 4);
            }
            break;
        }
        case Type::Name: {
            lines_.weekdays_ = lines_.weekdays_ || unit.field == kWeekday;
            endTemplate();
            steps.push_back({.kind = Kind::Name, .field = unit.field, .index = unit.list});
            std::uint32_t name = 0;
            for (const Text &text : lines_.names_[unit.list])
                name = std::max(name, text.length);
            longest += name;
            break;
        }
        case Type::Element:
            endTemplate();
            steps.push_back({.kind = Kind::Element, .index = static_cast<std::uint32_t>(unit.element)});
            longest += 3 * qsizetype{kMaxFormattedLength};
            break;
        case Type::Offset:
            endTemplate();
            steps.push_back({.kind = Kind::Offset, .index = static_cast<std::uint32_t>(unit.element)});
            longest += kOffsetRoom;
            break;
        case Type::Zone:
            endTemplate();
            steps.push_back({.kind = Kind::Zone, .index = static_cast<std::uint32_t>(unit.element)});
            // A blank and the offset, or the abbreviation at three bytes a character.
            longest += 1 + 3 * kShownAbbreviationLength;
            break;
        case Type::DayRun: {
            endTemplate();
            const auto index = static_cast<std::uint32_t>(unit.element);
            steps.push_back({.kind = Kind::DayRun, .index = index});
            longest += lines_.dayRuns_[index].written.size() - kBlock;
            break;
        }
        }
    }
    endTemplate();
    return longest;
}

void Utf8LineFormat::Builder::Finish(qsizetype utf16Longest) {
    AddText(lines_.ending_);
    if (!wellFormed_) {
        // At most three bytes a UTF-16 character.
        lines_.throughUtf16_ = true;
        lines_.bytes_.append(QByteArray(kBlock, '\0'));
        lines_.room_ = 3 * (utf16Longest + lines_.ending_.size()) + kBlock;
        return;
    }
    // Units of the date, with the texts after them, make a day run, whose steps are run once a
    // day; in the line the run stands as one step.
    std::vector<Unit> lineUnits;
    std::vector<Unit> run;
    const auto endRun = [&] {
        if (run.empty())
            return;
        DayRun dayRun;
        const qsizetype longest = Compile(run, dayRun.steps);
        dayRun.written = QByteArray(longest + kBlock, '\0');
        if (dayRun.steps.size() == 1 && dayRun.steps[0].kind == Kind::Template) {
            dayRun.whole = dayRun.steps[0];
        } else if (std::any_of(run.begin(), run.end(), [](const Unit &unit) { return YearUnit(unit); })) {
            // From 1000 on, the year as four digits in a template, no longer than the steps write.
            std::vector<Unit> fourDigits = run;
            for (Unit &unit : fourDigits)
                if (YearUnit(unit)) {
                    unit.field = kCentury;
                    unit.width = 4;
                    unit.pad = '0';
                }
            std::vector<Step> steps;
            Compile(fourDigits, steps);
            if (steps.size() == 1 && steps[0].kind == Kind::Template) {
                dayRun.whole = steps[0];
                dayRun.wholeFrom = 1000;
            }
        }
        lineUnits.push_back({.type = Type::DayRun, .element = static_cast<std::int32_t>(lines_.dayRuns_.size())});
        lines_.dayRuns_.push_back(std::move(dayRun));
        run.clear();
    };
    for (const Unit &unit : units_) {
        if (unit.ofDate || (unit.type == Type::Text && !run.empty())) {
            run.push_back(unit);
            continue;
        }
        endRun();
        lineUnits.push_back(unit);
    }
    endRun();
    std::vector<Step> &steps = lines_.steps_;
    const qsizetype longestLine = Compile(lineUnits, steps);

    // The simple line: a template, a day run, a template, each there or not, and a zone's
    // offset with a template after it.
    std::size_t next = 0;
    const auto take = [&](Kind kind) {
        return next < steps.size() && steps[next].kind == kind ? &steps[next++] : nullptr;
    };
    const Step *first = take(Kind::Template);
    const Step *dayRun = take(Kind::DayRun);
    const Step *last = take(Kind::Template);
    const Step *offset = take(Kind::Offset);
    const Step *afterOffset = offset ? take(Kind::Template) : nullptr;
    lines_.simple_ = next == steps.size();
    if (lines_.simple_) {
        lines_.simpleFirst_ = first ? *first : Step();
        lines_.simpleLast_ = last ? *last : Step();
        lines_.simpleOffset_ = offset ? static_cast<int>(offset->index) : -1;
        lines_.simpleAfterOffset_ = afterOffset ? *afterOffset : Step();
        if (dayRun) {
            lines_.simpleRun_ = dayRun->index;
        } else {
            lines_.simpleRun_ = static_cast<std::uint32_t>(lines_.dayRuns_.size());
            DayRun none;
            none.written = QByteArray(kBlock, '\0');
            lines_.dayRuns_.push_back(std::move(none));
        }
        // Where a template takes the hour, minute and second, each once, and nothing else.
        const auto clockAt = [](const Step &step) {
            std::optional<std::array<std::uint32_t, 3>> at;
            if (step.pokes != 3)
                return at;
            std::array<int, 3> seen{};
            std::array<std::uint32_t, 3> offsets{};
            for (std::size_t i = 0; i < 3; ++i) {
                const Field field = step.pokeField[i];
                if (field != kHour && field != kMinute && field != kSecond)
                    return at;
                const auto which = static_cast<std::size_t>(field == kHour ? 0 : field == kMinute ? 1 : 2);
                ++seen[which];
                offsets[which] = step.pokeOffset[i];
            }
            if (seen == std::array<int, 3>{1, 1, 1})
                at = offsets;
            return at;
        };
        const auto firstClock = clockAt(lines_.simpleFirst_);
        const auto lastClock = clockAt(lines_.simpleLast_);
        if (lines_.decodes_ && lines_.simpleAfterOffset_.pokes == 0 &&
            ((firstClock && lines_.simpleLast_.pokes == 0) || (lastClock && lines_.simpleFirst_.pokes == 0))) {
            lines_.clockLine_ = true;
            lines_.clockInFirst_ = firstClock.has_value();
            lines_.clockAt_ = firstClock ? *firstClock : *lastClock;
        }
    }
    lines_.bytes_.append(QByteArray(kBlock, '\0'));
    lines_.room_ = longestLine + kBlock;
}

Utf8LineFormat::Utf8LineFormat(const StampFormat &format, const FormatSettings &settings, QStringView ending)
    : format_(format), settings_(settings), ending_(ending.toString()) {
    const LineTemplate &line = format.line;
    decodes_ = Shown(line.firstElement) || Shown(line.lastElement);
    Builder builder(*this);
    const auto addElement = [&](std::int32_t element) {
        if (!Shown(element))
            return;
        const CompiledPattern &pattern = (element == kTimeElement ? format.timePattern : format.datePattern).Compiled();
        // The longest rendering of each step: numbers of at most two digits but the year's
        // four (years 1 to 9999); names and markers as long as the longest.
        qsizetype longest = 0;
        bool compiles = true;
        for (const CompiledPattern::Step &step : pattern.Steps()) {
            switch (step.op) {
            case Op::Text: longest += step.textLength; break;
            case Op::Day:
            case Op::Month:
            case Op::Hour:
            case Op::Minute:
            case Op::Second: longest += 2; break;
            case Op::Year: longest += step.width; break;
            case Op::DayName:
                longest += LongestLength(step.width == 3 ? settings.shortDayNames : settings.longDayNames);
                break;
            case Op::MonthName:
                longest += LongestLength(step.width == 3 ? settings.shortMonthNames : settings.longMonthNames);
                break;
            case Op::AmPm: longest += std::max(settings.timeAMString.size(), settings.timePMString.size()); break;
            case Op::DateSeparator:
            case Op::TimeSeparator: longest += 1; break;
            case Op::ShortDateAndTime: compiles = false; break;
            }
        }
        if (!compiles || longest > kMaxFormattedLength) {
            // Encoded alone, the element must hold no half pair that the line would pair.
            builder.Check(SettingsWellFormed(settings) && WellFormed(pattern.Texts()));
            builder.AddElement(element);
            if (element == kTimeElement)
                builder.AddZone(format.zonePart);
            return;
        }
        const QString &texts = pattern.Texts();
        for (const CompiledPattern::Step &step : pattern.Steps()) {
            switch (step.op) {
            case Op::Text: builder.AddText(QStringView(texts).mid(step.textStart, step.textLength)); break;
            case Op::DateSeparator: builder.AddText(QStringView(&settings.dateSeparator, 1)); break;
            case Op::TimeSeparator: builder.AddText(QStringView(&settings.timeSeparator, 1)); break;
            case Op::Day: builder.AddNumber(kDay, step.width); break;
            case Op::Month: builder.AddNumber(kMonth, step.width); break;
            // The year's width is 2 or 4, and a year has at most four digits.
            case Op::Year: builder.AddNumber(step.width == 2 ? kYearOfCentury : kCentury, step.width); break;
            case Op::Hour: builder.AddNumber(step.twelveHour ? kHour12 : kHour, step.width); break;
            case Op::Minute: builder.AddNumber(kMinute, step.width); break;
            case Op::Second: builder.AddNumber(kSecond, step.width); break;
            case Op::DayName:
                builder.AddName(step.width == 3 ? kShortDays : kLongDays, kWeekday,
                                AllWellFormed(step.width == 3 ? settings.shortDayNames : settings.longDayNames));
                break;
            case Op::MonthName:
                builder.AddName(step.width == 3 ? kShortMonths : kLongMonths, kMonthIndex,
                                AllWellFormed(step.width == 3 ? settings.shortMonthNames : settings.longMonthNames));
                break;
            case Op::AmPm:
                builder.AddName(kAmPm, kPm, WellFormed(settings.timeAMString) && WellFormed(settings.timePMString));
                break;
            case Op::ShortDateAndTime: break; // an element with "c" is left to the formatter above
            }
        }
        if (element == kTimeElement)
            builder.AddZone(format.zonePart);
    };
    builder.AddText(line.inFront);
    addElement(line.firstElement);
    builder.AddText(line.between);
    addElement(line.lastElement);
    builder.AddText(line.after);
    // Three texts and two elements of at most kMaxFormattedLength characters.
    builder.Finish(line.inFront.size() + line.between.size() + line.after.size() +
                   2 * (qsizetype{kMaxFormattedLength} + 1 + kShownAbbreviationLength));
}

Utf8LineFormat::Utf8LineFormat(const StrftimeFormat &format, const FormatSettings &settings, QStringView ending)
    : format_(format), settings_(settings), ending_(ending.toString()) {
    using F = StrftimeFormat::Field;
    decodes_ = true; // every strftime line decodes its value, whatever it shows
    Builder builder(*this);
    qsizetype longest = 0; // as UTF-16
    const auto pad = [](char16_t pad) { return pad == StrftimeFormat::kNoPad ? '\0' : static_cast<char>(pad); };
    const auto name = [&](NameList list, Field field, const auto &names, bool upper) {
        longest += LongestLength(names);
        if (upper)
            builder.Refuse();
        else
            builder.AddName(list, field, AllWellFormed(names));
    };
    const QString &texts = format.Texts();
    for (const StrftimeFormat::Step &step : format.Steps()) {
        const auto number = [&](Field field) {
            builder.AddNumber(field, step.width, pad(step.pad));
            longest += 24;
        };
        switch (step.field) {
        case F::Text:
            builder.AddText(QStringView(texts).mid(step.textStart, step.textLength));
            longest += step.textLength;
            break;
        case F::Year: number(kYear); break;
        case F::Century: number(kCentury); break;
        case F::YearOfCentury: number(kYearOfCentury); break;
        case F::Month: number(kMonth); break;
        case F::Day: number(kDay); break;
        case F::DayOfYear: number(kDayOfYear); break;
        case F::Hour: number(kHour); break;
        case F::Hour12: number(kHour12); break;
        case F::Minute: number(kMinute); break;
        case F::Second: number(kSecond); break;
        case F::WeekdayFromMonday: number(kWeekdayFromMonday); break;
        case F::WeekdayFromSunday: number(kWeekday); break;
        case F::AmPm:
            name(kAmPm, kPm, std::array<QString, 2>{settings.timeAMString, settings.timePMString}, step.upper);
            break;
        case F::ShortDayName: name(kShortDays, kWeekday, settings.shortDayNames, step.upper); break;
        case F::LongDayName: name(kLongDays, kWeekday, settings.longDayNames, step.upper); break;
        case F::ShortMonthName: name(kShortMonths, kMonthIndex, settings.shortMonthNames, step.upper); break;
        case F::LongMonthName: name(kLongMonths, kMonthIndex, settings.longMonthNames, step.upper); break;
        case F::ZoneOffsetColon:
        case F::ZoneOffset:
            // +hh:mm, or +hhmm filled with zeros; other fills of %z are made as UTF-16.
            longest += kOffsetRoom;
            if (step.field == F::ZoneOffsetColon || (step.pad == u'0' && step.width == 4))
                builder.AddOffset(step.field == F::ZoneOffsetColon);
            else
                builder.Refuse();
            break;
        case F::AmPmLower:
        case F::EpochSeconds:
        case F::IsoYear:
        case F::IsoYearOfCentury:
        case F::IsoWeek:
        case F::WeekFromSunday:
        case F::WeekFromMonday:
        case F::Fraction:
        case F::ZoneAbbreviation:
            longest += 24 + std::max(settings.timeAMString.size(), settings.timePMString.size());
            builder.Refuse();
            break;
        }
    }
    builder.Finish(longest);
}

inline char *Utf8LineFormat::WriteTemplate(char *out, const Step &step) const {
    out = CopyBlocks(out, bytes_.constData() + step.start, step.length);
    char *const start = out - step.length;
    // Unrolled: a loop's count and loads cost as much as the pokes themselves.
    static_assert(kPokesAStep == 4);
    const auto poke = [&](std::size_t i) {
        std::memcpy(start + step.pokeOffset[i], pairs_[step.pokeField[i]].data(), 2);
    };
    switch (step.pokes) {
    case 4: poke(3); [[fallthrough]];
    case 3: poke(2); [[fallthrough]];
    case 2: poke(1); [[fallthrough]];
    case 1: poke(0); break;
    default: break;
    }
    return out;
}

inline void Utf8LineFormat::SetPair(Field field, int value) {
    std::memcpy(pairs_[field].data(), kDigitPairs.data() + 2 * value, 2);
}

inline void Utf8LineFormat::SetNumber(Field field, int value) {
    numbers_[field] = value;
    SetPair(field, value);
}

char *Utf8LineFormat::Run(const std::vector<Step> &steps, char *out) {
    const char *bytes = bytes_.constData();
    for (const Step &step : steps) {
        switch (step.kind) {
        case Kind::Template: out = WriteTemplate(out, step); break;
        case Kind::Number: out = WriteSmall(out, static_cast<unsigned>(numbers_[step.field]), 1); break;
        case Kind::Wide: out = WriteWide(out, static_cast<unsigned>(numbers_[step.field]), step.width, step.pad); break;
        case Kind::Name: {
            const Text &name = names_[step.index][static_cast<std::size_t>(numbers_[step.field])];
            out = CopyBlocks(out, bytes + name.start, name.length);
            break;
        }
        case Kind::DayRun: {
            const DayRun &run = dayRuns_[step.index];
            out = CopyBlocks(out, run.written.constData(), run.length);
            break;
        }
        case Kind::Offset: out = WriteOffset(out, step.index != 0); break;
        case Kind::Element: {
            const StampFormat &format = std::get<StampFormat>(format_); // only patterns have elements
            const StampPattern &pattern = step.index == kTimeElement ? format.timePattern : format.datePattern;
            utf16_.clear();
            pattern.Compiled().AppendTo(utf16_, parts_, settings_);
            out = encoder_.appendToBuffer(out, QStringView(utf16_.constData(), utf16_.size()));
            break;
        }
        case Kind::Zone: out = WriteZone(out, static_cast<ZonePart>(step.index)); break;
        }
    }
    return out;
}

bool Utf8LineFormat::NeverHolds(QByteArrayView bytes) const {
    if (throughUtf16_)
        return false;
    // The zone's part may be an abbreviation, which the zone's names decide.
    const auto element = [](const Step &step) { return step.kind == Kind::Element || step.kind == Kind::Zone; };
    if (std::any_of(steps_.begin(), steps_.end(), element))
        return false;
    for (const DayRun &run : dayRuns_)
        if (std::any_of(run.steps.begin(), run.steps.end(), element))
            return false;
    // Every text and name is in bytes_ (with the zeros after the last, which are no such byte
    // unless asked for).
    return std::none_of(bytes.begin(), bytes.end(), [&](char c) { return bytes_.contains(c); });
}

void Utf8LineFormat::SetOffsetBytes() {
    // +hh:mm as every line shows it, and +hhmm without its colon.
    const OffsetText text = ColonOffsetText(zone_->offset);
    const auto byte = [&text](std::size_t i) { return static_cast<char>(text[i]); };
    offsetBytes_[0] = {byte(0), byte(1), byte(2), byte(3), byte(4), byte(5)};
    offsetBytes_[1] = {byte(0), byte(1), byte(2), byte(4), byte(5)};
    offsetShown_ = zone_->offset;
}

char *Utf8LineFormat::WriteTail(char *out) {
    char *const end = CopyBlocks(WriteOffset(out, simpleOffset_ != 0), bytes_.constData() + simpleAfterOffset_.start,
                                 simpleAfterOffset_.length);
    const auto length = static_cast<std::uint32_t>(end - out);
    if (zone_ && length <= kBlock) {
        std::memcpy(tail_.data(), out, length);
        tailLength_ = length;
        tailOffset_ = zone_->offset;
    }
    return end;
}

char *Utf8LineFormat::WriteZone(char *out, ZonePart part) {
    if (!zone_)
        return out;
    *out++ = ' ';
    if (part == ZonePart::Offset)
        return WriteOffset(out, true);
    return encoder_.appendToBuffer(out, ShownAbbreviation(zone_->abbreviation));
}

void Utf8LineFormat::StartDay(std::int32_t dayNumber) {
    // Runs move on a day at a time, mostly within the month: the next day of the 1st to the 27th
    // is the day after it, in every month.
    if (dayNumber == day_ + 1 && parts_.date.day < 28)
        ++parts_.date.day;
    else
        parts_.date = DecodeDate(dayNumber);
    day_ = INT64_MIN; // until the day's runs are written: a day left half made is made again
    parts_.dayNumber = dayNumber;
    const Date &date = parts_.date;
    SetNumber(kDay, date.day);
    SetNumber(kMonth, date.month);
    SetNumber(kCentury, date.year / 100);
    SetNumber(kYearOfCentury, date.year % 100);
    numbers_[kMonthIndex] = date.month - 1; // the numbers below are never written in two digits
    numbers_[kYear] = date.year;
    if (weekdays_) {
        const int weekday = DayOfWeek(dayNumber); // 1 for Sunday
        numbers_[kWeekday] = weekday - 1;
        numbers_[kWeekdayFromMonday] = (weekday + 5) % 7 + 1;
    }
    if (daysOfYear_)
        numbers_[kDayOfYear] = dayNumber - *EncodeDate(date.year, 1, 1) + 1;
    for (DayRun &run : dayRuns_) {
        char *const written = run.written.data();
        // Most days' runs are one template (the date and the text after it).
        char *const end = run.whole.length != 0 && date.year >= run.wholeFrom ? WriteTemplate(written, run.whole)
                                                                              : Run(run.steps, written);
        run.length = static_cast<std::uint32_t>(end - written);
    }
    day_ = dayNumber;
}

char *Utf8LineFormat::WriteSteps(char *out, TDateTime value) {
    if (throughUtf16_)
        return WriteThroughUtf16(out, value);
    if (decodes_) {
        const std::optional<DisplayedDay> shown = DisplayedDayOf(value);
        if (!shown) [[unlikely]]
            DecodeForFormatting(value); // throws the formatter's error, as both refuse the same values
        // Field by field: the optional's two halves were just stored apart, and one load of both
        // would wait for them to leave the store buffer.
        shown_.dayNumber = shown->dayNumber;
        shown_.millisecond = shown->millisecond;
        if (shown->dayNumber != day_) [[unlikely]]
            StartDay(shown->dayNumber);
        SetTimeOfDay(parts_, shown->millisecond);
        const auto hour12 = [this] { return parts_.hour % 12 == 0 ? 12 : parts_.hour % 12; };
        if (simple_) {
            // Its templates take the time's numbers in two digits alone: no step reads them as
            // numbers, nor the markers' names.
            SetPair(kHour, parts_.hour);
            SetPair(kMinute, parts_.minute);
            SetPair(kSecond, parts_.second);
            if (twelveHour_)
                SetPair(kHour12, hour12());
        } else {
            SetNumber(kHour, parts_.hour);
            SetNumber(kMinute, parts_.minute);
            SetNumber(kSecond, parts_.second);
            numbers_[kPm] = parts_.hour >= 12; // for the markers' names, never in digits
            if (twelveHour_)
                SetNumber(kHour12, hour12());
        }
    }
    if (simple_) {
        if (simpleFirst_.length != 0)
            out = WriteTemplate(out, simpleFirst_);
        const DayRun &run = dayRuns_[simpleRun_];
        out = CopyBlocks(out, run.written.constData(), run.length);
        if (simpleLast_.length != 0)
            out = WriteTemplate(out, simpleLast_);
        if (simpleOffset_ < 0)
            return out;
        out = WriteOffset(out, simpleOffset_ != 0);
        return simpleAfterOffset_.length != 0 ? WriteTemplate(out, simpleAfterOffset_) : out;
    }
    return Run(steps_, out);
}

char *Utf8LineFormat::WriteThroughUtf16(char *out, TDateTime value) {
    utf16_.clear();
    if (const StrftimeFormat *strftime = std::get_if<StrftimeFormat>(&format_))
        strftime->AppendLine(utf16_, value, settings_, zone_);
    else
        std::get<StampFormat>(format_).AppendLine(utf16_, value, settings_, zone_);
    utf16_.append(reinterpret_cast<const char16_t *>(ending_.constData()), ending_.size());
    return encoder_.appendToBuffer(out, QStringView(utf16_.constData(), utf16_.size()));
}

} // namespace horalog
