// The random gap and the step of the running stamp.
#include "engine/Generator.h"

#include "engine/Errors.h"

namespace horalog {

// Prepares the steps between stamps, with gaps worked out ahead as days where a table is wanted,
// and raises the error for passing the last date.
QString LastDateMessage() {
    return QStringLiteral("The stamps would pass 31 December 9999, the last date Horalog can show; "
                          "pick an earlier start date or fewer stamps");
}

// Builds a new StampSteps on each call, so no table carries over to the next stamp.
void NextStamp(const GeneratorInputs &inputs, TDateTime &stamp, RandomSource &random) {
    StampSteps(inputs).Next(stamp, random);
}

StampSteps::StampSteps(const GeneratorInputs &inputs, bool tabulate)
    : inputs_(inputs), start_(TimeOfDay(static_cast<TDateTime>(inputs.validStartHour * C24))),
      end_(TimeOfDay(static_cast<TDateTime>(inputs.validEndHour * C24))) {
    constexpr std::int32_t kMostTabulated = 1 << 17;
    const std::int32_t longest = std::int32_t{inputs.maxBetween} * 60;
    // With maxBetween 5 the table holds 300 entries, for 0 to 299 seconds; above 131072 entries
    // none is built.
    if (tabulate && inputs.minBetween >= 0 && longest > 0 && longest <= kMostTabulated) {
        days_.resize(static_cast<std::size_t>(longest));
        for (std::int32_t seconds = 0; seconds < longest; ++seconds)
            days_[static_cast<std::size_t>(seconds)] = SecondsToDays(seconds);
    }
}

void StampSteps::ThrowPastLastDate() { throw Error(LastDateMessage()); }

} // namespace horalog
