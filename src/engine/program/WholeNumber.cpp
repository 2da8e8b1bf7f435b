// SPDX-License-Identifier: Apache-2.0
// Reading a whole number of a command line, and saying why one is refused.
#include "engine/program/WholeNumber.h"

#include "engine/program/Language.h"

#include <limits>

namespace horalog {

namespace {

constexpr std::uint64_t kNoBound = std::numeric_limits<std::uint64_t>::max();

} // namespace

NumberFault ReadWholeNumber(QStringView text, std::uint64_t maximum, std::uint64_t &value) {
    if (text.size() > 1 && text[0] == u'-') {
        // A number below 0 is told apart from no number at all ("-0" is no number: no sign is taken).
        std::uint64_t magnitude = 0;
        const NumberFault fault = ReadWholeNumber(text.mid(1), kNoBound, magnitude);
        return fault == NumberFault::NotANumber || (fault == NumberFault::None && magnitude == 0)
                   ? NumberFault::NotANumber
                   : NumberFault::Negative;
    }
    if (text.isEmpty())
        return NumberFault::NotANumber;
    std::uint64_t result = 0;
    bool tooLarge = false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return NumberFault::NotANumber;
        const unsigned digit = c.unicode() - u'0';
        if (result > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            tooLarge = true; // the digits are still checked: "99999999999999999999x" is no number
        else
            result = result * 10 + digit;
    }
    if (tooLarge || result > maximum)
        return NumberFault::OutOfRange;
    value = result;
    return NumberFault::None;
}

QString WholeNumberRange(const QString &what, std::uint64_t maximum) {
    if (maximum == kNoBound)
        return translate("Options", "%1 from 0 up").arg(what);
    return translate("Options", "%1 from 0 to %2").arg(what, QString::number(maximum));
}

QString WholeNumberMessage(NumberFault fault, const QString &text, const QString &what, std::uint64_t maximum) {
    const QString range = WholeNumberRange(what, maximum);
    switch (fault) {
    case NumberFault::None:
    case NumberFault::NotANumber: break;
    case NumberFault::Negative: return translate("Options", "%1 is below 0; give %2").arg(text, range);
    case NumberFault::OutOfRange:
        if (maximum == kNoBound)
            return translate("Options", "%1 is more than %2; give %3").arg(text, QString::number(maximum), range);
        return translate("Options", "%1 is out of range; give %2").arg(text, range);
    }
    return translate("Options", "'%1' is not a whole number; give %2").arg(text, range);
}

} // namespace horalog
