// SPDX-License-Identifier: Apache-2.0
#pragma once
// Whole numbers as both programs' command lines take them (a count, a seed, minutes, hours),
// and the message for one they refuse.
#include <QString>
#include <QStringView>

#include <cstdint>

namespace horalog {

enum class NumberFault { None, NotANumber, Negative, OutOfRange };

// Decimal digits and nothing else (no sign, no blank, no exponent), leading zeros allowed, at
// most maximum. value is set only when the text is taken. "-" and digits is Negative.
NumberFault ReadWholeNumber(QStringView text, std::uint64_t maximum, std::uint64_t &value);

// What is accepted, as the messages say it: "<what> from 0 to <maximum>", or "<what> from 0
// up" when the maximum is the largest 64-bit number (a count that no run reaches).
QString WholeNumberRange(const QString &what, std::uint64_t maximum);

// Why text is refused and what is accepted instead: "'<text>' is not a whole number; give
// <range>", "<text> is below 0; give <range>" or "<text> is out of range; give <range>"
// (for a range "from 0 up": "<text> is more than <maximum>").
QString WholeNumberMessage(NumberFault fault, const QString &text, const QString &what, std::uint64_t maximum);

} // namespace horalog
