// Reading a whole number of a command line, and saying why one is refused.
#include "engine/WholeNumber.h"

#include <limits>

namespace horalog {

NumberFault ReadWholeNumber(QStringView text, std::uint64_t maximum, std::uint64_t &value) {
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
    return QStringLiteral("%1 from 0 to %2").arg(what).arg(maximum);
}

QString WholeNumberMessage(NumberFault fault, const QString &text, const QString &accepted) {
    if (fault == NumberFault::NotANumber)
        return QStringLiteral("'%1' is not a whole number; give %2").arg(text, accepted);
    return QStringLiteral("%1 is out of range; give %2").arg(text, accepted);
}

} // namespace horalog
