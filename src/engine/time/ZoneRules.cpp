// SPDX-License-Identifier: Apache-2.0
// A zone's periods, asked of the tz database through QTimeZone a few years at a time, or taken
// from a cycle of 400 years seen to repeat.
#include "engine/time/ZoneRules.h"

#include "engine/program/Language.h"

#include <QDateTime>

#include <algorithm>

namespace horalog {

namespace {

// The instants asked of the database at a time: about four years, some twenty changes of
// the clocks at most in any zone.
constexpr std::int64_t kChunk = std::int64_t{4} * 366 * 86400;
// An instant further than this from those known starts a new table instead of filling the way.
constexpr std::int64_t kFarAway = 8 * kChunk;
// 2038-01-19 03:14:08 UTC, the first second beyond 32-bit epoch seconds, where the tables of
// the tz files end and their rules take over.
constexpr std::int64_t kPastThirtyTwoBits = (std::int64_t{1} << 31) + kUnixEpochInstant;

// The instants kept at most as a run moves on: those of the last few chunks.
constexpr std::int64_t kKept = 8 * kChunk;
// 400 years of the Gregorian calendar: 146,097 days, a whole number of weeks, so that every
// date falls on the same weekday and in the same place of its month and year 400 years on.
constexpr std::int64_t kCycle = std::int64_t{146097} * 86400;
// The first cycle starts with the first chunk from 2038 on that a run asks for, past the tables
// of every zone but a few (those that reach further do not repeat from there, which the second
// cycle shows).
constexpr std::int64_t kCyclesFrom = kPastThirtyTwoBits;

std::int64_t FloorToChunk(std::int64_t instant) {
    const std::int64_t rest = instant % kChunk;
    return instant - (rest < 0 ? rest + kChunk : rest);
}

// Qt's names of fixed offsets, "UTC+05:00" and the like, which are not the database's.
bool IsOffsetName(const QByteArray &id) {
    return id.size() > 3 && id.startsWith("UTC") && (id[3] == '+' || id[3] == '-');
}

QDateTime UtcOf(std::int64_t instant) { return QDateTime::fromSecsSinceEpoch(instant - kUnixEpochInstant, Qt::UTC); }

} // namespace

ZoneRules::ZoneRules(const QTimeZone &zone, const QString &name) : zone_(zone), name_(name) {}

std::optional<ZoneRules> ZoneRules::Named(const QString &name) {
    if (name == QStringView(kLocalZoneName))
        return ZoneRules(QTimeZone::systemTimeZone(), name);
    const QByteArray id = name.toUtf8();
    // Only the database's names: QTimeZone would also make zones of offsets ("UTC+05:00").
    if (id.isEmpty() || IsOffsetName(id))
        return std::nullopt;
    const QTimeZone zone(id);
    if (!zone.isValid())
        return std::nullopt;
    return ZoneRules(zone, name);
}

QStringList ZoneRules::Names() {
    QStringList names;
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        if (!IsOffsetName(id))
            names << QString::fromUtf8(id);
    names.sort();
    names.removeDuplicates();
    return names << QString::fromUtf16(kLocalZoneName);
}

std::vector<ZoneRules::NamedOffset> ZoneRules::NamesWithOffsets(std::int64_t instant) {
    const QDateTime at = UtcOf(instant);
    std::vector<NamedOffset> listed;
    for (const QString &name : Names()) {
        const QTimeZone zone =
            name == QStringView(kLocalZoneName) ? QTimeZone::systemTimeZone() : QTimeZone(name.toUtf8());
        listed.push_back({name, zone.offsetFromUtc(at)});
    }
    return listed;
}

QString ZoneRules::UnknownMessage(const QString &name) {
    return translate("Zones", "'%1' is not a time zone of the tz database").arg(name);
}

int ZoneRules::AbbreviationIndex(const QString &abbreviation) const {
    const auto found = std::find(abbreviations_.begin(), abbreviations_.end(), abbreviation);
    if (found != abbreviations_.end())
        return static_cast<int>(found - abbreviations_.begin());
    abbreviations_.push_back(abbreviation);
    return static_cast<int>(abbreviations_.size()) - 1;
}

std::vector<ZoneRules::Period> ZoneRules::Periods(std::int64_t from, std::int64_t to) const {
    if (!cycleFails_ && learnedTo_ != 0 && confirmedTo_ >= cycleStart_ + 2 * kCycle && from >= cycleStart_)
        return CyclePeriods(from, to);
    std::vector<Period> periods = AskedPeriods(from, to);
    if (!cycleFails_)
        Learn(from, to, periods);
    return periods;
}

void ZoneRules::Learn(std::int64_t from, std::int64_t to, const std::vector<Period> &periods) const {
    if (learnedTo_ == 0) {
        if (from < kCyclesFrom)
            return;
        cycleStart_ = learnedTo_ = from;
        confirmedTo_ = from + kCycle;
    }
    const std::int64_t cycleEnd = cycleStart_ + kCycle;
    // Only a walk forward without a gap learns the first cycle.
    if (from == learnedTo_ && from < cycleEnd) {
        for (const Period &period : periods) {
            if (period.start >= cycleEnd)
                break;
            if (cycle_.empty() || period.offset != cycle_.back().offset ||
                period.abbreviation != cycle_.back().abbreviation)
                cycle_.push_back(period);
        }
        learnedTo_ = std::min(to, cycleEnd);
    }
    // And goes on to check the second against it.
    if (learnedTo_ == cycleEnd && from <= confirmedTo_ && confirmedTo_ < to) {
        const std::vector<Period> repeated = CyclePeriods(from, to);
        const auto same = [](const Period &a, const Period &b) {
            return a.start == b.start && a.offset == b.offset && a.abbreviation == b.abbreviation;
        };
        if (std::equal(periods.begin(), periods.end(), repeated.begin(), repeated.end(), same))
            confirmedTo_ = to;
        else
            cycleFails_ = true, cycle_ = {};
    }
}

std::vector<ZoneRules::Period> ZoneRules::CyclePeriods(std::int64_t from, std::int64_t to) const {
    // cycle_ holds the periods of the first cycle, the first from cycleStart_ on.
    std::int64_t cycles = (from - cycleStart_) / kCycle;
    auto period = std::upper_bound(cycle_.begin(), cycle_.end(), from - cycles * kCycle,
                                   [](std::int64_t at, const Period &p) { return at < p.start; }) -
                  1;
    std::vector<Period> periods{{from, period->offset, period->abbreviation}};
    for (;;) {
        if (++period == cycle_.end())
            period = cycle_.begin(), ++cycles;
        const std::int64_t start = period->start + cycles * kCycle;
        if (start >= to)
            return periods;
        if (period->offset != periods.back().offset || period->abbreviation != periods.back().abbreviation)
            periods.push_back({start, period->offset, period->abbreviation});
    }
}

std::vector<ZoneRules::Period> ZoneRules::AskedPeriods(std::int64_t from, std::int64_t to) const {
    std::vector<Period> periods;
    // offsetData() has no offset for a zone without changes (UTC, Etc/GMT+5); these two do.
    const QDateTime first = UtcOf(from);
    periods.push_back({from, zone_.offsetFromUtc(first), AbbreviationIndex(zone_.abbreviation(first))});
    // Qt 6.4 leaves out the changes after 2038-01-19 (those of the zone's rule beyond its
    // table) when it is asked for a span that begins before: the span is asked for in two.
    const std::int64_t pieces[] = {from, std::clamp(kPastThirtyTwoBits, from, to), to};
    for (int piece = 0; piece < 2; ++piece) {
        if (pieces[piece] == pieces[piece + 1])
            continue;
        // transitions() includes both ends; the period from `to` on is the next chunk's.
        for (const QTimeZone::OffsetData &change :
             zone_.transitions(UtcOf(pieces[piece]), UtcOf(pieces[piece + 1] - 1))) {
            const std::int64_t at = change.atUtc.toSecsSinceEpoch() + kUnixEpochInstant;
            if (at <= periods.back().start || at >= to)
                continue;
            const int abbreviation = AbbreviationIndex(change.abbreviation);
            if (change.offsetFromUtc == periods.back().offset && abbreviation == periods.back().abbreviation)
                continue;
            periods.push_back({at, change.offsetFromUtc, abbreviation});
        }
    }
    return periods;
}

void ZoneRules::Cover(std::int64_t instant) const {
    if (periods_.empty() || instant < coveredFrom_ - kFarAway || instant >= coveredTo_ + kFarAway) {
        coveredFrom_ = FloorToChunk(instant);
        coveredTo_ = coveredFrom_ + kChunk;
        periods_ = Periods(coveredFrom_, coveredTo_);
        hint_ = 0;
        return;
    }
    const auto same = [](const Period &a, const Period &b) {
        return a.offset == b.offset && a.abbreviation == b.abbreviation;
    };
    const bool forward = instant >= coveredTo_;
    while (instant >= coveredTo_) {
        const std::vector<Period> more = Periods(coveredTo_, coveredTo_ + kChunk);
        const bool joins = same(periods_.back(), more.front());
        periods_.insert(periods_.end(), more.begin() + (joins ? 1 : 0), more.end());
        coveredTo_ += kChunk;
    }
    // A run that moves on keeps the last chunks only, so that one to 9999 holds no more.
    if (forward && coveredTo_ - coveredFrom_ > 2 * kKept) {
        const std::int64_t from = coveredTo_ - kKept;
        const auto kept = std::upper_bound(periods_.begin(), periods_.end(), from,
                                           [](std::int64_t at, const Period &period) { return at < period.start; }) -
                          1;
        periods_.erase(periods_.begin(), kept);
        periods_.front().start = from;
        coveredFrom_ = from;
        hint_ = 0;
    }
    while (instant < coveredFrom_) {
        std::vector<Period> more = Periods(coveredFrom_ - kChunk, coveredFrom_);
        if (same(more.back(), periods_.front()))
            periods_.front().start = more.back().start, more.pop_back();
        periods_.insert(periods_.begin(), more.begin(), more.end());
        coveredFrom_ -= kChunk;
        hint_ = 0;
    }
}

std::size_t ZoneRules::Search(std::int64_t instant) const {
    Cover(instant);
    const auto after = std::upper_bound(periods_.begin(), periods_.end(), instant,
                                        [](std::int64_t at, const Period &period) { return at < period.start; });
    hint_ = static_cast<std::size_t>(after - periods_.begin()) - 1;
    return hint_;
}

std::optional<std::int64_t> ZoneRules::NextChange(std::int64_t after, std::int64_t limit) const {
    // Period by period, as the known ones end the next lookup asks for more; a period that
    // keeps the offset and only renames it is no change of the clocks.
    const int offset = OffsetAt(after);
    for (std::int64_t from = after; from < limit;) {
        const std::size_t index = PeriodOf(from);
        if (periods_[index].offset != offset)
            return periods_[index].start;
        from = index + 1 < periods_.size() ? periods_[index + 1].start : coveredTo_;
    }
    return std::nullopt;
}

std::int64_t ZoneRules::FirstInstantReaching(std::int64_t reading, std::int64_t notBefore) const {
    const std::int64_t first = std::max(notBefore, reading - kWidestOffset);
    for (std::int64_t from = first; from < reading + kWidestOffset;) {
        const std::size_t index = PeriodOf(from);
        const std::int64_t start = periods_[index].start;
        // The period ends where the next starts, or where the known ones end (the next lookup
        // asks for more).
        const std::int64_t end = index + 1 < periods_.size() ? periods_[index + 1].start : coveredTo_;
        const std::int64_t at = reading - periods_[index].offset;
        if (at >= from && at < end)
            return at; // the reading occurs in this period
        if (at < start && start > first)
            return start; // the clocks jumped over it as this period began
        from = end;
    }
    // The clock showed the reading before notBefore and does not again: notBefore is the first
    // instant whose reading is later.
    return first;
}

} // namespace horalog
