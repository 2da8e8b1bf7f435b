// SPDX-License-Identifier: Apache-2.0
// Generate through the real main window, shown (offscreen): one bGoClick making 100 stamps,
// with "Clear list when generating" checked so that the list holds one Generate's lines,
// against a budget of 5 ms. A second figure adds the event processing that follows the click
// (the list's layout and repaint), which is what the user waits for.
#include "BenchSupport.h"

#include "engine/time/DateTime.h"
#include "engine/run/Random.h"
#include "uHoralog.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include <string>

using namespace horalog;

namespace {

constexpr int kStampsPerGenerate = 100;
constexpr double kBudgetSeconds = 0.005;

// A control of the window, found by its name as the user sees it.
template <class Control>
Control &Find(const THoralog &window, const char *name) {
    Control *control = window.findChild<Control *>(QString::fromLatin1(name));
    if (!control)
        BenchFailure(std::string("the main window has no ") + name);
    return *control;
}

THoralog &PrepareWindow() {
    THoralog &window = MainWindow();
    Find<QSpinBox>(window, "udQty").setValue(kStampsPerGenerate);
    Find<QAction>(window, "Clearlistwhengenerating1").setChecked(true);
    // The running stamp carries on (the default); each repetition starts from the same date.
    Find<QAction>(window, "Keepfinaltimestamp1").setChecked(true);
    window.SetStartDateValue(*EncodeDate(2050, 1, 1));
    window.CurrentStamp = DatePart(window.StartDateValue());
    SetRandSeed(20500101);
    if (!window.isVisible()) {
        window.show();
        QCoreApplication::processEvents();
    }
    return window;
}

// Each line ends with a line break, so the list ends with one empty block.
void CheckList(benchmark::State &state, const THoralog &window) {
    if (Find<QPlainTextEdit>(window, "mTimes").blockCount() != kStampsPerGenerate + 1)
        state.SkipWithError("the list does not hold exactly one Generate's lines");
}

void BM_GenerateClick(benchmark::State &state) {
    THoralog &window = PrepareWindow();
    for (auto _ : state)
        window.bGoClick();
    CheckList(state, window);
    QCoreApplication::processEvents();
}

void BM_GenerateClickAndRepaint(benchmark::State &state) {
    THoralog &window = PrepareWindow();
    for (auto _ : state) {
        window.bGoClick();
        QCoreApplication::processEvents();
    }
    CheckList(state, window);
}

BENCHMARK(BM_GenerateClick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GenerateClickAndRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

[[maybe_unused]] const int registeredClick = RegisterComparison(
    {"Generate 100 stamps (bGoClick) vs 5 ms budget", "BM_GenerateClick", "", kBudgetSeconds, 1.0, 1e3, "ms"});
[[maybe_unused]] const int registeredRepaint = RegisterComparison(
    {"Generate 100 + repaint vs 5 ms budget", "BM_GenerateClickAndRepaint", "", kBudgetSeconds, 1.0, 1e3, "ms"});

} // namespace
