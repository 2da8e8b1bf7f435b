// SPDX-License-Identifier: Apache-2.0
// The comparison table and the shared window accessor of the in-process benchmarks.
#include "BenchSupport.h"

#include "uHoralog.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Made on the first call, so that other files' static initialisers can add figures in whatever
// order the files are initialised.
std::vector<Comparison> &Table() {
    static std::vector<Comparison> table;
    return table;
}
} // namespace

THoralog &MainWindow() {
    if (!Horalog)
        BenchFailure("the main window does not exist");
    return *Horalog;
}

int RegisterComparison(Comparison comparison) {
    Table().push_back(std::move(comparison));
    return 0;
}

const std::vector<Comparison> &Comparisons() { return Table(); }

void BenchFailure(const std::string &message) {
    // Pushes out buffered results first, so that they come ahead of the message on stderr.
    std::fflush(stdout);
    std::fprintf(stderr, "horalog_bench: %s\n", message.c_str());
    std::exit(2);
}
