// SPDX-License-Identifier: Apache-2.0
#pragma once
// The line of a stamp written straight into UTF-8 bytes, for callers that make lines by the
// million: a StampFormat compiled once, for one FormatSettings and line ending, into steps
// that write bytes. The texts, names and separators are encoded once; the parts of the line
// that depend on the date alone (the date element, and the texts around it) are written again
// only when the day changes; the rest is a few two-digit numbers a line. The bytes are those
// of the UTF-16 line (ComposeStampLine) and the ending, encoded by a stateless UTF-8 encoder.
#include "engine/format/DateFormatter.h"
#include "engine/format/DigitPairs.h"
#include "engine/time/DateTime.h"
#include "engine/format/FormatSettings.h"
#include "engine/format/StampFormat.h"
#include "engine/format/StrftimeFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <variant>
#include <vector>

namespace horalog {

class Utf8LineFormat {
public:
    Utf8LineFormat(const StampFormat &format, const FormatSettings &settings, QStringView ending = {});
    // A strftime line (StrftimeFormat::AppendLine and the ending, encoded). Its numbers,
    // texts and names are compiled as the patterns' are; a line with a conversion that has
    // no step here (names in capitals, %P, %s) is made as UTF-16.
    Utf8LineFormat(const StrftimeFormat &format, const FormatSettings &settings, QStringView ending = {});

    // The bytes a Write may touch from where it starts: the longest line and some room more,
    // as short pieces are copied in whole blocks of 16 bytes.
    qsizetype Room() const { return room_; }

    // Writes the line of value and the ending at out, which has Room() bytes of room, and
    // returns the end of what it wrote. Throws as ComposeStampLine does, writing nothing
    // that counts.
    char *Write(char *out, TDateTime value) {
        if (clockLine_) [[likely]] {
            if (const std::optional<DisplayedDay> shown = DisplayedDayOf(value)) [[likely]]
                return WriteClockLine(out, *shown);
        }
        return WriteSteps(out, value);
    }
    // The same, for a caller that knows what value shows (DisplayedDayOf(value) is shown): a
    // run of whole seconds knows each stamp's day and second without decoding the double.
    char *Write(char *out, TDateTime value, DisplayedDay shown) {
        if (clockLine_) [[likely]]
            return WriteClockLine(out, shown);
        return WriteSteps(out, value);
    }

    // What a zoned run's lines show of each stamp's instant (the offset, the abbreviation, the
    // epoch seconds), read at each Write from where reading points; none without a zone.
    void SetZone(const ZoneReading *reading) { zone_ = reading; }

    // Whether the bytes decode to the UTF-16 line exactly. They do unless a text, name or
    // literal of the format holds an unpaired surrogate, which UTF-8 writes as U+FFFD.
    bool RoundTrips() const { return !throughUtf16_; }
    // When they do not: the line of the last Write, and its ending, in UTF-16, made on the way.
    QStringView LastUtf16Line() const { return QStringView(utf16_.constData(), utf16_.size()); }

    // Whether no line can hold any of these bytes: every line is made by the steps (no element
    // left to the formatter, nothing made as UTF-16) and no text or name of them holds one. The
    // numbers are digits and fills, and the offsets signs, digits and colons.
    bool NeverHolds(QByteArrayView bytes) const;

    // The day and millisecond the last Write showed, when the line shows an element and is made
    // by the steps; else null (the caller then decodes the value itself). Read only after a
    // Write that returned.
    const DisplayedDay *LastShown() const { return decodes_ && !throughUtf16_ ? &shown_ : nullptr; }

    // The format settings the lines are made for.
    const FormatSettings &Settings() const { return settings_; }

private:
    class Builder;

    // The numbers a line shows, by the field that names them: the time's, set for each line,
    // and the date's, set when the day changes.
    enum Field : std::uint8_t {
        kHour,
        kHour12,
        kMinute,
        kSecond,
        kDay,
        kMonth,
        kCentury,           // the year's first two digits
        kYearOfCentury,     // its last two
        kWeekday,           // 0 for Sunday, for the names
        kMonthIndex,        // 0 for January
        kPm,                // 0 before noon, 1 after
        kYear,              // the year, 1 to 9999
        kDayOfYear,         // 1 for 1 January
        kWeekdayFromMonday, // 1 for Monday to 7 for Sunday
        kFieldCount
    };
    using Numbers = std::array<int, kFieldCount>;

    // What a step writes.
    enum class Kind : std::uint8_t {
        Template, // bytes_[start, start + length), with numbers of two digits put in it
        Number,   // numbers[field], of one digit or two
        Wide,     // numbers[field], of width digits at least, filled with pad (or not at all)
        Name,     // names_[index][numbers[field]]: a weekday's or a month's, AM or PM
        DayRun,   // what dayRuns_[index] wrote for the day
        Element,  // a pattern too long or too rare to compile ("c"): rendered as UTF-16 and encoded
        Offset,   // the zone's offset, with the colon or not (index 1 or 0)
        Zone,     // a blank and the zone's part (index: ZonePart), when the run has a zone
    };
    // The bytes an offset is written in: +hh:mm, and room for a whole copy.
    static constexpr int kOffsetRoom = 8;
    // A template takes up to four numbers (a date of four-digit year, month and day; a time of
    // hours, minutes and seconds).
    static constexpr int kPokesAStep = 4;
    struct Step {
        Kind kind = Kind::Template;
        Field field = kHour;
        std::uint8_t pokes = 0; // Template: how many numbers it takes
        std::uint8_t width = 0; // Wide: its digits at least, filled with pad ('\0' for none)
        char pad = '0';
        std::array<Field, kPokesAStep> pokeField{};
        std::array<std::uint32_t, kPokesAStep> pokeOffset{}; // from the template's start
        std::uint32_t index = 0; // Name: the list; DayRun: the run; Element: kTimeElement or kDateElement
        std::uint32_t start = 0; // Template: its bytes
        std::uint32_t length = 0;
    };
    struct Text {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    struct DayRun {
        std::vector<Step> steps;
        QByteArray written; // the day's bytes, with room for block copies beyond them
        std::uint32_t length = 0;
        // The one template that writes the day's bytes for the years from wholeFrom on, where
        // there is one (its length 0 where not): a year of four digits fills whatever room its
        // %Y asks for, so from 1000 on the year is a century and a year of century poked in.
        Step whole;
        int wholeFrom = 1;
    };

    // Short pieces are copied in whole blocks: a fixed-size copy is a few instructions, where a
    // copy of any length is a call. Every source and destination has this much room beyond.
    static constexpr std::uint32_t kBlock = 16;
    static char *CopyBlocks(char *out, const char *from, std::uint32_t length) {
        // Most pieces fit one block; the first is copied without asking.
        std::memcpy(out, from, kBlock);
        for (std::uint32_t i = kBlock; i < length; i += kBlock)
            std::memcpy(out + i, from + i, kBlock);
        return out + length;
    }

    char *WriteSteps(char *out, TDateTime value);
    // The line of most runs (clockLine_), written as the steps write it: the simple line's two
    // templates around the day's run, the hour, minute and second put into the one that takes
    // numbers, then the zone's offset and the template after it where the line has one. shown
    // is what value shows.
    char *WriteClockLine(char *out, DisplayedDay shown) {
        shown_.dayNumber = shown.dayNumber;
        shown_.millisecond = shown.millisecond;
        if (shown.dayNumber != day_) [[unlikely]]
            StartDay(shown.dayNumber);
        // The time kept in registers: no step of the clock line reads it from parts_.
        DateTimeParts time;
        SetTimeOfDay(time, shown.millisecond);
        const auto clock = [this, &time](char *at) {
            std::memcpy(at + clockAt_[0], kDigitPairs.data() + 2 * time.hour, 2);
            std::memcpy(at + clockAt_[1], kDigitPairs.data() + 2 * time.minute, 2);
            std::memcpy(at + clockAt_[2], kDigitPairs.data() + 2 * time.second, 2);
        };
        const char *const bytes = bytes_.constData();
        const DayRun &run = dayRuns_[simpleRun_];
        char *const first = out;
        if (simpleFirst_.length != 0) // none in the ISO line
            out = CopyBlocks(out, bytes + simpleFirst_.start, simpleFirst_.length);
        out = CopyBlocks(out, run.written.constData(), run.length);
        char *const last = out;
        out = CopyBlocks(out, bytes + simpleLast_.start, simpleLast_.length);
        clock(clockInFirst_ ? first : last);
        if (simpleOffset_ < 0)
            return out;
        // The offset and what follows it are the same bytes while the offset stays.
        if (zone_ && zone_->offset == tailOffset_) [[likely]]
            return CopyBlocks(out, tail_.data(), tailLength_);
        return WriteTail(out);
    }
    char *WriteTail(char *out); // the offset and the template after it, kept as tail_ where it fits
    char *Run(const std::vector<Step> &steps, char *out);
    char *WriteTemplate(char *out, const Step &step) const;
    void SetPair(Field field, int value); // its two digits alone
    void SetNumber(Field field, int value);
    void StartDay(std::int32_t dayNumber);
    char *WriteThroughUtf16(char *out, TDateTime value);
    char *WriteOffset(char *out, bool colon) {
        if (!zone_)
            return out; // as the UTF-16 line, which shows no offset without a zone
        if (zone_->offset != offsetShown_) [[unlikely]]
            SetOffsetBytes();
        std::memcpy(out, offsetBytes_[colon ? 0 : 1].data(), kOffsetRoom);
        return out + (colon ? 6 : 5);
    }
    void SetOffsetBytes(); // offsetBytes_ of the zone's offset, which changes only with the clocks
    char *WriteZone(char *out, ZonePart part);

    std::variant<StampFormat, StrftimeFormat> format_;
    const ZoneReading *zone_ = nullptr;
    FormatSettings settings_;
    QString ending_;
    bool throughUtf16_ = false; // the whole line is made as UTF-16 and encoded
    bool decodes_ = false;      // the line shows an element, so the value is decoded
    bool twelveHour_ = false;   // a step shows the hour on the 12-hour clock
    bool weekdays_ = false;     // a step shows a weekday's name or number
    bool daysOfYear_ = false;   // a step shows the day of the year
    // Most lines are a template, what the day wrote and a template (any of them empty): those
    // are written by these three, without going through the steps.
    bool simple_ = false;
    Step simpleFirst_;
    std::uint32_t simpleRun_ = 0;
    Step simpleLast_;
    int simpleOffset_ = -1; // the offset's step index (1 with the colon), -1 for none
    Step simpleAfterOffset_;
    // A simple line one of whose two templates takes the hour, the minute and the second in two
    // digits, each once, and the other no number, nor the one after an offset where it has
    // one: WriteClockLine writes it.
    bool clockLine_ = false;
    bool clockInFirst_ = false;              // which template takes them
    std::array<std::uint32_t, 3> clockAt_{}; // where the hour, minute and second go in it
    qsizetype room_ = 0;

    QByteArray bytes_; // every literal's bytes, with room for block copies beyond the last
    std::vector<Step> steps_;
    std::vector<DayRun> dayRuns_;
    // Short and long weekday names, short and long month names, the AM and the PM strings.
    enum NameList : std::uint8_t { kShortDays, kLongDays, kShortMonths, kLongMonths, kAmPm, kNameLists };
    std::array<std::vector<Text>, kNameLists> names_;

    std::int64_t day_ = INT64_MIN; // the day the day runs hold
    DateTimeParts parts_;
    DisplayedDay shown_; // what the last Write showed, when it decodes
    Numbers numbers_{};
    std::array<std::array<char, 2>, kFieldCount> pairs_{}; // each number in two digits
    // The offset the zone showed last, as +hh:mm and +hhmm: it changes only with the clocks.
    int offsetShown_ = INT_MIN;
    std::array<std::array<char, kOffsetRoom>, 2> offsetBytes_{};
    // The clock line's bytes from its offset on, for the offset tailOffset_ (INT_MIN for none).
    std::array<char, kBlock> tail_{};
    std::uint32_t tailLength_ = 0;
    int tailOffset_ = INT_MIN;
    RenderBuffer utf16_;
    QStringEncoder encoder_{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};

} // namespace horalog
