// SPDX-License-Identifier: Apache-2.0
#pragma once
// A time zone of the system's tz database, read through QTimeZone, as a run uses it: the
// offset of an instant and the instant of a clock reading. Instants and readings are whole
// seconds since 1899-12-30 00:00 (WholeSeconds.h): an instant counted in UTC, a reading as the
// zone's clock shows it. The zone's periods (from one change of the clocks to the next) are
// asked of the database a few years at a time and the last few decades of them kept, and a run
// that moves forward finds each instant in the period it looked at last or the one after, so
// the database is not asked for every stamp. Past 2038 the changes of 400 years, once seen to
// repeat, stand for the later ones.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

namespace horalog {

// The instant of 1970-01-01 00:00 UTC, from which epoch seconds count.
inline constexpr std::int64_t kUnixEpochInstant = std::int64_t{25569} * 86400;

// The name that stands for the machine's own zone.
inline constexpr char16_t kLocalZoneName[] = u"local";

// What a line may show of a stamp's instant: its epoch seconds, its offset east of UTC in
// seconds and the zone's abbreviation for it (CET, CEST, +0530).
struct ZoneReading {
    std::int64_t epochSeconds = 0;
    int offset = 0;
    QStringView abbreviation;
};

// An offset east of UTC as +hh:mm (RFC 3339's form), the seconds of an old local mean time
// dropped as date's %:z drops them.
using OffsetText = std::array<char16_t, 6>;
constexpr OffsetText ColonOffsetText(int offset) {
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    const int hours = minutes / 60 % 100;
    return {offset < 0 ? u'-' : u'+',
            static_cast<char16_t>(u'0' + hours / 10),
            static_cast<char16_t>(u'0' + hours % 10),
            u':',
            static_cast<char16_t>(u'0' + minutes % 60 / 10),
            static_cast<char16_t>(u'0' + minutes % 10)};
}

// The abbreviation as a designed line shows it: its first kShownAbbreviationLength characters
// (the database's are a few letters; a machine's own zone may name itself at length), never
// half of a pair.
inline constexpr qsizetype kShownAbbreviationLength = 32;
inline QStringView ShownAbbreviation(QStringView abbreviation) {
    if (abbreviation.size() <= kShownAbbreviationLength)
        return abbreviation;
    const qsizetype cut = abbreviation[kShownAbbreviationLength - 1].isHighSurrogate() ? kShownAbbreviationLength - 1
                                                                                       : kShownAbbreviationLength;
    return abbreviation.first(cut);
}

class ZoneRules {
public:
    // The zone of an IANA name (Europe/Berlin, UTC, Etc/GMT+5) or "local"; nothing for a name
    // the database does not know.
    static std::optional<ZoneRules> Named(const QString &name);
    // Every name the database lists, sorted, and "local".
    static QStringList Names();
    // Every name Names() lists, with the zone's offset at an instant, as a list to choose from
    // shows them.
    struct NamedOffset {
        QString name;
        int offset = 0;
    };
    static std::vector<NamedOffset> NamesWithOffsets(std::int64_t instant);
    // The message for a name that is not a zone's; how names are listed is the caller's.
    static QString UnknownMessage(const QString &name);

    // The name as given ("local" stays "local").
    const QString &Name() const { return name_; }
    const QTimeZone &Zone() const { return zone_; }

    // The offset east of UTC, in seconds, at an instant.
    int OffsetAt(std::int64_t instant) const { return periods_[PeriodOf(instant)].offset; }
    std::int64_t ReadingAt(std::int64_t instant) const { return instant + OffsetAt(instant); }
    // An instant after instant up to which the offset stays the one at instant: the next change
    // of the clocks, or the end of the periods known (the offset may go on beyond it).
    std::int64_t SteadyUntil(std::int64_t instant) const {
        const std::size_t index = PeriodOf(instant);
        return index + 1 < periods_.size() ? periods_[index + 1].start : coveredTo_;
    }
    // The zone's abbreviation at an instant; it stays valid as long as the rules do.
    QStringView AbbreviationAt(std::int64_t instant) const {
        return abbreviations_[periods_[PeriodOf(instant)].abbreviation];
    }
    ZoneReading ReadingOf(std::int64_t instant) const {
        const Period &period = periods_[PeriodOf(instant)];
        return {instant - kUnixEpochInstant, period.offset, abbreviations_[period.abbreviation]};
    }

    // A stretch of instants [start, end) that holds a given one, over which the offset and the
    // abbreviation stay: a run that keeps it at hand needs no lookup for the instants inside it.
    // It ends at the next change, or where the periods known end (the offset may go on beyond).
    struct Steady {
        std::int64_t start = 0;
        std::int64_t end = 0;
        int offset = 0;
        QStringView abbreviation;
        bool Holds(std::int64_t instant) const { return instant >= start && instant < end; }
    };
    Steady SteadyAt(std::int64_t instant) const {
        const std::size_t index = PeriodOf(instant);
        const Period &period = periods_[index];
        return {period.start, index + 1 < periods_.size() ? periods_[index + 1].start : coveredTo_, period.offset,
                abbreviations_[period.abbreviation]};
    }

    // The first change of the clocks after an instant and before limit (the instant the new
    // offset starts); none when the offset stays until then.
    std::optional<std::int64_t> NextChange(std::int64_t after, std::int64_t limit) const;

    // The first instant from notBefore on that shows reading: its first occurrence from then
    // on (of the hour repeated when the clocks go back, the second when notBefore is past the
    // first), or for a reading that the clocks jump over, the first instant after the jump.
    // When the clock showed it before notBefore and does not again, notBefore.
    std::int64_t FirstInstantReaching(std::int64_t reading,
                                      std::int64_t notBefore = std::numeric_limits<std::int64_t>::min()) const;
    // The same, for a notBefore inside known: where the reading falls in known too, it is that
    // instant without a lookup.
    std::int64_t FirstInstantReaching(std::int64_t reading, std::int64_t notBefore, const Steady &known) const {
        const std::int64_t first = std::max(notBefore, reading - kWidestOffset);
        const std::int64_t at = reading - known.offset;
        if (known.start <= first && first <= at && at < known.end)
            return at;
        return FirstInstantReaching(reading, notBefore);
    }
    // More than any offset a zone has had (local mean times reached almost 16 hours): no
    // instant further than this from a reading shows it.
    static constexpr std::int64_t kWidestOffset = std::int64_t{2} * 86400;

private:
    explicit ZoneRules(const QTimeZone &zone, const QString &name);

    struct Period {
        std::int64_t start = 0; // the instant it starts; it lasts until the next one's start
        int offset = 0;
        int abbreviation = 0; // in abbreviations_
    };
    // The index of the period that holds instant, asking the database for more periods when
    // the instant lies outside those known.
    std::size_t PeriodOf(std::int64_t instant) const {
        if (instant >= coveredFrom_ && instant < coveredTo_) {
            // A run moves forward: the period it looked at last, or the next, most of the time.
            const std::size_t hint = hint_;
            if (periods_[hint].start <= instant && (hint + 1 == periods_.size() || instant < periods_[hint + 1].start))
                return hint;
            if (hint + 1 < periods_.size() && periods_[hint + 1].start <= instant &&
                (hint + 2 == periods_.size() || instant < periods_[hint + 2].start))
                return hint_ = hint + 1;
        }
        return Search(instant);
    }
    std::size_t Search(std::int64_t instant) const;
    void Cover(std::int64_t instant) const;
    // The periods of [from, to): the first starts at from, each later one at a change.
    std::vector<Period> Periods(std::int64_t from, std::int64_t to) const;
    std::vector<Period> AskedPeriods(std::int64_t from, std::int64_t to) const;
    std::vector<Period> CyclePeriods(std::int64_t from, std::int64_t to) const;
    void Learn(std::int64_t from, std::int64_t to, const std::vector<Period> &periods) const;
    int AbbreviationIndex(const QString &abbreviation) const;

    QTimeZone zone_;
    QString name_;
    // The periods known, in order; they cover the instants [coveredFrom_, coveredTo_).
    mutable std::vector<Period> periods_;
    mutable std::int64_t coveredFrom_ = 0;
    mutable std::int64_t coveredTo_ = 0;
    mutable std::size_t hint_ = 0;
    // Beyond its table a zone follows a rule that names the days of its changes by the
    // calendar, which repeats every 400 years: the periods of the first 400 years from
    // 2038 that a run walks through, kept once the next 400 it walks through have shown the
    // same changes, stand for every later cycle.
    mutable std::vector<Period> cycle_;
    mutable std::int64_t cycleStart_ = 0;
    mutable std::int64_t learnedTo_ = 0;   // cycle_ covers [cycleStart_, learnedTo_); 0: not begun
    mutable std::int64_t confirmedTo_ = 0; // the changes repeated up to here
    mutable bool cycleFails_ = false;      // they did not: the database is asked throughout
    // A deque keeps each text where it is as more are added.
    mutable std::deque<QString> abbreviations_;
};

} // namespace horalog
