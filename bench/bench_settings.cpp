// SPDX-License-Identifier: Apache-2.0
// Saving the settings: SaveSettings on a first save (no file yet) and on a save that changes
// nothing, each against one QSaveFile write of the bytes that save produces (a new file, and
// the same file rewritten, respectively).
#include "BenchSupport.h"

#include "engine/io/ProgramPaths.h"
#include "uHoralog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <benchmark/benchmark.h>

using namespace horalog;

namespace {

QByteArray SavedBytes() {
    QFile file(SettingsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        BenchFailure("SaveSettings wrote no settings file");
    return file.readAll();
}

void WriteWithQSaveFile(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        BenchFailure("QSaveFile could not write");
}

// Each round of a first save needs a folder without a settings file: the program is moved
// to a new name for it (the settings file follows the program's name).
void BM_SaveSettingsFirst(benchmark::State &state) {
    constexpr int kRounds = 15;
    THoralog &window = MainWindow();
    const QString program = ProgramFilePath();
    const QDir folder = QFileInfo(program).dir();
    window.SaveSettings();
    const QByteArray bytes = SavedBytes();
    for (auto _ : state) {
        TimePaired(
            state, kRounds, 1,
            [&](int round) {
                SetProgramFilePath(folder.filePath(QStringLiteral("first-%1").arg(round)));
                window.SaveSettings();
            },
            [&](int round) {
                WriteWithQSaveFile(folder.filePath(QStringLiteral("baseline-%1.INI").arg(round)), bytes);
            });
    }
    if (SavedBytes() != bytes)
        state.SkipWithError("a first save wrote other bytes than the baseline's");
    SetProgramFilePath(program);
    for (int round = 0; round < kRounds; ++round) {
        QFile::remove(folder.filePath(QStringLiteral("first-%1.INI").arg(round)));
        QFile::remove(folder.filePath(QStringLiteral("baseline-%1.INI").arg(round)));
    }
}

void BM_SaveSettingsUnchanged(benchmark::State &state) {
    THoralog &window = MainWindow();
    window.SaveSettings();
    const QByteArray before = SavedBytes();
    const QDateTime modified = QFileInfo(SettingsFilePath()).lastModified();
    const QString baseline = QFileInfo(SettingsFilePath()).dir().filePath(QStringLiteral("baseline.INI"));
    WriteWithQSaveFile(baseline, before);
    for (auto _ : state) {
        TimePaired(
            state, 100, 1, [&](int) { window.SaveSettings(); }, [&](int) { WriteWithQSaveFile(baseline, before); });
    }
    if (SavedBytes() != before || QFileInfo(SettingsFilePath()).lastModified() != modified)
        state.SkipWithError("an unchanged save rewrote the file");
    QFile::remove(baseline);
}

BENCHMARK(BM_SaveSettingsFirst)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveSettingsUnchanged)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

[[maybe_unused]] const int registeredFirst =
    RegisterComparison({"SaveSettings first save vs one QSaveFile", "BM_SaveSettingsFirst/ours",
                        "BM_SaveSettingsFirst/baseline", 0, 0, 1e3, "ms"});
[[maybe_unused]] const int registeredUnchanged =
    RegisterComparison({"SaveSettings unchanged vs one QSaveFile", "BM_SaveSettingsUnchanged/ours",
                        "BM_SaveSettingsUnchanged/baseline", 0, 0, 1e3, "ms"});

} // namespace
