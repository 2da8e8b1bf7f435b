// Compiling a line format into steps that write UTF-8 bytes, and writing lines with them.
//
// The bytes must be the UTF-16 line's, encoded. Each text, name and separator is encoded once
// on its own, which gives the bytes of the whole line only while none holds half of a
// surrogate pair (a half at the end of one piece would pair with one at the start of the
// next); a format with such a piece is written through the UTF-16 line instead. An element is
// compiled when its rendering can never reach the formatter's cut at kMaxFormattedLength
// characters and holds no "c"; otherwise the formatter renders it, and it is encoded.
#include "engine/Utf8Line.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace horalog {

namespace {

using Op = CompiledPattern::Op;

// Short pieces are copied in whole blocks: a fixed-size copy is a few instructions, where a
// copy of any length is a call. Every source and destination has this much room beyond.
constexpr std::uint32_t kBlock = 16;

inline char *CopyBlocks(char *out, const char *from, std::uint32_t length) {
    // Most pieces fit one block; the first is copied without asking.
    std::memcpy(out, from, kBlock);
    for (std::uint32_t i = kBlock; i < length; i += kBlock)
        std::memcpy(out + i, from + i, kBlock);
    return out + length;
}

// "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// A number below 100 with at least width (1 or 2) digits.
inline char *WriteSmall(char *out, unsigned value, unsigned width) {
    if (value >= 10 || width >= 2) {
        std::memcpy(out, kDigitPairs.data() + 2 * value, 2);
        return out + 2;
    }
    *out = static_cast<char>('0' + value);
    return out + 1;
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

Utf8LineFormat::Utf8LineFormat(const StampFormat &format, const FormatSettings &settings, QStringView ending)
    : format_(format), settings_(settings), ending_(ending.toString()) {
    const LineTemplate &line = format_.line;
    decodes_ = Shown(line.firstElement) || Shown(line.lastElement);

    // Every literal's bytes go into bytes_; a piece is known by where it stands there.
    const auto addBytes = [this](const QByteArray &encoded) {
        const Text piece{static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(encoded.size())};
        bytes_.append(encoded);
        return piece;
    };
    const auto addNames = [&](NameList list, const auto &texts) {
        for (const QString &text : texts)
            names_[list].push_back(addBytes(text.toUtf8()));
    };
    addNames(kShortDays, settings_.shortDayNames);
    addNames(kLongDays, settings_.longDayNames);
    addNames(kShortMonths, settings_.shortMonthNames);
    addNames(kLongMonths, settings_.longMonthNames);
    addNames(kAmPm, std::array<QString, 2>{settings_.timeAMString, settings_.timePMString});

    // The line as a list of units: texts (adjacent ones joined), numbers and names, and
    // elements left to the formatter. A unit of the date changes with the day alone.
    enum class Type { Text, Number, Name, Element, DayRun };
    struct Unit {
        Type type = Type::Text;
        QString text{};
        bool ofDate = false;
        Field field = kHour;
        std::uint8_t width = 0; // Number: digits at least; a year of four takes two fields
        NameList list = kShortDays;
        std::int32_t element = kNoElement; // Element; DayRun: the run
    };
    std::vector<Unit> units;
    bool wellFormed = true;
    const auto addText = [&](QStringView text) {
        if (text.isEmpty())
            return;
        wellFormed = wellFormed && WellFormed(text);
        if (!units.empty() && units.back().type == Type::Text)
            units.back().text += text;
        else
            units.push_back({Type::Text, text.toString()});
    };
    const auto addName = [&](NameList list, bool ofDate, Field field, bool listWellFormed) {
        wellFormed = wellFormed && listWellFormed;
        units.push_back({.type = Type::Name, .ofDate = ofDate, .field = field, .list = list});
    };
    const auto addElement = [&](std::int32_t element) {
        if (!Shown(element))
            return;
        const CompiledPattern &pattern =
            (element == kTimeElement ? format_.timePattern : format_.datePattern).Compiled();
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
                longest += LongestLength(step.width == 3 ? settings_.shortDayNames : settings_.longDayNames);
                break;
            case Op::MonthName:
                longest += LongestLength(step.width == 3 ? settings_.shortMonthNames : settings_.longMonthNames);
                break;
            case Op::AmPm: longest += std::max(settings_.timeAMString.size(), settings_.timePMString.size()); break;
            case Op::DateSeparator:
            case Op::TimeSeparator: longest += 1; break;
            case Op::ShortDateAndTime: compiles = false; break;
            }
        }
        if (!compiles || longest > kMaxFormattedLength) {
            // Encoded alone, the element must hold no half pair that the line would pair.
            wellFormed = wellFormed && SettingsWellFormed(settings_) && WellFormed(pattern.Texts());
            units.push_back({.type = Type::Element, .element = element});
            return;
        }
        const QString &texts = pattern.Texts();
        const auto number = [&](bool ofDate, Field field, std::uint8_t width) {
            units.push_back({.type = Type::Number, .ofDate = ofDate, .field = field, .width = width});
        };
        for (const CompiledPattern::Step &step : pattern.Steps()) {
            switch (step.op) {
            case Op::Text: addText(QStringView(texts).mid(step.textStart, step.textLength)); break;
            case Op::DateSeparator: addText(QStringView(&settings_.dateSeparator, 1)); break;
            case Op::TimeSeparator: addText(QStringView(&settings_.timeSeparator, 1)); break;
            case Op::Day: number(true, kDay, step.width); break;
            case Op::Month: number(true, kMonth, step.width); break;
            // The year's width is 2 or 4, and a year has at most four digits.
            case Op::Year: number(true, step.width == 2 ? kYearOfCentury : kCentury, step.width); break;
            case Op::Hour: number(false, step.twelveHour ? kHour12 : kHour, step.width); break;
            case Op::Minute: number(false, kMinute, step.width); break;
            case Op::Second: number(false, kSecond, step.width); break;
            case Op::DayName:
                addName(step.width == 3 ? kShortDays : kLongDays, true, kWeekday,
                        AllWellFormed(step.width == 3 ? settings_.shortDayNames : settings_.longDayNames));
                break;
            case Op::MonthName:
                addName(step.width == 3 ? kShortMonths : kLongMonths, true, kMonthIndex,
                        AllWellFormed(step.width == 3 ? settings_.shortMonthNames : settings_.longMonthNames));
                break;
            case Op::AmPm:
                addName(kAmPm, false, kPm, WellFormed(settings_.timeAMString) && WellFormed(settings_.timePMString));
                break;
            case Op::ShortDateAndTime: break; // an element with "c" is left to the formatter above
            }
        }
    };
    addText(line.inFront);
    addElement(line.firstElement);
    addText(line.between);
    addElement(line.lastElement);
    addText(line.after);
    addText(ending_);

    if (!wellFormed) {
        // The UTF-16 line: three texts, two elements of at most kMaxFormattedLength
        // characters and the ending, at most three bytes a character.
        throughUtf16_ = true;
        bytes_.append(QByteArray(kBlock, '\0'));
        room_ = 3 * (line.inFront.size() + line.between.size() + line.after.size() +
                     2 * qsizetype{kMaxFormattedLength} + ending_.size()) +
                kBlock;
        return;
    }

    // The units as steps. Texts and numbers of two digits make a template: its bytes, with
    // the numbers put in where they stand. Units of the date, with the texts after them, make
    // a day run, whose steps are run once a day. Returns the longest the steps write.
    const auto compile = [&](const std::vector<Unit> &list, std::vector<Step> &steps) {
        qsizetype longest = 0;
        QByteArray pattern; // the template being made
        Step pokes;         // its numbers
        int poked = 0;
        const auto endTemplate = [&] {
            if (pattern.isEmpty())
                return;
            const Text piece = addBytes(pattern);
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
        for (const Unit &unit : list) {
            switch (unit.type) {
            case Type::Text: pattern += unit.text.toUtf8(); break;
            case Type::Number: {
                twelveHour_ = twelveHour_ || unit.field == kHour12;
                if (unit.width < 2) {
                    endTemplate();
                    steps.push_back({.kind = Kind::Number, .field = unit.field});
                    longest += 2;
                    break;
                }
                if (poked + (unit.width == 4 ? 2 : 1) > kPokesAStep)
                    endTemplate();
                poke(unit.field);
                if (unit.width == 4)
                    poke(kYearOfCentury);
                break;
            }
            case Type::Name: {
                weekdays_ = weekdays_ || unit.field == kWeekday;
                endTemplate();
                steps.push_back({.kind = Kind::Name, .field = unit.field, .index = unit.list});
                std::uint32_t name = 0;
                for (const Text &text : names_[unit.list])
                    name = std::max(name, text.length);
                longest += name;
                break;
            }
            case Type::Element:
                endTemplate();
                steps.push_back({.kind = Kind::Element, .index = static_cast<std::uint32_t>(unit.element)});
                longest += 3 * qsizetype{kMaxFormattedLength};
                break;
            case Type::DayRun: {
                endTemplate();
                const auto index = static_cast<std::uint32_t>(unit.element);
                steps.push_back({.kind = Kind::DayRun, .index = index});
                longest += dayRuns_[index].written.size() - kBlock;
                break;
            }
            }
        }
        endTemplate();
        return longest;
    };

    std::vector<Unit> lineUnits;
    std::vector<Unit> run; // of the date, and the texts after
    const auto endRun = [&] {
        if (run.empty())
            return;
        DayRun dayRun;
        const qsizetype longest = compile(run, dayRun.steps);
        dayRun.written = QByteArray(longest + kBlock, '\0');
        lineUnits.push_back({.type = Type::DayRun, .element = static_cast<std::int32_t>(dayRuns_.size())});
        dayRuns_.push_back(std::move(dayRun));
        run.clear();
    };
    for (const Unit &unit : units) {
        if (unit.ofDate || (unit.type == Type::Text && !run.empty())) {
            run.push_back(unit);
            continue;
        }
        endRun();
        lineUnits.push_back(unit);
    }
    endRun();
    const qsizetype longestLine = compile(lineUnits, steps_);

    // The simple line: a template, a day run, a template, each there or not.
    std::size_t next = 0;
    const auto take = [&](Kind kind) {
        return next < steps_.size() && steps_[next].kind == kind ? &steps_[next++] : nullptr;
    };
    const Step *first = take(Kind::Template);
    const Step *dayRun = take(Kind::DayRun);
    const Step *last = take(Kind::Template);
    simple_ = next == steps_.size();
    if (simple_) {
        simpleFirst_ = first ? *first : Step();
        simpleLast_ = last ? *last : Step();
        if (dayRun) {
            simpleRun_ = dayRun->index;
        } else {
            simpleRun_ = static_cast<std::uint32_t>(dayRuns_.size());
            dayRuns_.push_back({{}, QByteArray(kBlock, '\0'), 0});
        }
    }
    bytes_.append(QByteArray(kBlock, '\0'));
    room_ = longestLine + kBlock;
}

inline char *Utf8LineFormat::WriteTemplate(char *out, const Step &step) const {
    out = CopyBlocks(out, bytes_.constData() + step.start, step.length);
    char *const start = out - step.length;
    for (std::size_t i = 0; i < step.pokes; ++i)
        std::memcpy(start + step.pokeOffset[i], pairs_[step.pokeField[i]].data(), 2);
    return out;
}

inline void Utf8LineFormat::SetNumber(Field field, int value) {
    numbers_[field] = value;
    std::memcpy(pairs_[field].data(), kDigitPairs.data() + 2 * value, 2);
}

char *Utf8LineFormat::Run(const std::vector<Step> &steps, char *out) {
    const char *bytes = bytes_.constData();
    for (const Step &step : steps) {
        switch (step.kind) {
        case Kind::Template: out = WriteTemplate(out, step); break;
        case Kind::Number: out = WriteSmall(out, static_cast<unsigned>(numbers_[step.field]), 1); break;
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
        case Kind::Element: {
            const StampPattern &pattern = step.index == kTimeElement ? format_.timePattern : format_.datePattern;
            utf16_.clear();
            pattern.Compiled().AppendTo(utf16_, parts_, settings_);
            out = encoder_.appendToBuffer(out, QStringView(utf16_.constData(), utf16_.size()));
            break;
        }
        }
    }
    return out;
}

void Utf8LineFormat::StartDay(std::int32_t dayNumber) {
    parts_.dayNumber = dayNumber;
    parts_.date = DecodeDate(dayNumber);
    const Date &date = parts_.date;
    SetNumber(kDay, date.day);
    SetNumber(kMonth, date.month);
    SetNumber(kCentury, date.year / 100);
    SetNumber(kYearOfCentury, date.year % 100);
    if (weekdays_)
        numbers_[kWeekday] = DayOfWeek(dayNumber) - 1; // for names, never in digits
    numbers_[kMonthIndex] = date.month - 1;
    for (DayRun &run : dayRuns_)
        run.length = static_cast<std::uint32_t>(Run(run.steps, run.written.data()) - run.written.data());
    day_ = dayNumber;
}

char *Utf8LineFormat::Write(char *out, TDateTime value) {
    if (throughUtf16_)
        return WriteThroughUtf16(out, value);
    if (decodes_) {
        const std::optional<DisplayedDay> shown = DisplayedDayOf(value);
        if (!shown) [[unlikely]]
            DecodeForFormatting(value); // throws the formatter's error, as both refuse the same values
        if (shown->dayNumber != day_) [[unlikely]]
            StartDay(shown->dayNumber);
        SetTimeOfDay(parts_, shown->millisecond);
        SetNumber(kHour, parts_.hour);
        SetNumber(kMinute, parts_.minute);
        SetNumber(kSecond, parts_.second);
        numbers_[kPm] = parts_.hour >= 12; // for the markers' names, never in digits
        if (twelveHour_)
            SetNumber(kHour12, parts_.hour % 12 == 0 ? 12 : parts_.hour % 12);
    }
    if (simple_) {
        if (simpleFirst_.length != 0)
            out = WriteTemplate(out, simpleFirst_);
        const DayRun &run = dayRuns_[simpleRun_];
        out = CopyBlocks(out, run.written.constData(), run.length);
        return simpleLast_.length != 0 ? WriteTemplate(out, simpleLast_) : out;
    }
    return Run(steps_, out);
}

char *Utf8LineFormat::WriteThroughUtf16(char *out, TDateTime value) {
    utf16_.clear();
    format_.AppendLine(utf16_, value, settings_);
    utf16_.append(reinterpret_cast<const char16_t *>(ending_.constData()), ending_.size());
    return encoder_.appendToBuffer(out, QStringView(utf16_.constData(), utf16_.size()));
}

} // namespace horalog
