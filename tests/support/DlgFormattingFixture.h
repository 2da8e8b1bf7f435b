#pragma once
// The format dialog as start-up leaves it: constructed, published as DlgFormatting, and
// through its creation handler, with its options reachable by name.
#include "TestSeams.h"
#include "uDlgFormatting.h"
#include "engine/DateTime.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

class DlgFormattingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<TDlgFormatting>();
        DlgFormatting = dialog.get();
        dialog->FormCreate();
    }
    void TearDown() override { DlgFormatting = nullptr; }

    QRadioButton *Option(const char *name) const {
        auto *option = dialog->findChild<QRadioButton *>(QString::fromUtf8(name));
        if (!option) // gtest reports the throw as this test's failure
            throw std::runtime_error(std::string("no option named ") + name);
        return option;
    }

    // 9 August 2057 and that day at 0.6667, summed as the program sums stamps.
    static horalog::TDateTime ExampleDate() { return *horalog::EncodeDate(2057, 8, 9); }
    static horalog::TDateTime ExampleStamp() {
        return static_cast<double>(static_cast<long double>(ExampleDate()) + static_cast<long double>(0.6667));
    }

    std::unique_ptr<TDlgFormatting> dialog;
};
