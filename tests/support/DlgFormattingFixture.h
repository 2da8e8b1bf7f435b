// SPDX-License-Identifier: Apache-2.0
#pragma once
// The format dialog as first opening it leaves it: constructed and through its creation
// handler, with its options reachable by name.
#include "TestSeams.h"
#include "FormatDialogControls.h"
#include "Stamps.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class DlgFormattingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<TDlgFormatting>();
        dialog->FormCreate();
    }

    QRadioButton *Option(const char *name) const { return OptionNamed(*dialog, name); }

    std::unique_ptr<TDlgFormatting> dialog;
};
