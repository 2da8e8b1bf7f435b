// The random gap and the step of the running stamp.
#include "engine/Generator.h"

#include "engine/Errors.h"

namespace horalog {

std::int32_t RandomGapSeconds(const GeneratorInputs &inputs, RandomSource &random) {
    const std::int32_t range = (std::int32_t{inputs.maxBetween} - inputs.minBetween) * 60;
    return random.Next(range) + std::int32_t{inputs.minBetween} * 60;
}

QString LastDateMessage() {
    return QStringLiteral("The stamps would pass 31 December 9999, the last date Horalog can show; "
                          "pick an earlier start date or fewer stamps");
}

void NextStamp(const GeneratorInputs &inputs, TDateTime &stamp, RandomSource &random) {
    const std::int32_t gap = RandomGapSeconds(inputs, random);
    TDateTime next = AddDays(stamp, SecondsToDays(gap));

    if (inputs.validateHourRange) {
        const TDateTime day = DatePart(next);
        const TDateTime time = TimeOfDay(next);
        const TDateTime start = TimeOfDay(static_cast<TDateTime>(inputs.validStartHour * C24));
        const TDateTime end = TimeOfDay(static_cast<TDateTime>(inputs.validEndHour * C24));
        // A fresh draw of 0 .. (max - min) * 60 - 1 seconds; the first gap is discarded.
        auto freshOffset = [&] {
            return Extended(SecondsToDays(RandomGapSeconds(inputs, random) - std::int32_t{inputs.minBetween} * 60));
        };
        if (start < end) {
            if (time < start)
                next = static_cast<TDateTime>((Extended(day) + start) + freshOffset());
            else if (time > end)
                next = static_cast<TDateTime>(((Extended(day) + 1.0) + start) + freshOffset());
        } else if (end < time && time < start) {
            // The window runs past midnight: the overshoot beyond its end carries over to its start.
            next = static_cast<TDateTime>((Extended(day) + start) + (Extended(time) - end));
        }
    }

    if (!(next < kMaxDayNumber + 1.0))
        throw Error(LastDateMessage());
    stamp = next;
}

} // namespace horalog
