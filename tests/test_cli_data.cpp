// SPDX-License-Identifier: Apache-2.0
// horalog-cli's stamps as data, the real program run as a child process: CSV and JSON Lines
// records of a run and of stamped lines, and many streams merged, a range of them being
// exactly its rows of the whole run.
#include "EngineSeams.h"
#include "ProcessRun.h"
#include "ScratchFiles.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Checks what horalog-cli writes to standard output and standard error, and its exit code, by
// starting the built program with a given argument list and comparing bytes. Arguments pass
// through one runner that fixes the locale and the time limit, and a wrapper adds the check for
// exit code 0. Expected values are either literals or are rebuilt from a second run of the same
// options in text form, so two output formats are held against each other. For many streams the
// CSV is parsed into rows that sort by instant and stream, which lets partial runs be filtered,
// merged and compared with the whole run. Equal settings and an equal seed have to give equal
// stamps, or these comparisons could not hold.
const QString kProgram = QStringLiteral(HORALOG_CLI_PATH);

// The C locale keeps the messages in the English that the tests compare byte for byte. The limit
// of two minutes is passed to RunProcess with each run.
ProcessRun RunCli(const QStringList &arguments) {
    return RunProcess(kProgram, arguments, CLocaleEnvironment(), std::chrono::minutes(2));
}

// The designed settings.
QString Designed() { return EmptySettingsFile(); }

// The README's fixture: every input the lines depend on is an option.
QStringList Fixture() {
    // Keep -n and its value as the last two entries: StampedLinesAsRecords cuts exactly two
    // entries off the end to get a run without a count. Other tests append their options after
    // these.
    return {QStringLiteral("--settings"), Designed(),
            QStringLiteral("--seed"),     QStringLiteral("7"),
            QStringLiteral("--iso"),      QStringLiteral("--no-window"),
            QStringLiteral("--min"),      QStringLiteral("1"),
            QStringLiteral("--max"),      QStringLiteral("30"),
            QStringLiteral("--start"),    QStringLiteral("2024-03-01"),
            QStringLiteral("-n"),         QStringLiteral("5")};
}

// The check is an EXPECT, so a failing run is still returned and the caller goes on to compare its
// output. The program's standard error is printed with the failure, which usually tells why.
ProcessRun Succeeded(const QStringList &arguments) {
    ProcessRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return run;
}

// The text lines stay as they were: --output text is the default, byte for byte.
TEST(CliData, TextIsTheLinesAsBefore) {
    // The seed, start and gap limits fix these five stamps. Their gaps are 25:19, 8:18, 21:09 and
    // 2:51 minutes, all within the 1 to 30 that --min and --max give.
    const QByteArray lines = Succeeded(Fixture()).out;
    EXPECT_EQ(lines, "2024-03-01T00:07:22\n2024-03-01T00:32:41\n2024-03-01T00:40:59\n2024-03-01T01:02:08\n"
                     "2024-03-01T01:04:59\n");
    EXPECT_EQ(Succeeded(Fixture() + QStringList{QStringLiteral("--output"), QStringLiteral("text")}).out, lines);
}

// The same run as CSV: a header, and each stamp with its instant (2024-03-01T00:07:22 is
// 1,709,251,642 s after 1970-01-01 in UTC).
TEST(CliData, CsvRecordsOfTheRun) {
    // The epoch_ms values are whole seconds times 1000. From the first stamp to the second the
    // clock moves 25 min 19 s, which is 1519 s, and 1709251642000 + 1519000 is 1709253161000.
    EXPECT_EQ(Succeeded(Fixture() + QStringList{QStringLiteral("--output"), QStringLiteral("csv")}).out,
              "seq,stamp,epoch_ms\r\n"
              "1,2024-03-01T00:07:22,1709251642000\r\n"
              "2,2024-03-01T00:32:41,1709253161000\r\n"
              "3,2024-03-01T00:40:59,1709253659000\r\n"
              "4,2024-03-01T01:02:08,1709254928000\r\n"
              "5,2024-03-01T01:04:59,1709255099000\r\n");
}

// Runs of the default columns as long as their seq carries into a fourth digit, each record
// the run's text line with its number and its instant: without a zone the clock reading
// counted as UTC, across 1970 (a negative epoch_ms, then below 10^8 and 10^10) and across
// 2286-11-20T17:46:40 (epoch_ms of 14 digits); in a zone the reading less the offset its
// line shows, across Berlin's change of March 2050 and at Kathmandu's +05:45.
TEST(CliData, CsvRecordsAreTheLinesNumberedWithTheirInstants) {
    // Gaps of at least one minute make 1100 stamps span more than 18 hours. That surely carries
    // the first run over midnight of 1970, 12 hours after its start, and the second and third over
    // their change of digits, 9 h 46 min 40 s after theirs. The Berlin run needs about a week to
    // reach its clock change, which the count of offsets below confirms.
    const std::pair<const char *, const char *> runs[] = {{"1969-12-31T12:00:00", nullptr},
                                                          {"1970-04-26T08:00:00", nullptr},
                                                          {"2286-11-20T08:00:00", nullptr},
                                                          {"2050-03-20", "Europe/Berlin"},
                                                          {"2050-03-20", "Asia/Kathmandu"}};
    for (const auto &[start, zone] : runs) {
        QStringList run = {QStringLiteral("--settings"), Designed(),
                           QStringLiteral("--seed"),     QStringLiteral("3"),
                           QStringLiteral("--iso"),      QStringLiteral("--no-window"),
                           QStringLiteral("--min"),      QStringLiteral("1"),
                           QStringLiteral("--max"),      QStringLiteral("30"),
                           QStringLiteral("--start"),    QString::fromLatin1(start),
                           QStringLiteral("-n"),         QStringLiteral("1100")};
        // A null zone leaves --zone out altogether, so those lines carry no offset.
        if (zone)
            run << QStringLiteral("--zone") << QString::fromLatin1(zone);
        const QList<QByteArray> lines = Succeeded(run).out.split('\n');
        // 1100 lines that each end in a newline split into 1101 pieces, the last one empty. The
        // loop below stops one short of the end for that reason.
        ASSERT_EQ(lines.size(), 1101) << start;
        QByteArray expected = "seq,stamp,epoch_ms\r\n";
        QSet<int> offsets;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            // Qt would read a stamp without an offset as local time of the machine, so 'Z' is
            // added to have it counted as UTC. A zoned line already ends in its own offset and is
            // parsed as it stands.
            const QDateTime instant =
                QDateTime::fromString(QString::fromLatin1(zone ? lines[i] : lines[i] + 'Z'), Qt::ISODate);
            ASSERT_TRUE(instant.isValid()) << lines[i].toStdString();
            offsets.insert(instant.offsetFromUtc());
            // The expected CSV is built from the text run and Qt's own date arithmetic,
            // independent of the program's epoch_ms. The record number is i + 1, so seq goes from
            // 1 to 1100 and gains its fourth digit at 1000.
            expected += QByteArray::number(i + 1) + ',' + lines[i] + ',' +
                        QByteArray::number(instant.toMSecsSinceEpoch()) + "\r\n";
        }
        // Offsets are in seconds. Berlin must show two, 3600 and 7200, which proves that the run
        // really crossed the change. The runs without a zone show only 0, and Kathmandu only 20700
        // (5 h 45 min).
        EXPECT_EQ(offsets.size(), zone && QByteArrayView(zone) == "Europe/Berlin" ? 2 : 1) << start;
        EXPECT_EQ(Succeeded(run + QStringList{QStringLiteral("--output"), QStringLiteral("csv")}).out, expected)
            << start;
    }
}

// JSON Lines in the order --columns gives; a stamp whose text needs escaping is escaped, and
// one the CSV must quote is quoted.
TEST(CliData, PickedColumnsAndFormattedStamps) {
    // This second -n comes after the 5 of the fixture and takes its place: two records are
    // expected. The columns are in an order other than the default, so a program that ignored the
    // order would fail.
    const QStringList columns = {QStringLiteral("--columns"), QStringLiteral("epoch_ms,stamp,seq"),
                                 QStringLiteral("-n"), QStringLiteral("2")};
    EXPECT_EQ(Succeeded(Fixture() + columns + QStringList{QStringLiteral("--output"), QStringLiteral("jsonl")}).out,
              "{\"epoch_ms\":1709251642000,\"stamp\":\"2024-03-01T00:07:22\",\"seq\":1}\n"
              "{\"epoch_ms\":1709253161000,\"stamp\":\"2024-03-01T00:32:41\",\"seq\":2}\n");
    // The text holds both a comma and double quotes. CSV then has to put the whole field in quotes
    // and double the inner ones, while JSON puts a backslash before each quote and leaves the
    // comma alone.
    const QStringList quoted = {QStringLiteral("--after"), QStringLiteral(" \"GET\", 200")};
    EXPECT_EQ(
        Succeeded(Fixture() + columns + quoted + QStringList{QStringLiteral("--output"), QStringLiteral("csv")}).out,
        "epoch_ms,stamp,seq\r\n"
        "1709251642000,\"2024-03-01T00:07:22 \"\"GET\"\", 200\",1\r\n"
        "1709253161000,\"2024-03-01T00:32:41 \"\"GET\"\", 200\",2\r\n");
    // With --crlf the JSON Lines records end in CR LF instead of LF. For CSV the same option is
    // refused, as the case CrlfOfCsv shows.
    EXPECT_EQ(Succeeded(Fixture() + columns + quoted +
                        QStringList{QStringLiteral("--output"), QStringLiteral("jsonl"), QStringLiteral("--crlf")})
                  .out,
              "{\"epoch_ms\":1709251642000,\"stamp\":\"2024-03-01T00:07:22 \\\"GET\\\", 200\",\"seq\":1}\r\n"
              "{\"epoch_ms\":1709253161000,\"stamp\":\"2024-03-01T00:32:41 \\\"GET\\\", 200\",\"seq\":2}\r\n");
}

// Hostile lines stamped into records: CSV carries each line's bytes as they stand (without
// its ending), JSON replaces what is not UTF-8 and says so; the stamps are those of the text run.
TEST(CliData, StampedLinesAsRecords) {
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("log.txt"));
    // One line of 1 MiB (1048576 bytes), to show that long lines are neither cut nor split.
    const QByteArray big(1 << 20, 'x');
    // Five lines: one that CSV must quote, one with a NUL and a byte that is not UTF-8, an empty
    // one, the long one, and a last one without an ending. The length 11 is needed because a
    // QByteArray made from a plain literal would stop at the NUL; it counts the NUL, the 0xff and
    // the CR LF.
    PutFile(input, QByteArray("say \"hi\", all\n") + QByteArray("nul\0and \xff\r\n", 11) + "\n" + big + "\nlast");
    QStringList run = Fixture();
    run.erase(run.end() - 2, run.end()); // no count
    run << QStringLiteral("--stamp") << input;
    // The last line, as it has no ending, is written without one.
    const QList<QByteArray> stamps = Succeeded(run).out.split('\n');
    // Four line endings give five pieces, one for each input line. An ending after the last line
    // would make a sixth, empty piece.
    ASSERT_EQ(stamps.size(), 5);
    // An ISO stamp without an offset, such as 2024-03-01T00:07:22, has 19 characters; what follows
    // it is the stamped line.
    const auto stampOf = [&](int i) { return stamps[i].left(19); };

    const ProcessRun csv = Succeeded(run + QStringList{QStringLiteral("--output"), QStringLiteral("csv"),
                                                       QStringLiteral("--columns"), QStringLiteral("stamp,line")});
    // The CR LF after the 0xff is the record's ending, not the one from the input, which was
    // dropped. The length 12 is the leading comma plus 11 bytes. The empty line gives an empty
    // field, and the last line gets a record ending although it had none in the input.
    EXPECT_EQ(csv.out, "stamp,line\r\n" + stampOf(0) + ",\"say \"\"hi\"\", all\"\r\n" + stampOf(1) +
                           QByteArray(",nul\0and \xff\r\n", 12) + stampOf(2) + ",\r\n" + stampOf(3) + "," + big +
                           "\r\n" + stampOf(4) + ",last\r\n");
    // CSV passes the 0xff through unchanged, so there is nothing to warn about.
    EXPECT_EQ(csv.err, QByteArray());

    const ProcessRun json = Succeeded(run + QStringList{QStringLiteral("--output"), QStringLiteral("jsonl")});
    const QList<QByteArray> records = json.out.split('\n');
    // Five records, and the empty piece after the last newline.
    ASSERT_EQ(records.size(), 6);
    EXPECT_EQ(records[1],
              "{\"seq\":2,\"stamp\":\"" + stampOf(1) + "\",\"epoch_ms\":" +
                  QJsonDocument::fromJson(records[1]).object()[QStringLiteral("epoch_ms")].toVariant().toByteArray() +
                  ",\"line\":\"nul\\u0000and \xef\xbf\xbd\"}");
    // Each record must parse as JSON by itself, the one with the NUL and the replaced byte
    // included.
    for (int i = 0; i < 5; ++i) {
        QJsonParseError error{};
        const QJsonObject object = QJsonDocument::fromJson(records[i], &error).object();
        EXPECT_EQ(error.error, QJsonParseError::NoError) << i;
        EXPECT_EQ(object[QStringLiteral("seq")].toInt(), i + 1);
    }
    EXPECT_EQ(QJsonDocument::fromJson(records[3]).object()[QStringLiteral("line")].toString().size(), big.size());
    // The number in the message counts lines, not bad sequences. Only the second input line holds
    // one, hence 1.
    EXPECT_EQ(json.err, "horalog-cli: 1 of the lines held bytes that are not UTF-8, which JSON cannot carry: each "
                        "such sequence is U+FFFD in their line\n");
}

// One wrong command line and its answer. The name becomes part of the test's name, so it must be
// unique and made of letters and digits. The message is given without the leading program name and
// the final newline, which the test adds.
struct UsageCase {
    const char *name;
    QStringList arguments;
    const char *message;
};

class DataUsageErrors : public ::testing::TestWithParam<UsageCase> {};

// A usage error means exit code 2, nothing at all on standard output, and exactly one message on
// standard error. Comparing the whole of standard error also catches a second message or a usage
// text printed after the first.
TEST_P(DataUsageErrors, OneLineAndNothingElse) {
    const ProcessRun run = RunCli(QStringList{QStringLiteral("--settings"), Designed()} + GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QByteArray());
    EXPECT_EQ(run.err, QByteArray("horalog-cli: ") + GetParam().message + '\n');
}

// Streams count from 0 and both ends of a range belong to it, so 5..10 fails with 10 streams
// because the last is 9. That message names the streams of the run, 0 to 9, while a range that is
// malformed or runs backwards is answered with the general limits, 0 to 9999999. A changed wording
// in the program has to be changed here too.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DataUsageErrors,
    ::testing::Values(
        UsageCase{"UnknownOutput",
                  {"--output", "xml"},
                  "--output: 'xml' is not an output; give text, csv or jsonl "
                  "(as in --output csv --iso -n 1000 > stamps.csv)"},
        UsageCase{"ColumnsOfText",
                  {"--columns", "seq"},
                  "--columns picks the columns of records; give --output csv or --output jsonl too"},
        UsageCase{"UnknownColumn",
                  {"--output", "csv", "--columns", "seq,time"},
                  "--columns: 'time' is not a column; give column names joined by commas, each once: seq, stream, "
                  "stamp, epoch_ms, line (as in --output csv --columns stamp,epoch_ms)"},
        UsageCase{"StreamColumnWithoutStreams",
                  {"--output", "csv", "--columns", "stream,stamp"},
                  "the column stream numbers the streams of --streams; give --streams too"},
        UsageCase{"LineColumnWithoutStamp",
                  {"--output", "jsonl", "--columns", "line"},
                  "the column line holds the lines that --stamp stamps; give --stamp too"},
        UsageCase{"SeparatorOfRecords",
                  {"--output", "csv", "--stamp", "-", "--separator", ";"},
                  "--separator goes between a stamp and its line in text; the records of --output csv put them in "
                  "columns of their own, so give one of the two"},
        UsageCase{"CrlfOfCsv",
                  {"--output", "csv", "--crlf"},
                  "CSV records end with CR LF already, so --crlf would change nothing; give one of the two"},
        UsageCase{"NoStreams",
                  {"--streams", "0"},
                  "--streams: 0 is out of range; give a number of streams from 1 to 10000000 (as in --streams 500 -n "
                  "1000 --output csv)"},
        UsageCase{"TooManyStreams",
                  {"--streams", "10000001"},
                  "--streams: 10000001 is out of range; give a number of streams from 1 to 10000000 (as in --streams "
                  "500 -n 1000 --output csv)"},
        UsageCase{"StreamsOfStampedLines",
                  {"--streams", "3", "--stamp", "-"},
                  "--stamp stamps the lines it reads with one sequence of stamps, and --streams makes sequences of "
                  "their own; give one of the two"},
        UsageCase{
            "OnlyWithoutStreams", {"--only", "3"}, "--only picks some of the streams of --streams; give --streams too"},
        UsageCase{"OnlyBeyondTheStreams",
                  {"--streams", "10", "--only", "5..10"},
                  "--only: stream 10 is not among the 10 streams; give streams from 0 to 9"},
        UsageCase{"OnlyBackwards",
                  {"--streams", "10", "--only", "5..4"},
                  "--only: 5..4 ends before it starts; give a stream K or a range A..B of the streams 0 to 9999999 "
                  "(as in --streams 1000 --only 0..499)"},
        UsageCase{"OnlyNotAStream",
                  {"--streams", "10", "--only", "x"},
                  "--only: 'x' is not a stream nor a range of streams; give a stream K or a range A..B of the streams "
                  "0 to 9999999 (as in --streams 1000 --only 0..499)"}),
    [](const ::testing::TestParamInfo<UsageCase> &info) { return std::string(info.param.name); });

// ---- Streams ----

// A row of a run of streams as CSV (stream,stamp,epoch_ms), keyed for a merge by time.
struct StreamRow {
    std::int64_t epochMs;
    int stream;
    // Kept with its trailing CR, so that Joined can give back the bytes as the program wrote them.
    QByteArray record;
    // Orders by instant first and by stream number on equal instants. The stream is compared as a
    // number, so 9 comes before 10. The record itself takes no part.
    friend bool operator<(const StreamRow &a, const StreamRow &b) {
        return std::tie(a.epochMs, a.stream) < std::tie(b.epochMs, b.stream);
    }
};

// Expects exactly the columns stream, stamp and epoch_ms in that order, since the fields are
// picked by position. A plain split at commas is enough here because ISO stamps hold none and so
// are not quoted.
std::vector<StreamRow> Rows(const QByteArray &csv) {
    std::vector<StreamRow> rows;
    QList<QByteArray> records = csv.split('\n');
    // Splitting at LF leaves the CR of each CR LF on its record, the header included. The piece
    // after the last LF must be empty, which shows that the output ended with a complete record.
    EXPECT_EQ(records.takeFirst(), "stream,stamp,epoch_ms\r");
    EXPECT_EQ(records.takeLast(), QByteArray());
    for (const QByteArray &record : records) {
        const QList<QByteArray> fields = record.chopped(1).split(',');
        // The order of these values follows the fields of StreamRow: fields[2] is epoch_ms and
        // fields[0] the stream.
        rows.push_back({fields[2].toLongLong(), fields[0].toInt(), record});
    }
    return rows;
}

// Puts back the LF that Rows split at, so the result is the CSV without its header. Comparing
// these bytes also covers the stamp text, which the ordering of rows ignores.
QByteArray Joined(const std::vector<StreamRow> &rows) {
    QByteArray all;
    for (const StreamRow &row : rows)
        all += row.record + '\n';
    return all;
}

// The options are what the runs of one case have in common; the tests add the choice of streams.
// The name serves as the suffix of the test's name, as in UsageCase.
struct StreamCase {
    const char *name;
    QStringList options;
};

class Streams : public ::testing::TestWithParam<StreamCase> {
protected:
    // Holds the seed, the columns and the options of the case the same from call to call, so that
    // two runs within a test differ only in the stream options passed in.
    QByteArray Run(const QStringList &streams) {
        return Succeeded(QStringList{QStringLiteral("--settings"), Designed(), QStringLiteral("--seed"),
                                     QStringLiteral("42"), QStringLiteral("--iso"), QStringLiteral("--output"),
                                     QStringLiteral("csv"), QStringLiteral("--columns"),
                                     QStringLiteral("stream,stamp,epoch_ms")} +
                         GetParam().options + streams)
            .out;
    }
};

// A stream's rows are the same whatever streams run beside it, and ranges of streams merged by
// time (ties by stream) are the whole run: each stream depends on the seed and its number alone.
TEST_P(Streams, RangesAreTheirRowsOfTheWholeRun) {
    const QByteArray whole = Run({QStringLiteral("--streams"), QStringLiteral("1000")});
    const std::vector<StreamRow> rows = Rows(whole);
    // With 1000 streams, more than 1000 rows means that some stream made more than one stamp, so
    // the merge has something to order.
    ASSERT_GT(rows.size(), 1000u);
    // The program itself must write the streams merged by time. For two rows with the same
    // epoch_ms, stream 3 has to come before stream 700.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));

    // The reference for the single stream: its rows picked out of the whole run, in the order they
    // had there.
    std::vector<StreamRow> seventeen;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(seventeen),
                 [](const StreamRow &row) { return row.stream == 17; });
    // Without this check an empty selection could match an empty run and the comparisons below
    // would prove nothing.
    ASSERT_FALSE(seventeen.empty());
    // The sizes are compared first, as two numbers are easier to read in a failure than two long
    // byte strings.
    EXPECT_EQ(
        Rows(Run({QStringLiteral("--streams"), QStringLiteral("1000"), QStringLiteral("--only"), QStringLiteral("17")}))
            .size(),
        seventeen.size());
    EXPECT_EQ(Joined(Rows(Run({QStringLiteral("--streams"), QStringLiteral("1000"), QStringLiteral("--only"),
                               QStringLiteral("17")}))),
              Joined(seventeen));
    // Stream 17 of 18 streams is stream 17 of 1000.
    EXPECT_EQ(Joined(Rows(Run({QStringLiteral("--streams"), QStringLiteral("18"), QStringLiteral("--only"),
                               QStringLiteral("17..17")}))),
              Joined(seventeen));

    // The two ranges meet without gap or overlap: 0 to 499 and 500 to 999 are the 1000 streams.
    // The second range must keep its own numbers and not count from 0 again, or neither the ties
    // nor the records would match.
    std::vector<StreamRow> halves = Rows(
        Run({QStringLiteral("--streams"), QStringLiteral("1000"), QStringLiteral("--only"), QStringLiteral("0..499")}));
    const std::vector<StreamRow> second = Rows(Run(
        {QStringLiteral("--streams"), QStringLiteral("1000"), QStringLiteral("--only"), QStringLiteral("500..999")}));
    // insert returns the position of the first row added, which is where the second half begins.
    // An iterator taken before the call could be invalid by now, as the vector may have moved its
    // storage.
    const auto middle = halves.insert(halves.end(), second.begin(), second.end());
    // inplace_merge requires both halves to be sorted by the same operator<. That holds when the
    // program writes a range in merged order too.
    std::inplace_merge(halves.begin(), middle, halves.end());
    EXPECT_EQ(Joined(halves), Joined(rows));
}

// The count -n is for each stream, so -n 8 with 1000 streams gives up to 8000 rows; a schedule
// with an end may give fewer. Each case runs the program six times. Options for the streams are
// left out here, since the test supplies them.
INSTANTIATE_TEST_SUITE_P(
    Settings, Streams,
    ::testing::Values(StreamCase{"Window", {"--window", "22-4", "--min", "30", "--max", "120", "-n", "20"}},
                      // Gaps of whole minutes tie often across streams.
                      StreamCase{"Ties", {"--no-window", "--min", "1", "--max", "2", "-n", "10"}},
                      StreamCase{"Schedule",
                                 {"--days", "mon-fri", "--hours", "09:00-12:00,13:00-17:00", "--start", "2050-01-03",
                                  "--until", "2050-01-10", "--min", "60", "--max", "240", "-n", "30"}},
                      StreamCase{"Spread",
                                 {"--days", "all", "--hours", "07:00-23:00", "--start", "2050-03-01", "--until",
                                  "2050-03-08", "--spread", "--min", "60", "--max", "720", "-n", "12"}},
                      // The window holds the hour that Berlin's clocks jump over on 2050-03-27.
                      StreamCase{"ZoneAcrossTheChange",
                                 {"--zone", "Europe/Berlin", "--window", "1-4", "--start", "2050-03-26", "--min", "20",
                                  "--max", "90", "-n", "12"}},
                      StreamCase{"Rhythm", {"--gaps", "lognormal:30:0.8", "--min", "5", "--max", "90", "-n", "20"}},
                      // New York's clocks go forward on 2050-03-13 at 02:00, inside the busy hours;
                      // shown in UTC, whose readings order as the instants do.
                      StreamCase{"RhythmInAZoneShownInUtc",
                                 {"--zone", "America/New_York", "--utc", "--gaps", "exponential:40", "--busy",
                                  "sun 01:00-04:00 x5", "--days", "all", "--hours", "00:00-06:00", "--start",
                                  "2050-03-12", "--min", "5", "--max", "180", "-n", "15"}},
                      StreamCase{"SpreadInAZone",
                                 {"--zone", "Europe/Berlin", "--days", "all", "--hours", "00:00-06:00", "--start",
                                  "2050-03-26", "--until", "2050-03-29", "--spread", "--min", "10", "--max", "300",
                                  "-n", "8"}}),
    [](const ::testing::TestParamInfo<StreamCase> &info) { return std::string(info.param.name); });

// In a zone epoch_ms is the instant that the stamp's reading and offset name, across both of
// Berlin's changes of 2050, with a rhythm and streams.
TEST(CliData, EpochIsTheInstantInAZone) {
    // Berlin goes from +01:00 to +02:00 on 2050-03-27 and back on 2050-10-30, so both runs start
    // the day before a change. In October the readings from 02:00 to 03:00 come twice and only the
    // offset tells them apart: 02:30+02:00 is 00:30 UTC, 02:30+01:00 is 01:30 UTC.
    for (const char *start : {"2050-03-26", "2050-10-29"}) {
        const QByteArray csv = Succeeded({QStringLiteral("--settings"),
                                          Designed(),
                                          QStringLiteral("--seed"),
                                          QStringLiteral("5"),
                                          QStringLiteral("--iso"),
                                          QStringLiteral("--zone"),
                                          QStringLiteral("Europe/Berlin"),
                                          QStringLiteral("--no-window"),
                                          QStringLiteral("--gaps"),
                                          QStringLiteral("exponential:20"),
                                          QStringLiteral("--min"),
                                          QStringLiteral("1"),
                                          QStringLiteral("--max"),
                                          QStringLiteral("60"),
                                          QStringLiteral("--start"),
                                          QString::fromLatin1(start),
                                          QStringLiteral("--streams"),
                                          QStringLiteral("3"),
                                          QStringLiteral("-n"),
                                          QStringLiteral("150"),
                                          QStringLiteral("--output"),
                                          QStringLiteral("csv"),
                                          QStringLiteral("--columns"),
                                          QStringLiteral("stream,stamp,epoch_ms")})
                                   .out;
        const std::vector<StreamRow> rows = Rows(csv);
        // Three streams of 150 stamps each, with no schedule end to cut them short.
        ASSERT_EQ(rows.size(), 450u);
        // The order is that of the instants. In October a later row can show an earlier clock
        // reading.
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
        QSet<int> offsets;
        for (const StreamRow &row : rows) {
            const QByteArray stamp = row.record.split(',')[1];
            // The stamp carries its offset, so Qt can work out the instant without knowing the
            // zone.
            const QDateTime instant = QDateTime::fromString(QString::fromLatin1(stamp), Qt::ISODate);
            ASSERT_TRUE(instant.isValid()) << stamp.toStdString();
            EXPECT_EQ(instant.toMSecsSinceEpoch(), row.epochMs) << stamp.toStdString();
            offsets.insert(instant.offsetFromUtc());
        }
        // Both offsets must appear, one hour and two hours in seconds. Otherwise the run never
        // reached the change and the checks above would have passed without testing it.
        EXPECT_EQ(offsets, (QSet<int>{3600, 7200})) << "the run crosses the change of " << start;
    }
}

// The records of one sequence are the text lines of the same run, in a zone and with a rhythm.
TEST(CliData, RecordsOfAZonedRhythmAreItsLines) {
    // Keep the value of -n last in each list, because the final check reads the expected number of
    // lines from there. The third run covers a change at midnight: Sao Paulo's clocks went from
    // 00:00 to 01:00 on 2018-11-04, inside the window 22-4.
    const std::vector<QStringList> runs = {
        {"--zone", "Europe/Berlin", "--gaps", "exponential:30", "--busy", "sun 01:00-05:00 x4", "--days", "all",
         "--hours", "00:00-06:00", "--start", "2050-03-26", "--min", "2", "--max", "120", "-n", "40"},
        {"--zone", "Europe/Berlin", "--utc", "--gaps", "lognormal:20:1", "--window", "22-4", "--start", "2050-10-29",
         "--min", "2", "--max", "100", "-n", "40"},
        {"--zone", "America/Sao_Paulo", "--window", "22-4", "--start", "2018-11-03", "--min", "20", "--max", "90", "-n",
         "30"},
    };
    for (const QStringList &options : runs) {
        const QStringList base = QStringList{QStringLiteral("--settings"), Designed(), QStringLiteral("--seed"),
                                             QStringLiteral("11"), QStringLiteral("--iso")} +
                                 options;
        const QByteArray text = Succeeded(base).out;
        QByteArray csv = Succeeded(base + QStringList{QStringLiteral("--output"), QStringLiteral("csv"),
                                                      QStringLiteral("--columns"), QStringLiteral("stamp")})
                             .out;
        // An ASSERT, because the next line cuts off these 7 bytes without looking at them.
        ASSERT_TRUE(csv.startsWith("stamp\r\n")) << options.join(u' ').toStdString();
        // After the header is gone, CR LF becomes LF, which is the only difference allowed between
        // a CSV of one unquoted column and the text lines.
        csv = csv.mid(7).replace("\r\n", "\n");
        EXPECT_EQ(csv, text) << options.join(u' ').toStdString();
        // Guards against two outputs that are equal but too short, such as two empty ones.
        EXPECT_EQ(text.count('\n'), options.last().toInt());
    }
}

// Text with streams: each line after its stream's number; every stream makes its count.
TEST(CliData, TextOfStreams) {
    const ProcessRun run = Succeeded({QStringLiteral("--settings"), Designed(), QStringLiteral("--seed"),
                                      QStringLiteral("3"), QStringLiteral("--iso"), QStringLiteral("--streams"),
                                      QStringLiteral("4"), QStringLiteral("-n"), QStringLiteral("25")});
    std::map<QByteArray, int> perStream;
    QList<QByteArray> lines = run.out.split('\n');
    // The output ends with a newline. Taking the empty last piece away keeps it out of the check
    // for two parts below.
    EXPECT_EQ(lines.takeLast(), QByteArray());
    for (const QByteArray &line : lines) {
        // An ISO stamp has a T and no blank between date and time, so the one blank stands between
        // the stream number and the 19 characters of the stamp.
        const QList<QByteArray> parts = line.split(' ');
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        ASSERT_EQ(parts[1].size(), 19) << line.toStdString();
        ++perStream[parts[0]];
    }
    // Comparing the whole map also fails on a stream that is missing or one that should not be
    // there. The four streams are numbered 0 to 3 and make 100 lines together.
    EXPECT_EQ(perStream, (std::map<QByteArray, int>{{"0", 25}, {"1", 25}, {"2", 25}, {"3", 25}}));
}

// A schedule's end stops each stream there, and the run tells so.
TEST(CliData, ScheduleEndStopsStreams) {
    // Three streams are asked for 1000 stamps each, but the schedule covers a single day. Stopping
    // early is no error: Succeeded still expects exit code 0, and the shortfall is told on
    // standard error only.
    const ProcessRun run =
        Succeeded({QStringLiteral("--settings"), Designed(), QStringLiteral("--seed"), QStringLiteral("3"),
                   QStringLiteral("--iso"), QStringLiteral("--streams"), QStringLiteral("3"), QStringLiteral("-n"),
                   QStringLiteral("1000"), QStringLiteral("--days"), QStringLiteral("all"), QStringLiteral("--start"),
                   QStringLiteral("2050-01-01"), QStringLiteral("--until"), QStringLiteral("2050-01-02"),
                   QStringLiteral("--no-window")});
    // Each stamp is one line, so the newlines give the number made over all the streams, which the
    // message must repeat.
    const qsizetype made = run.out.count('\n');
    EXPECT_GT(made, 3);
    // 3000 would be the full count of 3 times 1000. Staying below it shows that the end of the
    // schedule did stop at least one stream.
    EXPECT_LT(made, 3000);
    EXPECT_EQ(run.err, QStringLiteral("horalog-cli: %1 stamps made, fewer than 1000 a stream for some streams: the "
                                      "schedule ends at 2050-01-02\n")
                           .arg(made)
                           .toUtf8());
}

} // namespace
