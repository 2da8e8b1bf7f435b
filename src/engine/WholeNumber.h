#pragma once
// Whole numbers as both programs' command lines take them (a count, a seed, minutes, hours),
// and the message for one they refuse.
#include <QString>
#include <QStringView>

#include <cstdint>

namespace horalog {

enum class NumberFault { None, NotANumber, OutOfRange };

// Decimal digits and nothing else (no sign, no blank, no exponent), leading zeros allowed, at
// most maximum. value is set only when the text is taken.
NumberFault ReadWholeNumber(QStringView text, std::uint64_t maximum, std::uint64_t &value);

// What is accepted, as the messages say it: "<what> from 0 to <maximum>".
QString WholeNumberRange(const QString &what, std::uint64_t maximum);

// "'<text>' is not a whole number; give <accepted>" or "<text> is out of range; give <accepted>".
QString WholeNumberMessage(NumberFault fault, const QString &text, const QString &accepted);

} // namespace horalog
