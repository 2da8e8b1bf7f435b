#!/usr/bin/python3
# SPDX-License-Identifier: Apache-2.0
"""Many streams of stamps made on a Dask cluster, one task for each range of streams.

Each task runs horalog.lines(..., streams=N, only="A..B") for its range: a stream's stamps
depend on the seed and its number alone, so the tasks need nothing from each other. Their CSV
rows (stream, stamp, epoch_ms) are merged by time, ties by stream, into the rows of one run of
`horalog-cli --streams N --output csv --columns stream,stamp,epoch_ms`; --check runs that
program and compares the two byte for byte.

    ./dask_streams.py --streams 1000 -n 100 --seed 7 --tasks 16 > rows.csv
    ./dask_streams.py --streams 1000 -n 100 --seed 7 --check horalog-cli

Without --scheduler the tasks run on this machine in a pool of processes (Dask's
multiprocessing scheduler). --scheduler tcp://HOST:8786 hands them to a running dask.distributed
scheduler instead (its workers need the horalog module on their Python path).
"""
import argparse
import heapq
import subprocess
import sys

import dask

COLUMNS = "stream,stamp,epoch_ms"


def rows_of_streams(first, last, streams, count, seed, settings, options):
    """The CSV rows of streams first to last, without the header, each as bytes."""
    import horalog  # imported in the worker

    lines = horalog.lines(count, seed=seed, settings=settings, streams=streams, only=f"{first}..{last}",
                          output="csv", columns=COLUMNS, **options)
    return [line.encode() for line in lines[1:]]


def time_key(row):
    """Rows merge by epoch_ms (the last field), then stream (the first); the stamp between
    them may hold commas."""
    return int(row.rsplit(b",", 1)[1]), int(row.split(b",", 1)[0])


def ranges(streams, tasks):
    """Ranges of streams, as even as they can be, one for each task."""
    size = -(-streams // tasks)
    return [(first, min(first + size, streams) - 1) for first in range(0, streams, size)]


def make_rows(streams, count, seed, tasks, settings=None, scheduler=None, options=None):
    """The merged CSV of the run, header first, records ending with CR LF."""
    parts = [dask.delayed(rows_of_streams)(first, last, streams, count, seed, settings, options or {})
             for first, last in ranges(streams, tasks)]
    if scheduler:
        from dask.distributed import Client

        with Client(scheduler) as client:
            results = client.compute(parts, sync=True)
    else:
        results = dask.compute(*parts, scheduler="processes")
    merged = heapq.merge(*results, key=time_key)
    return b"".join([COLUMNS.encode() + b"\r\n"] + [row + b"\r\n" for row in merged])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--streams", type=int, default=1000)
    parser.add_argument("-n", "--count", type=int, default=100, help="stamps a stream")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--tasks", type=int, default=8)
    parser.add_argument("--settings", help="the settings file (default: the one horalog-cli reads)")
    parser.add_argument("--scheduler", help="a dask.distributed scheduler's address, tcp://HOST:8786")
    parser.add_argument("--check", metavar="HORALOG_CLI", help="compare with one run of this program")
    arguments, rest = parser.parse_known_args()
    # The rest are horalog-cli's options as --name VALUE or --switch, given to every task.
    options = {}
    while rest:
        name = rest.pop(0).removeprefix("--").replace("-", "_")
        options[name] = rest.pop(0) if rest and not rest[0].startswith("--") else True

    rows = make_rows(arguments.streams, arguments.count, arguments.seed, arguments.tasks, arguments.settings,
                     arguments.scheduler, options)
    if not arguments.check:
        sys.stdout.buffer.write(rows)
        return 0
    command = [arguments.check, "--streams", str(arguments.streams), "-n", str(arguments.count), "--seed",
               str(arguments.seed), "--output", "csv", "--columns", COLUMNS]
    if arguments.settings:
        command += ["--settings", arguments.settings]
    for name, value in options.items():
        command += ["--" + name.replace("_", "-")] + ([] if value is True else [value])
    whole = subprocess.run(command, check=True, capture_output=True).stdout
    same = whole == rows
    print(f"{len(rows.splitlines()) - 1} rows from {arguments.tasks} tasks "
          f"{'equal' if same else 'differ from'} those of one horalog-cli run ({len(whole)} bytes)")
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
