// SPDX-License-Identifier: Apache-2.0
#pragma once
// A value read from text (Parsed<T>, engine/schedule/Schedule.h) as the tests take it: the value, with a
// failure when it was refused, or the fault as text.
#include "engine/schedule/Schedule.h"

#include <gtest/gtest.h>

#include <string>

template <class T>
T Accepted(const horalog::Parsed<T> &parsed) {
    if (const QString *fault = std::get_if<QString>(&parsed)) {
        ADD_FAILURE() << "refused: " << fault->toStdString();
        return T();
    }
    return std::get<T>(parsed);
}

// The fault, or "(accepted)".
template <class T>
std::string FaultOf(const horalog::Parsed<T> &parsed) {
    const QString *fault = std::get_if<QString>(&parsed);
    return fault ? fault->toStdString() : std::string("(accepted)");
}
