// SPDX-License-Identifier: Apache-2.0
#pragma once
// The names of the elements a line can show (time, date, neither): the format dialog's
// captions and the words the command line takes for them.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace horalog {

// The captions in the order of their item indexes (kTimeElement, kDateElement,
// kNeitherElement): "Time", "Date", "Neither".
QStringList ElementCaptions();

// The item index a command line names by its caption, in any case ("date", "Date"), or nothing.
std::optional<std::int32_t> ElementNamed(QStringView name);

// The names a command line takes, in small letters: "time", "date", "neither".
QStringList ElementWords();

// The same names as a message lists them: "time, date or neither".
QString ElementNameList();

} // namespace horalog
