# SPDX-License-Identifier: Apache-2.0
"""The Python module horalog against horalog-cli: the same lines, stamps and messages from the
same settings, options and seed. Run by ctest with Debian's python3; HORALOG_CLI names the
program and PYTHONPATH holds the built module."""
import os
import subprocess
import tempfile
import unittest

import numpy

import horalog

CLI = os.environ["HORALOG_CLI"]
ENV = dict(os.environ, LC_ALL="C")


def cli(*arguments, stdin=None):
    """horalog-cli's standard output, standard error and status."""
    run = subprocess.run([CLI, *arguments], input=stdin, capture_output=True, env=ENV, timeout=120)
    return run.stdout, run.stderr, run.returncode


class Base(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        # An empty settings file: the designed settings.
        cls.settings = os.path.join(cls.folder.name, "empty.INI")
        open(cls.settings, "wb").close()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()


# Option sets as keywords, each with the arguments horalog-cli takes for them.
RUNS = [
    ("fixture", dict(iso=True, no_window=True, min=1, max=30, start="2024-03-01"),
     ["--iso", "--no-window", "--min", "1", "--max", "30", "--start", "2024-03-01"]),
    ("designed line", dict(), []),
    ("strftime", dict(strftime="%a %d %b %Y %H:%M", window="8-17"),
     ["--strftime", "%a %d %b %Y %H:%M", "--window", "8-17"]),
    ("schedule", dict(days="mon-fri", hours="09:00-12:00,13:00-17:00", closed=["2050-01-05", "2050-01-07"],
                      start="2050-01-03", min=20, max=90, iso=True),
     ["--days", "mon-fri", "--hours", "09:00-12:00,13:00-17:00", "--closed", "2050-01-05", "--closed",
      "2050-01-07", "--start", "2050-01-03", "--min", "20", "--max", "90", "--iso"]),
    ("streams", dict(streams=7, only="2..5", iso=True), ["--streams", "7", "--only", "2..5", "--iso"]),
    ("csv", dict(output="csv", streams=3, after=' "x", y'),
     ["--output", "csv", "--streams", "3", "--after", ' "x", y']),
    ("jsonl", dict(output="jsonl", columns="stamp,seq", crlf=True),
     ["--output", "jsonl", "--columns", "stamp,seq", "--crlf"]),
    # In a zone, across Berlin's spring change, with a rhythm, and with streams shown in UTC.
    ("zone and rhythm", dict(zone="Europe/Berlin", gaps="exponential:30", busy="sun 01:00-05:00 x4", days="all",
                             hours="00:00-06:00", start="2050-03-26", min=2, max=120, iso=True),
     ["--zone", "Europe/Berlin", "--gaps", "exponential:30", "--busy", "sun 01:00-05:00 x4", "--days", "all",
      "--hours", "00:00-06:00", "--start", "2050-03-26", "--min", "2", "--max", "120", "--iso"]),
    ("zoned streams", dict(zone="Europe/Berlin", utc=True, streams=5, window="1-4", start="2050-03-26",
                           gaps="lognormal:20:1", min=5, max=90, output="csv"),
     ["--zone", "Europe/Berlin", "--utc", "--streams", "5", "--window", "1-4", "--start", "2050-03-26", "--gaps",
      "lognormal:20:1", "--min", "5", "--max", "90", "--output", "csv"]),
]


class Lines(Base):
    def test_the_lines_of_horalog_cli(self):
        for name, options, arguments in RUNS:
            with self.subTest(name):
                out, err, status = cli("--settings", self.settings, "--seed", "11", "-n", "40", *arguments)
                self.assertEqual(status, 0, err)
                ending = "\r\n" if "crlf" in options or options.get("output") == "csv" else "\n"
                expected = out.decode().split(ending)[:-1]
                got = horalog.lines(40, seed=11, settings=self.settings, **options)
                self.assertEqual(got, expected)

    def test_a_date_and_a_path_object(self):
        import datetime
        import pathlib
        got = horalog.lines(3, seed=2, settings=pathlib.Path(self.settings), iso=True,
                            start=datetime.datetime(2050, 6, 1, 9, 30))
        out, _, _ = cli("--settings", self.settings, "--seed", "2", "-n", "3", "--iso", "--start", "2050-06-01T09:30")
        self.assertEqual(got, out.decode().splitlines())

    def test_a_refused_value_is_the_message_of_horalog_cli(self):
        cases = [
            (dict(min=121), ["--min", "121"]),
            (dict(window="8-24"), ["--window", "8-24"]),
            (dict(output="xml"), ["--output", "xml"]),
            (dict(streams=10, only="5..10"), ["--streams", "10", "--only", "5..10"]),
            (dict(colour="red"), ["--colour", "red"]),
            (dict(spread=True), ["--spread"]),
        ]
        for options, arguments in cases:
            with self.subTest(arguments):
                _, err, status = cli("--settings", self.settings, "-n", "3", *arguments)
                self.assertEqual(status, 2)
                message = err.decode().removeprefix("horalog-cli: ").rstrip("\n")
                with self.assertRaises(ValueError) as raised:
                    horalog.lines(3, settings=self.settings, **options)
                self.assertEqual(str(raised.exception), message)
        with self.assertRaises(ValueError) as raised:
            horalog.lines(-1, settings=self.settings)
        self.assertIn("--count: -1 is below 0", str(raised.exception))

    def test_options_with_an_argument_of_their_own_are_refused(self):
        for function, option in [(horalog.lines, "count"), (horalog.lines, "stamp"), (horalog.stamps, "output"),
                                 (horalog.stamps, "columns"), (horalog.frame, "verbose")]:
            with self.subTest(option), self.assertRaises(TypeError):
                function(3, settings=self.settings, **{option: "1"})

    def test_the_last_date_raises_after_the_run(self):
        with self.assertRaises(ValueError):
            horalog.lines(10, seed=1, settings=self.settings, start="9999-12-31T20:00", no_window=True,
                          min=60, max=120)


class Stamps(Base):
    def epoch_ms(self, *arguments):
        out, err, status = cli("--settings", self.settings, "--output", "csv", "--columns", "epoch_ms", *arguments)
        self.assertEqual(status, 0, err)
        return [int(value) for value in out.decode().split("\r\n")[1:-1]]

    def test_instants_of_the_run(self):
        for name, options, arguments in RUNS[:5]:
            with self.subTest(name):
                got = horalog.stamps(300, seed=5, settings=self.settings, **options)
                self.assertEqual(got.dtype, numpy.dtype("datetime64[ms]"))
                expected = self.epoch_ms("--seed", "5", "-n", "300", *arguments)
                self.assertEqual(got.astype("int64").tolist(), expected)

    def test_instants_in_a_zone(self):
        for name, options, arguments in RUNS[-2:]:
            with self.subTest(name):
                options = {key: value for key, value in options.items() if key != "output"}
                arguments = arguments[:-2] if arguments[-2] == "--output" else arguments
                got = horalog.stamps(300, seed=5, settings=self.settings, **options)
                self.assertEqual(got.dtype, numpy.dtype("datetime64[ms]"))
                self.assertEqual(got.astype("int64").tolist(), self.epoch_ms("--seed", "5", "-n", "300", *arguments))

    def test_a_large_run_with_a_zone_and_without(self):
        # Past the runs that tabulate their gaps, over years of days and the clocks' changes:
        # each array is the instants horalog-cli counts, and without a zone the clock readings its
        # lines show, read back by NumPy.
        count = 300_000
        for zone in [None, "Europe/Berlin", "Australia/Lord_Howe"]:
            with self.subTest(zone=zone):
                options = dict(iso=True, min=1, max=600, start="2049-12-30")
                arguments = ["--iso", "--min", "1", "--max", "600", "--start", "2049-12-30"]
                if zone:
                    options["zone"] = zone
                    arguments += ["--zone", zone]
                got = horalog.stamps(count, seed=11, settings=self.settings, **options)
                out, err, status = cli("--settings", self.settings, "--seed", "11", "-n", str(count), "--output",
                                       "csv", "--columns", "stamp,epoch_ms", *arguments)
                self.assertEqual(status, 0, err)
                stamps, instants = zip(*(row.split(",") for row in out.decode().split("\r\n")[1:-1]))
                self.assertEqual(len(got), count)
                self.assertTrue(numpy.array_equal(got.astype("int64"), numpy.array(instants, dtype="int64")))
                if not zone:
                    self.assertTrue(numpy.array_equal(got, numpy.array(stamps, dtype="datetime64[ms]")))

    def test_utc_instants_of_the_zones_readings(self):
        # Each stamp's reading in the zone, read back by zoneinfo, is the UTC instant stamps() gives.
        import datetime
        import zoneinfo
        for zone, start in [("Europe/Berlin", "2050-10-29"), ("America/New_York", "2050-03-12"),
                            ("Australia/Lord_Howe", "2050-04-02")]:
            with self.subTest(zone):
                options = dict(zone=zone, no_window=True, min=1, max=40, gaps="exponential:15", start=start)
                got = horalog.stamps(500, seed=4, settings=self.settings, **options)
                lines = horalog.lines(500, seed=4, settings=self.settings, strftime="%Y-%m-%dT%H:%M:%S%z", **options)
                tz = zoneinfo.ZoneInfo(zone)
                offsets = set()
                for instant, line in zip(got.astype("int64").tolist(), lines):
                    stamp = datetime.datetime.strptime(line, "%Y-%m-%dT%H:%M:%S%z")
                    self.assertEqual(int(stamp.timestamp() * 1000), instant, line)
                    local = datetime.datetime.fromtimestamp(instant / 1000, tz)
                    self.assertEqual(local.utcoffset(), stamp.utcoffset(), line)
                    offsets.add(stamp.utcoffset())
                self.assertEqual(len(offsets), 2, "the run crosses a change of the clocks")
                self.assertTrue((numpy.diff(got.astype("int64")) > 0).all())

    def test_known_instants(self):
        got = horalog.stamps(2, seed=7, settings=self.settings, iso=True, no_window=True, min=1, max=30,
                             start="2024-03-01")
        self.assertEqual(got.tolist(), numpy.array(["2024-03-01T00:07:22", "2024-03-01T00:32:41"],
                                                   dtype="datetime64[ms]").tolist())

    def test_a_schedules_end_gives_fewer(self):
        got = horalog.stamps(1000, seed=3, settings=self.settings, days="all", no_window=True, start="2050-01-01",
                             until="2050-01-02", streams=3)
        self.assertLess(len(got), 3000)
        self.assertEqual(got.astype("int64").tolist(),
                         self.epoch_ms("--seed", "3", "-n", "1000", "--days", "all", "--no-window", "--start",
                                       "2050-01-01", "--until", "2050-01-02", "--streams", "3"))
        self.assertTrue((numpy.diff(got.astype("int64")) >= 0).all())


class Frame(Base):
    def test_rows_of_the_streams(self):
        try:
            import pandas  # noqa: F401
        except ImportError:
            self.skipTest("pandas is not installed")
        frame = horalog.frame(50, seed=9, settings=self.settings, streams=20, window="7-19")
        self.assertEqual(list(frame.columns), ["seq", "stream", "stamp"])
        out, _, _ = cli("--settings", self.settings, "--seed", "9", "-n", "50", "--streams", "20", "--window",
                        "7-19", "--output", "csv", "--columns", "seq,stream,epoch_ms")
        rows = [tuple(int(v) for v in line.split(",")) for line in out.decode().split("\r\n")[1:-1]]
        self.assertEqual(len(frame), 1000)
        got = list(zip(frame.seq.tolist(), frame.stream.tolist(),
                       (frame.stamp.astype("int64") // 1_000_000).tolist()))
        self.assertEqual(got, rows)
        self.assertEqual(sorted(frame.groupby("stream").size().unique().tolist()), [50])


    def test_stamps_after_what_pandas_holds(self):
        """A pandas that keeps datetime64 in nanoseconds only stops after 2262-04-11T23:47:16.854:
        the ValueError names the first stamp after it, its row, and what holds it; one that
        keeps milliseconds gives the frame."""
        try:
            import pandas
        except ImportError:
            self.skipTest("pandas is not installed")
        last = numpy.datetime64("2262-04-11T23:47:16.854", "ms")
        for zone in ({}, dict(zone="Europe/Berlin")):
            options = dict(seed=4, settings=self.settings, no_window=True, min=60, max=600, start="2262-04-10",
                           **zone)
            stamps = horalog.stamps(40, **options)
            row = int(numpy.argmax(stamps > last))  # the first stamp after; the run straddles it
            self.assertGreater(row, 0)
            keeps_ms = pandas.Series(numpy.zeros(1, "datetime64[ms]")).dtype == numpy.dtype("datetime64[ms]")
            if keeps_ms:
                self.assertTrue((horalog.frame(40, **options).stamp.values == stamps).all())
                continue
            with self.assertRaises(ValueError) as raised:
                horalog.frame(40, **options)
            message = str(raised.exception)
            self.assertIn(f"the stamp {stamps[row]}{' (UTC)' if zone else ''} of row {row + 1} is after "
                          "2262-04-11T23:47:16.854", message)
            self.assertIn(f"pandas {pandas.__version__}", message)
            self.assertIn("horalog.stamps()", message)
        # Up to the last stamp before it, the frame is made.
        frame = horalog.frame(row, seed=4, settings=self.settings, no_window=True, min=60, max=600,
                              start="2262-04-10", zone="Europe/Berlin")
        self.assertEqual(len(frame), row)

    def test_a_zone_gives_a_tz_aware_column(self):
        try:
            import pandas
        except ImportError:
            self.skipTest("pandas is not installed")
        options = dict(zone="Europe/Berlin", streams=4, window="1-4", start="2050-03-26", min=10, max=90)
        frame = horalog.frame(30, seed=2, settings=self.settings, **options)
        self.assertEqual(str(frame.stamp.dt.tz), "Europe/Berlin")
        lines = horalog.lines(30, seed=2, settings=self.settings, iso=True, output="csv", columns="stream,stamp",
                              **options)[1:]
        shown = [f"{stream},{stamp.isoformat()}" for stream, stamp in zip(frame.stream, frame.stamp)]
        self.assertEqual(shown, lines)
        self.assertEqual(len({stamp.utcoffset() for stamp in frame.stamp}), 2)
        utc = horalog.frame(30, seed=2, settings=self.settings, utc=True, **options)
        self.assertEqual(str(utc.stamp.dt.tz), "UTC")
        self.assertTrue((utc.stamp == frame.stamp).all())
        self.assertTrue((utc.stamp.dt.tz_convert(None).values == horalog.stamps(30, seed=2, settings=self.settings,
                                                                                   **options)).all())


class StampLines(Base):
    def test_the_lines_of_horalog_cli_stamp(self):
        lines = ["alice: hi", "", "bob: é ☕, \"quoted\"", "carol"]
        for options, arguments in [(dict(iso=True), ["--iso"]),
                                   (dict(separator=" | ", window="9-17"), ["--separator", " | ", "--window", "9-17"]),
                                   (dict(output="csv"), ["--output", "csv"]),
                                   (dict(output="jsonl", columns="line,stamp"),
                                    ["--output", "jsonl", "--columns", "line,stamp"])]:
            with self.subTest(arguments):
                out, err, status = cli("--settings", self.settings, "--seed", "4", "--stamp", "-", *arguments,
                                       stdin="\n".join(lines).encode() + b"\n")
                self.assertEqual(status, 0, err)
                ending = "\r\n" if options.get("output") == "csv" else "\n"
                got = horalog.stamp_lines(lines, seed=4, settings=self.settings, **options)
                self.assertEqual(got, out.decode().split(ending)[:-1])

    def test_bytes_as_they_stand(self):
        lines = [b"caf\xe9 latin-1", b"nul\x00byte"]
        out, _, _ = cli("--settings", self.settings, "--seed", "4", "--iso", "--stamp", "-", stdin=b"\n".join(lines) + b"\n")
        self.assertEqual(horalog.stamp_lines(lines, seed=4, settings=self.settings, iso=True), out.split(b"\n")[:-1])
        with self.assertRaises(TypeError):
            horalog.stamp_lines(["text", b"bytes"], settings=self.settings)

    def test_a_line_break_in_an_item_is_refused(self):
        for item in ["two\nlines", "cr\rhere"]:
            with self.subTest(item), self.assertRaises(ValueError):
                horalog.stamp_lines(["fine", item], settings=self.settings)


class Help(unittest.TestCase):
    def test_every_function_is_described(self):
        self.assertIn("min=30", horalog.__doc__)
        for function in (horalog.lines, horalog.stamps, horalog.frame, horalog.stamp_lines):
            with self.subTest(function.__name__):
                self.assertTrue(function.__doc__.startswith(function.__name__ + "("), function.__doc__)


if __name__ == "__main__":
    unittest.main()
