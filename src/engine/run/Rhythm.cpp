// SPDX-License-Identifier: Apache-2.0
// The rhythm's texts, the rates of the week, and the conditioned draws of a gap.
#include "engine/run/Rhythm.h"

#include "engine/program/Language.h"

#include "engine/time/WholeSeconds.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace horalog {

namespace {

constexpr double kLeastRate = 0.01;
constexpr double kMostRate = 100;
// The longest mean or median a text may give, in minutes (about 19 years), and the widest sigma.
constexpr double kLongestMinutes = 1e7;
constexpr double kWidestSigma = 10;
// Below this a normal tail's mass is no longer held to the precision a draw needs: the tail is
// then drawn as the exponential it tends to.
constexpr double kSmallestTail = 1e-290;

QString Quoted(QStringView text) {
    QString quoted = u'\'' + text.toString() + u'\'';
    return quoted.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
}

// A finite number with a decimal point, or nullopt.
std::optional<double> NumberOf(QStringView text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString NumberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString BusyAccepted() {
    return translate("Rhythm",
                     "groups DAYS HH:MM-HH:MM xRATE[, ...] or DAYS xRATE joined by ;, rates from 0.01 to 100");
}

// The upper tail of the standard normal distribution.
double NormalTail(double z) { return 0.5 * std::erfc(z / std::numbers::sqrt2); }

// A draw from the standard normal distribution restricted to [a, b] (a >= 0) by the exponential
// that its tail tends to; u in (0, 1).
double FarTail(double a, double b, double u) { return a - std::log1p(-u * -std::expm1(-a * (b - a))) / a; }

// The distribution function of FarTail.
double FarTailProbability(double a, double b, double z) {
    return -std::expm1(-a * (z - a)) / -std::expm1(-a * (b - a));
}

} // namespace

// ---- Texts ----

QString GapsAccepted() {
    return translate("Rhythm", "uniform, exponential, exponential:MEAN or lognormal:MEDIAN:SIGMA, in minutes "
                               "(exponential:45, lognormal:30:0.8)");
}

Parsed<GapDistribution> ParseGaps(QStringView text) {
    const QStringList parts = text.trimmed().toString().toLower().split(u':');
    const QString &name = parts.front();
    const auto refused = [&] {
        return translate("Rhythm", "%1 is not a distribution of gaps; give %2").arg(Quoted(text), GapsAccepted());
    };
    GapDistribution gaps;
    if (name == u"uniform" && parts.size() == 1)
        return gaps;
    if (name == u"exponential" && parts.size() <= 2) {
        gaps.shape = GapShape::Exponential;
        if (parts.size() == 2) {
            const std::optional<double> mean = NumberOf(parts[1]);
            if (!mean)
                return refused();
            if (!(*mean > 0 && *mean <= kLongestMinutes))
                return translate("Rhythm", "%1: the mean gap must be above 0 and at most %2 minutes")
                    .arg(Quoted(text), NumberText(kLongestMinutes));
            gaps.mean = *mean;
        }
        return gaps;
    }
    if (name == u"lognormal" && parts.size() == 3) {
        gaps.shape = GapShape::Lognormal;
        const std::optional<double> median = NumberOf(parts[1]);
        const std::optional<double> sigma = NumberOf(parts[2]);
        if (!median || !sigma)
            return refused();
        if (!(*median > 0 && *median <= kLongestMinutes))
            return translate("Rhythm", "%1: the median gap must be above 0 and at most %2 minutes")
                .arg(Quoted(text), NumberText(kLongestMinutes));
        if (!(*sigma > 0 && *sigma <= kWidestSigma))
            return translate("Rhythm", "%1: sigma must be above 0 and at most %2").arg(Quoted(text)).arg(kWidestSigma);
        gaps.median = *median;
        gaps.sigma = *sigma;
        return gaps;
    }
    return refused();
}

QString GapsText(const GapDistribution &gaps) {
    switch (gaps.shape) {
    case GapShape::Uniform: return QStringLiteral("uniform");
    case GapShape::Exponential:
        return gaps.mean > 0 ? QStringLiteral("exponential:") + NumberText(gaps.mean) : QStringLiteral("exponential");
    case GapShape::Lognormal:
        return QStringLiteral("lognormal:%1:%2").arg(NumberText(gaps.median), NumberText(gaps.sigma));
    }
    return QString();
}

QString BusyExample() { return QStringLiteral("mon-fri 09:00-12:00 x3, 13:00-17:00 x2; sat,sun x0.5"); }

WeekRates::WeekRates() : rates_(kMinutesPerWeek, 1.0), steady_(kMinutesPerWeek, kMinutesPerWeek) {}

void WeekRates::Finish(QString text) {
    text_ = std::move(text);
    const auto changeAt = [this](int minute) {
        return rates_[minute] != rates_[(minute + kMinutesPerWeek - 1) % kMinutesPerWeek];
    };
    int change = 0;
    while (change < kMinutesPerWeek && !changeAt(change))
        ++change;
    if (change == kMinutesPerWeek) {
        std::fill(steady_.begin(), steady_.end(), kMinutesPerWeek);
        return;
    }
    // Backwards around the week from the minute before a change.
    for (int step = 1; step <= kMinutesPerWeek; ++step) {
        const int minute = (change - step + kMinutesPerWeek) % kMinutesPerWeek;
        const int after = (minute + 1) % kMinutesPerWeek;
        steady_[minute] = step == 1 || changeAt(after) ? 1 : steady_[after] + 1;
    }
}

Parsed<WeekRates> ParseBusy(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return translate("Rhythm", "no rates given; give %1").arg(BusyAccepted());
    WeekRates rates;
    std::vector<double> wholeDay(kDaysPerWeek, 0);  // 0: none given
    std::vector<double> ranged(kMinutesPerWeek, 0); // 0: no range covers the minute
    WeekDays named{};
    for (QStringView group : text.split(u';')) {
        group = group.trimmed();
        const qsizetype blank =
            std::distance(group.begin(), std::find_if(group.begin(), group.end(), [](QChar c) { return c.isSpace(); }));
        const QStringView firstWord = group.left(blank);
        WeekDays days{};
        QStringView items = group;
        if (group.isEmpty())
            return translate("Rhythm", "an empty group of rates; give %1").arg(BusyAccepted());
        if (firstWord.startsWith(u'x', Qt::CaseInsensitive) || firstWord.contains(u':')) {
            days.fill(true);
        } else {
            const Parsed<WeekDays> parsed = ParseDays(firstWord);
            if (const QString *fault = std::get_if<QString>(&parsed))
                return *fault;
            days = std::get<WeekDays>(parsed);
            items = group.mid(blank).trimmed();
            if (std::none_of(days.begin(), days.end(), [](bool day) { return day; }))
                return translate("Rhythm", "%1 names no weekday; give each group of rates its weekdays")
                    .arg(Quoted(firstWord));
            if (items.isEmpty())
                return translate("Rhythm", "%1 gives no rate; give %2").arg(Quoted(group), BusyAccepted());
        }
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            if (days[weekday] && named[weekday])
                return translate("Rhythm", "%1 is named in two groups; give each weekday's rates in one group (mon-thu "
                                           "09:00-12:00 x3; fri x0.5)")
                    .arg(WeekdayName(weekday));
            named[weekday] = named[weekday] || days[weekday];
        }
        double groupWholeDay = 0;
        for (QStringView item : items.split(u',')) {
            item = item.trimmed();
            const qsizetype space = item.lastIndexOf(u' ');
            const QStringView rateText = item.mid(space + 1);
            const std::optional<double> rate =
                rateText.startsWith(u'x', Qt::CaseInsensitive) ? NumberOf(rateText.mid(1)) : std::nullopt;
            if (!rate)
                return translate("Rhythm", "%1 is not a range of hours with a rate; give %2")
                    .arg(Quoted(item), BusyAccepted());
            if (!(*rate >= kLeastRate && *rate <= kMostRate))
                return translate("Rhythm", "%1: a rate is from 0.01 to 100").arg(Quoted(item));
            if (space < 0) {
                if (groupWholeDay > 0)
                    return translate("Rhythm", "%1 gives the whole day two rates; give one").arg(Quoted(group));
                groupWholeDay = *rate;
                continue;
            }
            const Parsed<std::vector<DailyRange>> range = ParseRanges(item.left(space).trimmed());
            const auto *ranges = std::get_if<std::vector<DailyRange>>(&range);
            if (!ranges || ranges->size() != 1)
                return translate("Rhythm", "%1 is not a range of hours with a rate; give %2")
                    .arg(Quoted(item), BusyAccepted());
            const DailyRange hours = ranges->front();
            for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
                if (!days[weekday])
                    continue;
                for (int minute = hours.start; minute < hours.EndFromItsDay(); ++minute) {
                    double &cell =
                        ranged[static_cast<std::size_t>((weekday * kMinutesPerDay + minute) % kMinutesPerWeek)];
                    if (cell > 0)
                        return translate("Rhythm",
                                         "%1 on %2 overlaps another range of rates; give ranges that do not overlap")
                            .arg(Quoted(item), WeekdayName(weekday));
                    cell = *rate;
                }
            }
        }
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            if (days[weekday])
                wholeDay[static_cast<std::size_t>(weekday)] = groupWholeDay;
        }
    }
    for (int minute = 0; minute < kMinutesPerWeek; ++minute) {
        const double day = wholeDay[static_cast<std::size_t>(minute / kMinutesPerDay)];
        const double range = ranged[static_cast<std::size_t>(minute)];
        rates.rates_[static_cast<std::size_t>(minute)] = range > 0 ? range : day > 0 ? day : 1.0;
    }
    rates.Finish(text.toString());
    return rates;
}

QString RhythmFault(const Rhythm &rhythm) {
    if (rhythm.busy && rhythm.gaps.shape != GapShape::Exponential)
        return translate("Rhythm", "rates by hour of the week make a Poisson process busier or quieter, so they "
                                   "combine with exponential gaps only, not with %1")
            .arg(GapsText(rhythm.gaps));
    return QString();
}

// ---- Numbers ----

double UnitDraw(RandomSource &random) { return UnitOfStep(random.Next(kDrawSteps)); }

double NormalCdf(double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }

double NormalQuantile(double p) {
    // Acklam's rational approximation (relative error below 1.2e-9), then one Halley step on
    // the distribution function, which brings it to about the double's precision.
    static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                                   1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                   6.680131188771972e+01, -1.328068155288572e+01};
    static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                   -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                   3.754408661907416e+00};
    constexpr double low = 0.02425;
    double x;
    if (p < low) {
        const double q = std::sqrt(-2 * std::log(p));
        x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    } else if (p <= 1 - low) {
        const double q = p - 0.5;
        const double r = q * q;
        x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
    } else {
        const double q = std::sqrt(-2 * std::log1p(-p));
        x = -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    }
    // In the upper half the step works on the tail, which keeps its precision there.
    const double e = x > 0 ? (1 - p) - NormalTail(x) : NormalCdf(x) - p;
    const double u = e * std::sqrt(2 * std::numbers::pi) * std::exp(x * x / 2);
    return x - u / (1 + x * u / 2);
}

// ---- The draw ----

GapDraw::GapDraw(const GeneratorInputs &inputs, const Rhythm &rhythm, const WorkingTime &time)
    : inputs_(inputs), gaps_(rhythm.gaps), busy_(rhythm.busy), time_(&time), low_(inputs.minBetween * 60.0),
      high_(inputs.maxBetween * 60.0), highSeconds_(std::int64_t{inputs.maxBetween} * 60) {
    mean_ = gaps_.mean > 0 ? gaps_.mean * 60 : (low_ + high_) / 2;
    if (!(mean_ > 0))
        mean_ = 1; // both bounds 0: every gap is 0 whatever the mean
    boundedMass_ = -std::expm1(-(high_ - low_) / mean_);
    logMedian_ = gaps_.shape == GapShape::Lognormal ? std::log(gaps_.median * 60) : 0;
    // The table costs a few evaluations of the gap for each of its seconds: it waits for a run
    // that draws several times as many gaps.
    if (gaps_.shape == GapShape::Exponential && !busy_ && high_ > low_)
        stepsCountdown_ = TableCountdown();
}

std::int64_t GapDraw::TableCountdown() const {
    return std::max<std::int64_t>(4096, 4 * static_cast<std::int64_t>(high_ - low_));
}

void GapDraw::TabulateSteps() {
    const auto low = static_cast<std::int64_t>(low_);
    // The gap reaches low + v from the step where the exact inverse gives it.
    const auto guess = [this](std::int64_t v) {
        return StepOfUnit(-std::expm1(-static_cast<double>(v) / mean_) / boundedMass_);
    };
    steps_ = DrawSteps(
        low, static_cast<std::int64_t>(high_ - low_), [this](std::int32_t k) { return ExponentialGap(UnitOfStep(k)); },
        guess);
}

DrawSteps GapDraw::SteadyRateSteps(double rate) const {
    // GapAt's draw on one piece from 0 to the maximum gap, its start and its cumulative
    // intensity 0: L(low) = rho * low, L(high) = rho * high, and the gap target / rho.
    const double rho = rate / mean_;
    const double lambdaLow = rho * low_;
    const double mass = -std::expm1(-(rho * high_ - lambdaLow));
    const auto gap = [&](std::int32_t k) { return Whole((lambdaLow - std::log1p(-UnitOfStep(k) * mass)) / rho); };
    const auto guess = [&](std::int64_t v) { return StepOfUnit(-std::expm1(-rho * static_cast<double>(v)) / mass); };
    return DrawSteps(static_cast<std::int64_t>(low_), static_cast<std::int64_t>(high_ - low_), gap, guess);
}

std::int64_t GapDraw::BusyGap(std::int64_t t, std::int32_t k) {
    if (high_ > low_ && !time_->Zone()) {
        // A gap up to the maximum in the stretch t lies in is a single piece of its rate.
        const std::size_t index = FirstStretchEndingAfter(t);
        if (index < stretches_.size() || MoreStretches()) {
            Stretch &stretch = stretches_[index];
            if (stretch.end - std::max(t, stretch.start) >= highSeconds_) {
                const int steps = RateTable(stretch);
                if (steps != kNoTable) {
                    RateSteps &table = rateSteps_[static_cast<std::size_t>(steps)];
                    if (!table.steps.Empty())
                        return table.steps.Gap(k);
                    if (--table.countdown == 0)
                        table.steps = SteadyRateSteps(table.rate);
                }
            }
            WalkStretches(t, index);
            return WalkedGap(UnitOfStep(k));
        }
    }
    return GapAt(t, UnitOfStep(k));
}

int GapDraw::RateTable(Stretch &stretch) {
    // Found once a stretch: the tables are only added to, so the answer holds for its gaps.
    if (stretch.table == kTableUnknown) {
        auto table = std::find_if(rateSteps_.begin(), rateSteps_.end(),
                                  [&](const RateSteps &steps) { return steps.rate == stretch.rate; });
        // A few rates have tables: a week of many rates would hold many.
        if (table == rateSteps_.end() && rateSteps_.size() < 4)
            table = rateSteps_.insert(rateSteps_.end(), {stretch.rate, TableCountdown(), DrawSteps()});
        stretch.table = table == rateSteps_.end() ? kNoTable : static_cast<int>(table - rateSteps_.begin());
    }
    return stretch.table;
}

std::int64_t GapDraw::Whole(double gap) const {
    // The continuous gap lies in [low, high); only rounding could take it to high.
    const double whole = std::floor(gap);
    return static_cast<std::int64_t>(std::clamp(whole, low_, high_ - 1));
}

void GapDraw::Walk(std::int64_t t) {
    if (time_->Zone()) {
        // The zone's rules are looked up as the run goes, and say how long an offset stays only
        // as far as they were looked up: its pieces are made as they are asked for.
        WalkInZone(t);
        return;
    }
    WalkStretches(t, FirstStretchEndingAfter(t));
}

void GapDraw::WalkStretches(std::int64_t t, std::size_t index) {
    pieces_.clear();
    // The offset in whole seconds as well: the bounds are whole seconds, so the rest of the
    // maximum gap is high_ - offset exactly.
    std::int64_t reached = 0;
    double offset = 0;
    double lambda = 0;
    // The pieces are the stretches from t on, the last cut at the maximum gap: the same as made
    // from t, as a stretch ends at the same instant whichever of its instants it is made from.
    std::int64_t s = t;
    for (;; ++index) {
        if (index == stretches_.size() && !MoreStretches()) {
            // No working time is left before the last date: the run ends there anyway.
            AddPiece(high_ - offset, 1 / mean_, offset, lambda);
            return;
        }
        const Stretch &stretch = stretches_[index];
        s = std::max(s, stretch.start);
        const std::int64_t length = std::min(stretch.end - s, highSeconds_ - reached);
        AddPiece(static_cast<double>(length), stretch.rho, offset, lambda);
        s += length;
        reached += length;
        if (reached >= highSeconds_)
            return;
    }
}

std::size_t GapDraw::StretchEndingAfter(std::int64_t t) {
    // The walks of a run start from increasing instants, most in the stretch the last one
    // started in, or in one after it that is made already.
    if (stretchesMade_ && t >= stretchesFrom_) {
        while (firstStretch_ < stretches_.size() && stretches_[firstStretch_].end <= t)
            ++firstStretch_;
        if (firstStretch_ < stretches_.size() || (stretchRange_ && nextStretch_ > t)) {
            // Those let go end at or before t: a walk from before t makes them again.
            stretchesFrom_ = t;
            if (firstStretch_ >= 64) {
                // Those behind every walk to come do not pile up.
                stretches_.erase(stretches_.begin(), stretches_.begin() + static_cast<std::ptrdiff_t>(firstStretch_));
                firstStretch_ = 0;
            }
            return firstStretch_;
        }
    }
    // A walk before the stretches kept, or after them all: they are made again from t.
    stretches_.clear();
    firstStretch_ = 0;
    stretchesMade_ = true;
    stretchesFrom_ = t;
    stretchRange_ = time_->FirstEndingAfter(t, kSecondsLimit);
    if (stretchRange_)
        nextStretch_ = std::max(t, WorkingTime::Start(*stretchRange_));
    return firstStretch_;
}

bool GapDraw::MoreStretches() {
    while (stretchRange_ && nextStretch_ >= WorkingTime::End(*stretchRange_)) {
        stretchRange_ = time_->Following(*stretchRange_, kSecondsLimit);
        if (stretchRange_)
            nextStretch_ = std::max(nextStretch_, WorkingTime::Start(*stretchRange_));
    }
    if (!stretchRange_)
        return false;
    const std::int64_t s = nextStretch_;
    const std::int32_t day = DayOfSeconds(s);
    const std::int64_t second = s - std::int64_t{day} * kSecondsPerDay;
    const int minute = WeekdayIndex(day) * kMinutesPerDay + static_cast<int>(second / 60);
    // A rate the same all week ends no stretch: the range's end comes within two days.
    const std::int64_t steady = std::int64_t{busy_->Steady(minute)} * 60 - second % 60;
    const std::int64_t end = std::min(WorkingTime::End(*stretchRange_), s + steady);
    const double rate = busy_->At(minute);
    stretches_.push_back({s, end, rate, rate / mean_});
    nextStretch_ = end;
    return true;
}

void GapDraw::WalkInZone(std::int64_t t) {
    pieces_.clear();
    double offset = 0;
    double lambda = 0;
    const auto add = [&](double length, double rate) { AddPiece(length, rate / mean_, offset, lambda); };
    std::int64_t s = t;
    const RunZone *zone = time_->Zone();
    for (std::optional<WorkingTime::Range> range = FirstRangeEndingAfter(t);;
         range = time_->Following(*range, kSecondsLimit)) {
        if (!range) {
            // No working time is left before the last date: the run ends there anyway.
            add(high_ - offset, 1);
            return;
        }
        s = std::max(s, WorkingTime::Start(*range));
        while (s < WorkingTime::End(*range) && offset < high_) {
            // The rates' hours are the zone's clock, even where the stamps are shown in UTC: a
            // piece ends where the clocks change, as the rate at the new reading may differ.
            const std::int64_t clock = zone->rules->ReadingAt(s);
            const std::int64_t zoneSteady = zone->rules->SteadyUntil(s) - s;
            const std::int32_t day = DayOfSeconds(clock);
            const std::int64_t second = clock - std::int64_t{day} * kSecondsPerDay;
            const int minute = WeekdayIndex(day) * kMinutesPerDay + static_cast<int>(second / 60);
            const std::int64_t steady = std::int64_t{busy_->Steady(minute)} * 60 - second % 60;
            const std::int64_t length = std::min({WorkingTime::End(*range) - s, steady, zoneSteady,
                                                  static_cast<std::int64_t>(std::ceil(high_ - offset))});
            add(static_cast<double>(length), busy_->At(minute));
            s += length;
        }
        if (offset >= high_)
            return;
    }
}

std::optional<WorkingTime::Range> GapDraw::FirstRangeEndingAfter(std::int64_t t) {
    // The gaps of a run start from increasing instants, most inside the range the last one
    // started in: a range that ends after t and was the first to end after an earlier instant
    // is the first to end after t as well.
    if (!(first_ && t >= firstAfter_ && WorkingTime::End(*first_) > t)) {
        first_ = time_->FirstEndingAfter(t, kSecondsLimit);
        firstAfter_ = t;
    }
    return first_;
}

double GapDraw::LambdaAt(double offset) const {
    // The last piece starting at or before offset; a walk has a few pieces, so from the end.
    const Piece *p = &pieces_.back();
    while (p->start > offset)
        --p;
    return p->lambda + p->rho * (offset - p->start);
}

std::int64_t GapDraw::GapAt(std::int64_t t, double u) {
    if (!(high_ > low_))
        return static_cast<std::int64_t>(low_);
    if (gaps_.shape == GapShape::Uniform)
        return Whole(low_ + u * (high_ - low_));
    if (gaps_.shape == GapShape::Lognormal) {
        const double sigma = gaps_.sigma;
        const double zLow = low_ > 0 ? (std::log(low_) - logMedian_) / sigma : -std::numeric_limits<double>::infinity();
        const double zHigh = (std::log(high_) - logMedian_) / sigma;
        double z;
        if (zLow > 0) {
            // Both bounds in the upper tail: the tail's masses keep their precision there.
            const double qLow = NormalTail(zLow);
            z = qLow < kSmallestTail ? FarTail(zLow, zHigh, u) : -NormalQuantile(qLow - u * (qLow - NormalTail(zHigh)));
        } else if (zHigh < 0 && NormalCdf(zHigh) < kSmallestTail) {
            z = -FarTail(-zHigh, -zLow, u);
        } else {
            const double pLow = NormalCdf(zLow);
            z = NormalQuantile(pLow + u * (NormalCdf(zHigh) - pLow));
        }
        return Whole(std::exp(logMedian_ + sigma * z));
    }
    if (!busy_)
        return ExponentialGap(u);
    Walk(t);
    return WalkedGap(u);
}

std::int64_t GapDraw::WalkedGap(double u) {
    // F(g) = 1 - exp(-L(g)) conditioned on [low, high], inverted: the target intensity, then
    // the piece that reaches it.
    const double lambdaLow = LambdaAt(low_);
    const double lambdaHigh = pieces_.back().lambda + pieces_.back().rho * pieces_.back().length;
    // Most gaps lie in one stretch of the same rate as the gap before: the same span, the same mass.
    const double span = lambdaHigh - lambdaLow;
    if (!(span == lastSpan_)) {
        lastSpan_ = span;
        lastMass_ = -std::expm1(-span);
    }
    const double target = lambdaLow - std::log1p(-u * lastMass_);
    // The last piece whose intensity at its start is at most the target (the first starts at 0).
    const Piece *p = &pieces_.back();
    while (p != pieces_.data() && p->lambda > target)
        --p;
    return Whole(p->start + (target - p->lambda) / p->rho);
}

double GapDraw::Lambda(std::int64_t t, double gapSeconds) {
    if (!busy_)
        return gapSeconds / mean_;
    Walk(t);
    return LambdaAt(std::clamp(gapSeconds, 0.0, high_));
}

double GapDraw::Probability(std::int64_t t, double gapSeconds) {
    if (!(high_ > low_))
        return gapSeconds >= low_ ? 1 : 0;
    const double x = std::clamp(gapSeconds, low_, high_);
    switch (gaps_.shape) {
    case GapShape::Uniform: return (x - low_) / (high_ - low_);
    case GapShape::Exponential: {
        const double lambdaLow = Lambda(t, low_);
        return -std::expm1(-(Lambda(t, x) - lambdaLow)) / -std::expm1(-(Lambda(t, high_) - lambdaLow));
    }
    case GapShape::Lognormal: {
        const double sigma = gaps_.sigma;
        const double zLow = low_ > 0 ? (std::log(low_) - logMedian_) / sigma : -std::numeric_limits<double>::infinity();
        const double zHigh = (std::log(high_) - logMedian_) / sigma;
        const double z = x > 0 ? (std::log(x) - logMedian_) / sigma : -std::numeric_limits<double>::infinity();
        if (zLow > 0) {
            const double qLow = NormalTail(zLow);
            if (qLow < kSmallestTail)
                return FarTailProbability(zLow, zHigh, z);
            return (qLow - NormalTail(z)) / (qLow - NormalTail(zHigh));
        }
        if (zHigh < 0 && NormalCdf(zHigh) < kSmallestTail)
            return 1 - FarTailProbability(-zHigh, -zLow, -z);
        const double pLow = NormalCdf(zLow);
        return (NormalCdf(z) - pLow) / (NormalCdf(zHigh) - pLow);
    }
    }
    return 0;
}

double GapDraw::CutShare(std::int64_t t) {
    if (!(high_ > low_))
        return 1;
    switch (gaps_.shape) {
    case GapShape::Uniform: return 0;
    case GapShape::Exponential:
        // The mass of [low, high] under the unbounded first arrival: exp(-L(low)) - exp(-L(high)).
        return 1 - (std::exp(-Lambda(t, low_)) - std::exp(-Lambda(t, high_)));
    case GapShape::Lognormal: {
        const double sigma = gaps_.sigma;
        const double zLow = low_ > 0 ? (std::log(low_) - logMedian_) / sigma : -std::numeric_limits<double>::infinity();
        const double zHigh = (std::log(high_) - logMedian_) / sigma;
        return zLow > 0 ? 1 - (NormalTail(zLow) - NormalTail(zHigh)) : 1 - (NormalCdf(zHigh) - NormalCdf(zLow));
    }
    }
    return 0;
}

// ---- The run ----

Schedule RhythmSchedule(const GeneratorInputs &inputs) {
    Schedule schedule;
    schedule.days.fill(true);
    schedule.hours = WindowHours(inputs);
    return schedule;
}

QString SpreadRhythmFault() {
    return translate("Rhythm",
                     "spreading the stamps up to an end fixes the sum of their gaps, which the draws of a "
                     "rhythm cannot keep; give the rhythm (gaps other than uniform, rates) or the spread, not both");
}

std::optional<TDateTime> NextScheduledStamp(GapDraw &draw, ScheduleCursor &cursor, RandomSource &random) {
    return cursor.Advance(draw.Gap(cursor.Seconds(), random));
}

} // namespace horalog
