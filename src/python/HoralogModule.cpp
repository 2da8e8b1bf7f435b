// SPDX-License-Identifier: Apache-2.0
// The Python module horalog: horalog-cli's runs from Python. The keyword options are
// horalog-cli's own, handed to its option parser and planned by its code (PrepareRun), so a
// value it refuses raises ValueError with its message, and the lines are its lines.
// Python's headers first: Qt's keyword macros (slots) would clash with their names.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "cli/CliData.h"
#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "engine/data/StampInstant.h"
#include "engine/program/Errors.h"
#include "engine/io/ProgramPaths.h"
#include "engine/program/Version.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace py = pybind11;
using namespace horalog;
using namespace horalog::cli;

namespace {

// The options that a function takes in arguments of its own, or that have no meaning for it.
enum Use : unsigned { kLines = 1, kStamps = 2, kStampLines = 4 };
struct Refused {
    const char *name;
    unsigned in; // the functions that refuse it
    const char *why;
};
constexpr Refused kRefused[] = {
    {"count", kLines | kStamps | kStampLines, "the number of stamps is the argument n"},
    {"stamp", kLines | kStamps | kStampLines, "horalog.stamp_lines stamps lines"},
    {"help", kLines | kStamps | kStampLines, "help(horalog) tells the options"},
    {"version", kLines | kStamps | kStampLines, "horalog.__version__ is the version"},
    {"verbose", kLines | kStamps | kStampLines, "the seed is an argument, and the last stamp the last one made"},
    {"output", kStamps, "the stamps are instants; horalog.lines makes records"},
    {"columns", kStamps, "the stamps are instants; horalog.lines makes records"},
};

// An option's value as the command line gives it: True alone (a switch), a date or a
// date-time as ISO text, anything else as str() writes it.
QString ValueText(const py::handle &value) {
    if (py::hasattr(value, "isoformat"))
        return QString::fromStdString(value.attr("isoformat")().cast<std::string>());
    return QString::fromStdString(py::str(value).cast<std::string>());
}

// horalog-cli's arguments for a call: n as --count (none for stamp_lines), the seed and the
// settings file, then each keyword as --name (underscores as dashes); a value of None or
// False leaves the option out, a list or tuple repeats it (closed=[...]).
QStringList Arguments(const py::object &n, const py::object &seed, const py::object &settings,
                      const py::kwargs &options, Use use) {
    QStringList arguments;
    if (!n.is_none())
        arguments << QStringLiteral("--count") << ValueText(n);
    if (!seed.is_none())
        arguments << QStringLiteral("--seed") << ValueText(seed);
    if (!settings.is_none())
        arguments << QStringLiteral("--settings")
                  << QString::fromStdString(
                         py::str(py::module_::import("os").attr("fspath")(settings)).cast<std::string>());
    for (const auto &[key, value] : options) {
        const std::string name = py::str(key).cast<std::string>();
        for (const Refused &refused : kRefused)
            if ((refused.in & use) && name == refused.name)
                throw py::type_error("the option " + name + " is not taken here: " + refused.why);
        if (value.is_none() || (py::isinstance<py::bool_>(value) && !value.cast<bool>()))
            continue;
        const QString option = QStringLiteral("--") + QString::fromStdString(name).replace(u'_', u'-');
        if (py::isinstance<py::bool_>(value)) {
            arguments << option;
        } else if (py::isinstance<py::list>(value) || py::isinstance<py::tuple>(value)) {
            for (const py::handle &item : value)
                arguments << option << ValueText(item);
        } else {
            arguments << option << ValueText(value);
        }
    }
    return arguments;
}

std::string Utf8(const QString &text) { return text.toStdString(); }

// The settings file of the program installed with this module (in the program's folder, found
// from the module's own through the install layout, or in a package build the user's), as
// horalog-cli reads it by default.
QString InstalledSettingsPath() {
    // __file__ is set once the module is imported, so it is asked for at the call.
    const QString module = QString::fromStdString(py::module_::import("horalog").attr("__file__").cast<std::string>());
    return SettingsFilePathOf(QFileInfo(module).dir().filePath(QStringLiteral(HORALOG_PROGRAM_FROM_MODULE)));
}

// The run the arguments ask for, planned as horalog-cli plans it; ValueError with its message
// when it refuses them. What horalog-cli would tell and go on without is a warning.
PreparedRun Prepare(const QStringList &arguments) {
    const ParsedArguments parsed = ParseArguments(arguments);
    if (!parsed.error.isEmpty())
        throw py::value_error(Utf8(parsed.error));
    QStringList told;
    std::variant<PreparedRun, QString> prepared =
        PrepareRun(parsed.options, InstalledSettingsPath(), [&told](QString message) { told << std::move(message); });
    for (const QString &message : told)
        PyErr_WarnEx(PyExc_RuntimeWarning, Utf8(message).c_str(), 1);
    if (const QString *fault = std::get_if<QString>(&prepared))
        throw py::value_error(Utf8(*fault));
    return std::get<PreparedRun>(std::move(prepared));
}

// A run's bytes gathered in memory.
class BytesOutput {
public:
    char *Reserve(qsizetype room) {
        if (bytes_.size() - used_ < room)
            bytes_.resize(std::max(2 * bytes_.size(), used_ + room));
        return bytes_.data() + used_;
    }
    bool Commit(char *end) {
        used_ = end - bytes_.constData();
        return true;
    }
    bool Copy(const char *data, qsizetype size) {
        std::memcpy(Reserve(size), data, static_cast<std::size_t>(size));
        used_ += size;
        return true;
    }
    QByteArrayView Bytes() const { return QByteArrayView(bytes_.constData(), used_); }

private:
    QByteArray bytes_;
    qsizetype used_ = 0;
};

// A run that stopped short of what it was asked for raises, as horalog-cli ends with a message.
void RaiseFault(const ScheduledRunResult &made) {
    if (!made.fault.isEmpty())
        throw py::value_error(Utf8(made.fault));
}

// A line's bytes as str, bytes that are not UTF-8 as surrogate escapes (as os.fsdecode does).
py::str DecodedLine(QByteArrayView line) {
    PyObject *text = PyUnicode_DecodeUTF8(line.data(), line.size(), "surrogateescape");
    if (!text)
        throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

// The lines of the bytes, each without its line feed (and a carriage return before it, with crlf).
py::list SplitLines(QByteArrayView bytes, bool crlf, bool asBytes) {
    py::list lines;
    while (!bytes.isEmpty()) {
        qsizetype end = bytes.indexOf('\n');
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.first(end);
        if (crlf && line.endsWith('\r'))
            line.chop(1);
        if (asBytes)
            lines.append(py::bytes(line.data(), static_cast<std::size_t>(line.size())));
        else
            lines.append(DecodedLine(line));
        bytes = bytes.sliced(next);
    }
    return lines;
}

// Runs prepared with the GIL released, writing to out; raises what the run raises.
template <class In>
RecordsResult Run(const PreparedRun &prepared, In &in, BytesOutput &out) {
    RecordsResult result;
    QString stopped;
    {
        py::gil_scoped_release release;
        TDateTime stamp = 0;
        try {
            result = WriteRun(prepared.run, prepared.seed, in, out, stamp);
        } catch (const Error &e) {
            stopped = WithFullStop(e.message());
        }
    }
    if (!stopped.isEmpty())
        throw py::value_error(Utf8(stopped));
    RaiseFault(result.made);
    return result;
}

py::list LinesOfRun(const py::object &n, const py::object &seed, const py::object &settings,
                    const py::kwargs &options) {
    const PreparedRun prepared = Prepare(Arguments(n, seed, settings, options, kLines));
    BytesOutput out;
    BytesReader none(QByteArrayView{});
    Run(prepared, none, out);
    return SplitLines(out.Bytes(), prepared.run.output == OutputKind::Csv || prepared.run.crlf, false);
}

py::list StampedLines(const py::iterable &items, const py::object &seed, const py::object &settings,
                      const py::kwargs &options) {
    // Each item is one line: bytes as they stand, a str as UTF-8.
    QByteArray input;
    bool allBytes = true;
    bool anyBytes = false;
    for (const py::handle &item : items) {
        const bool isBytes = py::isinstance<py::bytes>(item);
        if (!isBytes && !py::isinstance<py::str>(item))
            throw py::type_error("stamp_lines takes lines as str or bytes");
        allBytes = allBytes && isBytes;
        anyBytes = anyBytes || isBytes;
        const std::string line =
            isBytes
                ? item.cast<std::string>()
                : py::reinterpret_steal<py::bytes>(PyUnicode_AsEncodedString(item.ptr(), "utf-8", "surrogateescape"))
                      .cast<std::string>();
        if (line.find_first_of("\r\n") != std::string::npos)
            throw py::value_error("a line to stamp holds a line break; give each line as an item of its own");
        input.append(line.data(), static_cast<qsizetype>(line.size()));
        input.append('\n');
    }
    if (anyBytes && !allBytes)
        throw py::type_error("stamp_lines takes lines that are all str or all bytes");
    QStringList arguments = Arguments(py::none(), seed, settings, options, kStampLines);
    arguments << QStringLiteral("--stamp") << QStringLiteral("-");
    PreparedRun prepared = Prepare(arguments);
    if (prepared.run.schedule && prepared.run.schedule->spread)
        prepared.run.count = static_cast<std::uint64_t>(input.count('\n'));
    BytesOutput out;
    BytesReader in(input);
    Run(prepared, in, out);
    py::list lines = SplitLines(out.Bytes(), prepared.run.output == OutputKind::Csv, allBytes && anyBytes);
    // The CSV header is a line of the output, not of the input.
    return lines;
}

// Values of T in one allocation made for a run, filled in place and handed to NumPy whole:
// new T[] leaves them unset, so no pass writes zeros over memory that the run fills anyway.
template <class T>
struct Filled {
    std::unique_ptr<T[]> values;
    std::size_t size = 0;
    explicit Filled(std::size_t room) : values(room > 0 ? new T[room] : nullptr) {}
};

// The stamps of a run with their streams, made without a Python object for each: instants in
// milliseconds, and stream numbers when asked for.
struct Instants {
    Filled<std::int64_t> ms;
    Filled<std::uint32_t> streams;
};

// The loop that fills made: at most room stamps of next, each straight as its instant.
template <bool withStreams, class Next>
std::uint64_t FillInstants(Instants &made, std::uint64_t room, Next &next, std::uint64_t count,
                           const std::uint32_t &stream, const ZoneReading *zone, TDateTime start) {
    std::int64_t *const ms = made.ms.values.get() + made.ms.size;
    std::uint32_t *const streams = withStreams ? made.streams.values.get() + made.streams.size : nullptr;
    const std::uint64_t limit = std::min(count, room - made.ms.size);
    std::uint64_t n = 0;
    for (TDateTime stamp = start; n < limit && next(stamp); ++n) {
        ms[n] = InstantMilliseconds(stamp, zone);
        if constexpr (withStreams)
            streams[n] = stream;
    }
    made.ms.size += n;
    if constexpr (withStreams)
        made.streams.size += n;
    return n;
}

Instants MakeInstants(const PreparedRun &prepared, bool withStreams) {
    const StampRun &run = prepared.run;
    // Every stream of the run makes run.count stamps at most.
    const std::uint64_t expected = run.count * std::max<std::uint64_t>(1, run.streams > 0 ? run.only.Size() : 1);
    Instants made{Filled<std::int64_t>(expected), Filled<std::uint32_t>(withStreams ? expected : 0)};
    QString stopped;
    ScheduledRunResult result;
    {
        py::gil_scoped_release release;
        std::uint32_t stream = 0;
        // In a zone each stamp's instant, else its clock reading counted as UTC.
        ZoneReading reading;
        const ZoneReading *zone = run.zone ? &reading : nullptr;
        try {
            result = RunSource(run, prepared.seed, run.start, stream, reading, [&](auto &next, std::uint64_t count) {
                return withStreams ? FillInstants<true>(made, expected, next, count, stream, zone, run.start)
                                   : FillInstants<false>(made, expected, next, count, stream, zone, run.start);
            });
        } catch (const Error &e) {
            stopped = WithFullStop(e.message());
        }
    }
    if (!stopped.isEmpty())
        throw py::value_error(Utf8(stopped));
    RaiseFault(result);
    return made;
}

// The values as a NumPy array of dtype, which owns them from then on.
template <class T>
py::array ArrayOf(Filled<T> &&values, const py::dtype &dtype = py::dtype::of<T>()) {
    T *const data = values.values.release();
    py::capsule owner(data, [](void *p) { delete[] static_cast<T *>(p); });
    return py::array(dtype, {static_cast<py::ssize_t>(values.size)}, {static_cast<py::ssize_t>(sizeof(T))}, data,
                     owner);
}

py::array InstantArray(Filled<std::int64_t> &&ms) { return ArrayOf(std::move(ms), py::dtype("datetime64[ms]")); }

// The zone's name as Python's zoneinfo knows it: the database's name, and for "local" the
// machine's zone's.
QString ZoneNameForPython(const ZoneRules &zone) { return QString::fromUtf8(zone.Zone().id()); }

py::array StampsOfRun(const py::object &n, const py::object &seed, const py::object &settings,
                      const py::kwargs &options) {
    return InstantArray(MakeInstants(Prepare(Arguments(n, seed, settings, options, kStamps)), false).ms);
}

// The last instant that datetime64 in nanoseconds holds, 2262-04-11T23:47:16.854, in
// milliseconds from 1970 (a run starts in 1900 at the earliest, far after their first).
constexpr std::int64_t kNanosecondsLastMs = 9'223'372'036'854;

// A pandas before 2.0 turns every datetime64 into nanoseconds, and stops with its own
// OutOfBoundsDatetime at an instant after their last. When an instant of ms lies there and
// this pandas would do so, the ValueError says which and what holds it.
void RefuseWhatPandasCannotHold(const py::module_ &pandas, const Filled<std::int64_t> &ms, bool utc) {
    const std::int64_t *const first = ms.values.get();
    const std::int64_t *const end = first + ms.size;
    const std::int64_t *const late =
        std::find_if(first, end, [](std::int64_t value) { return value > kNanosecondsLastMs; });
    if (late == end)
        return;
    const py::module_ numpy = py::module_::import("numpy");
    const py::object kept = pandas.attr("Series")(numpy.attr("zeros")(1, "datetime64[ms]")).attr("dtype");
    if (kept.equal(numpy.attr("dtype")("datetime64[ms]")))
        return; // a pandas that keeps milliseconds
    const std::string shown = py::str(numpy.attr("datetime64")(*late, "ms"));
    const std::string version = py::str(pandas.attr("__version__"));
    throw py::value_error("horalog.frame: the stamp " + shown + (utc ? " (UTC)" : "") + " of row " +
                          std::to_string(late - first + 1) +
                          " is after 2262-04-11T23:47:16.854, the last instant that pandas " + version +
                          " can hold (it keeps datetime64 in nanoseconds only); horalog.stamps() gives the stamps "
                          "as datetime64[ms], which holds them, and pandas 2 keeps milliseconds in a DataFrame");
}

py::object FrameOfRun(const py::object &n, const py::object &seed, const py::object &settings,
                      const py::kwargs &options) {
    py::module_ pandas;
    try {
        pandas = py::module_::import("pandas");
    } catch (const py::error_already_set &) {
        throw py::import_error("horalog.frame needs pandas (Debian's python3-pandas); horalog.stamps gives the "
                               "stamps as a NumPy array without it");
    }
    const PreparedRun prepared = Prepare(Arguments(n, seed, settings, options, kStamps));
    Instants made = MakeInstants(prepared, true);
    RefuseWhatPandasCannotHold(pandas, made.ms, static_cast<bool>(prepared.run.zone));
    Filled<std::int64_t> seq(made.ms.size);
    for (std::size_t i = 0; i < made.ms.size; ++i)
        seq.values[i] = static_cast<std::int64_t>(i + 1);
    seq.size = made.ms.size;
    py::dict columns;
    columns["seq"] = ArrayOf(std::move(seq));
    columns["stream"] = ArrayOf(std::move(made.streams));
    py::object stamps = InstantArray(std::move(made.ms));
    // In a zone the instants are shown in it (or in UTC with utc=True), as a tz-aware column.
    // The zone is zoneinfo's, which reads the system's tz database as the run does and follows
    // its rules past 2037, where the tables that pandas takes a zone's name from stop.
    if (prepared.run.zone) {
        const QString name = prepared.run.utc ? QStringLiteral("UTC") : ZoneNameForPython(*prepared.run.zone);
        const py::object zone = py::module_::import("zoneinfo").attr("ZoneInfo")(Utf8(name));
        stamps =
            pandas.attr("Series")(stamps).attr("dt").attr("tz_localize")("UTC").attr("dt").attr("tz_convert")(zone);
    }
    columns["stamp"] = stamps;
    return pandas.attr("DataFrame")(columns);
}

constexpr const char *kModuleDoc = R"(Random date-time stamps in increasing order, as Horalog makes them.

The functions run horalog-cli's generator in this process: the same settings file (the one
beside the installed program, or settings=PATH), the same options and, given a seed, the same
stamps. Options are horalog-cli's long options as keywords, dashes written as underscores:

    min=30, max=120             the shortest and longest gap, in minutes
    window="22-4", no_window=True
    start="2050-01-01"          or a datetime.date / datetime.datetime
    days="mon-fri", hours="09:00-12:00,13:00-17:30", closed=["2050-12-25", "@holidays.ics"],
    until="2050-07-01", spread=True
    zone="Europe/Berlin", utc=True
    gaps="exponential:45", busy="mon-fri 09:00-12:00 x3; sat,sun x0.5"
    iso=True, strftime="%Y-%m-%d %H:%M:%S", date_pattern=..., time_pattern=..., after=" GET /"
    streams=1000, only="0..499"
    output="csv" or "jsonl", columns="seq,stamp,epoch_ms"   (horalog.lines)

True gives a switch, None or False leaves an option out, a list repeats it. A value that
horalog-cli refuses raises ValueError with its message. Without a seed the clock seeds the run,
as horalog-cli does. Without a zone the stamps carry none: an instant (epoch_ms, datetime64)
counts the clock reading as UTC. With zone="Europe/Berlin" (or [Settings] TimeZone) they are
instants: stamps() gives them in UTC, frame() in the zone, epoch_ms counts the instant.

    >>> import horalog
    >>> horalog.lines(3, seed=7, iso=True, no_window=True, min=1, max=30, start="2024-03-01")
    ['2024-03-01T00:07:22', '2024-03-01T00:32:41', '2024-03-01T00:40:59']
)";

} // namespace

PYBIND11_MODULE(horalog, m) {
    // Each docstring starts with its signature as a Python reader writes it.
    py::options options;
    options.disable_function_signatures();
    m.doc() = kModuleDoc;
    m.attr("__version__") = kVersion;
    m.def("lines", &LinesOfRun, py::arg("n"), py::kw_only(), py::arg("seed") = py::none(),
          py::arg("settings") = py::none(),
          R"(lines(n, *, seed=None, settings=None, **options) -> list[str]

The n stamps horalog-cli prints with the same settings, options and seed, one str a line,
without the line endings. With streams=N, n stamps for each stream, each line after its
stream's number; with output="csv" the CSV header and records, with output="jsonl" one JSON
object a line.

    >>> horalog.lines(2, seed=3, iso=True, streams=2, only="1")
)");
    m.def("stamps", &StampsOfRun, py::arg("n"), py::kw_only(), py::arg("seed") = py::none(),
          py::arg("settings") = py::none(),
          R"(stamps(n, *, seed=None, settings=None, **options) -> numpy.ndarray

The stamps of horalog.lines(n, ...) as a NumPy array of datetime64[ms], made in C++ without a
Python object for each. With streams=N, the n stamps of every stream merged in time order.
With a zone (zone="Europe/Berlin") the UTC instants; without one the clock readings, counted
as UTC. Fewer than asked when a schedule's end (until=...) comes first.

    >>> horalog.stamps(1_000_000, seed=1, no_window=True).dtype
    dtype('<M8[ms]')
)");
    m.def("frame", &FrameOfRun, py::arg("n"), py::kw_only(), py::arg("seed") = py::none(),
          py::arg("settings") = py::none(),
          R"(frame(n, *, seed=None, settings=None, **options) -> pandas.DataFrame

The stamps of horalog.stamps(n, ...) as a DataFrame of the columns seq (1, 2, ... in time
order), stream (0 without streams) and stamp (datetime64; with a zone tz-aware, in the zone,
or in UTC with utc=True). Needs pandas.

    >>> horalog.frame(100, seed=1, streams=500).groupby("stream").stamp.min()
)");
    m.def("stamp_lines", &StampedLines, py::arg("lines"), py::kw_only(), py::arg("seed") = py::none(),
          py::arg("settings") = py::none(),
          R"(stamp_lines(lines, *, seed=None, settings=None, **options) -> list

Stamps each line of an iterable of str (or of bytes, given back as bytes) as horalog-cli
--stamp does: the stamp, the separator (one blank, or separator=...) and the line, one item a
line. An item may not hold a line break. With output="csv" or "jsonl" the records instead (the
CSV header first), the line in the column line.

    >>> horalog.stamp_lines(["GET /health 200", "GET /login 302"], seed=9, iso=True)
)");
}
