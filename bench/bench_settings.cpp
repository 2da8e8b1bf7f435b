// Saving the settings: SaveSettings on a first save (no file yet) and on a save that changes
// nothing, each against one QSaveFile write of the same bytes the first save produces.
#include "BenchSupport.h"

#include "platform/ProgramPaths.h"
#include "uHoralog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <benchmark/benchmark.h>

using namespace horalog;

namespace {

void RemoveSettingsFile() {
    if (QFile::exists(SettingsFilePath()) && !QFile::remove(SettingsFilePath()))
        BenchFailure("cannot remove the settings file");
}

QByteArray SavedBytes() {
    QFile file(SettingsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        BenchFailure("SaveSettings wrote no settings file");
    return file.readAll();
}

void BM_SaveSettingsFirst(benchmark::State &state) {
    THoralog &window = MainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        RemoveSettingsFile();
        state.ResumeTiming();
        window.SaveSettings();
    }
    state.counters["bytes"] = static_cast<double>(SavedBytes().size());
}

void BM_SaveSettingsUnchanged(benchmark::State &state) {
    THoralog &window = MainWindow();
    window.SaveSettings();
    const QByteArray before = SavedBytes();
    const QDateTime modified = QFileInfo(SettingsFilePath()).lastModified();
    for (auto _ : state)
        window.SaveSettings();
    if (SavedBytes() != before || QFileInfo(SettingsFilePath()).lastModified() != modified)
        state.SkipWithError("an unchanged save rewrote the file");
}

void BM_QSaveFileWrite(benchmark::State &state) {
    THoralog &window = MainWindow();
    RemoveSettingsFile();
    window.SaveSettings();
    const QByteArray bytes = SavedBytes();
    const QString path = QFileInfo(SettingsFilePath()).dir().filePath(QStringLiteral("baseline.INI"));
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            BenchFailure("QSaveFile could not write");
    }
    QFile::remove(path);
}

// A first save takes hundreds of milliseconds: a few iterations tell enough.
BENCHMARK(BM_SaveSettingsFirst)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveSettingsUnchanged)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_QSaveFileWrite)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

[[maybe_unused]] const int registeredFirst = RegisterComparison(
    {"SaveSettings first save vs one QSaveFile", "BM_SaveSettingsFirst", "BM_QSaveFileWrite", 0, 0, 1e3, "ms"});
[[maybe_unused]] const int registeredUnchanged = RegisterComparison(
    {"SaveSettings unchanged vs one QSaveFile", "BM_SaveSettingsUnchanged", "BM_QSaveFileWrite", 0, 0, 1e3, "ms"});

} // namespace
