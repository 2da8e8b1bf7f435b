// SPDX-License-Identifier: Apache-2.0
#pragma once
// Days and stamps that the tests name: a day by its date, and the format dialog's example,
// 9 August 2057 and that day at 0.6667 (16:00:02.880), summed as the program sums stamps.
#include "engine/time/DateTime.h"

inline horalog::TDateTime Day(int year, int month, int day) { return *horalog::EncodeDate(year, month, day); }
inline horalog::TDateTime ExampleDate() { return Day(2057, 8, 9); }
inline horalog::TDateTime ExampleStamp() { return horalog::AddDays(ExampleDate(), 0.6667); }
