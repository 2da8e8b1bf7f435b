// SPDX-License-Identifier: Apache-2.0
// The random gap and the step of the running stamp.
#include "engine/run/Generator.h"

#include "engine/program/Language.h"

#include "engine/program/Errors.h"

namespace horalog {

QString LastDateMessage() {
    return translate("Stamps", "The stamps would pass 31 December 9999, the last date Horalog can show; "
                               "pick an earlier start date or fewer stamps");
}

void NextStamp(const GeneratorInputs &inputs, TDateTime &stamp, RandomSource &random) {
    StampSteps(inputs).Next(stamp, random);
}

StampSteps::StampSteps(const GeneratorInputs &inputs, bool tabulate)
    : inputs_(inputs), start_(TimeOfDay(static_cast<TDateTime>(inputs.validStartHour * C24))),
      end_(TimeOfDay(static_cast<TDateTime>(inputs.validEndHour * C24))) {
    if (tabulate) {
        days_ = DayFractions();
        tabulated_ = kSecondsPerDay;
    }
}

void StampSteps::ThrowPastLastDate() { throw Error(LastDateMessage()); }

} // namespace horalog
