// SPDX-License-Identifier: Apache-2.0
// One run of horalog-cli, from the arguments to the exit status: the plan (CliPlan.cpp), the
// lines to stamp opened (CliOpen.cpp), the stream (CliStream.cpp) and the report (CliReport.cpp).
#include "cli/CliRun.h"

#include "cli/CliOpen.h"
#include "cli/CliReport.h"
#include "cli/CliStream.h"
#include "engine/program/Language.h"

#include <QFileInfo>

#include <unistd.h>

namespace horalog::cli {

int RunCli(const QStringList &arguments) {
    const ParsedArguments parsed = ParseArguments(arguments);
    if (!parsed.error.isEmpty()) {
        Tell(parsed.error);
        return kExitUsage;
    }
    const CliOptions &options = parsed.options;
    if (options.command == Command::Help)
        return Print(HelpText());
    if (options.command == Command::Version)
        return Print(VersionText());
    if (options.command == Command::Zones)
        return Print(ZoneRules::Names().join(u'\n') + u'\n');

    std::variant<PreparedRun, QString> prepared =
        PrepareRun(options, options.settingsFile ? QString() : DefaultSettingsFilePath(), Tell);
    if (const QString *fault = std::get_if<QString>(&prepared)) {
        Tell(*fault);
        return kExitUsage;
    }
    const QString path = std::get<PreparedRun>(prepared).settingsPath;
    const std::uint32_t seed = std::get<PreparedRun>(prepared).seed;
    StampRun &run = std::get<PreparedRun>(prepared).run;
    if (options.explain)
        return PrintExplanation(run, path);

    InputCloser closer{-1};
    QString inputName;
    if (const QString fault = OpenRunLines(run, closer, inputName); !fault.isEmpty()) {
        Tell(fault);
        return kExitUsage;
    }

    if (options.verbose) {
        Tell(QFileInfo::exists(path)
                 ? translate("horalog-cli", "settings from %1").arg(path)
                 : translate("horalog-cli", "no settings file at %1: the designed settings").arg(path));
        Tell(translate("horalog-cli", "seed %1 (make the same lines again with --seed %1)").arg(seed));
    }

    // A CSV record's quoted fields may hold line feeds (JSON writes its own as \n).
    LineWriter out(STDOUT_FILENO, kLineWriterBuffer,
                   run.output == OutputKind::Csv ? RecordEnds::CsvRecords : RecordEnds::LineFeed);
    FdReader in(closer.fd, &out);
    TDateTime stamp = run.start;
    const StreamedRun streamed = StreamRun(run, seed, in, out, stamp);
    return ReportRun(options, run, streamed, stamp, out, in, inputName);
}

} // namespace horalog::cli
