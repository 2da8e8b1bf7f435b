#!/usr/bin/python3
# SPDX-License-Identifier: Apache-2.0
"""What a Python user writes today for increasing stamps: Faker draws each stamp between
the previous one plus the minimum and plus the maximum gap, printed as ISO 8601 lines.
It keeps no daily window of hours; Faker has nothing for one.

    faker_stamps.py COUNT MIN MAX SEED

Debian's python3-fake-factory installs Faker for /usr/bin/python3, hence that interpreter.
"""
import os
import sys
from datetime import datetime, timedelta

from faker import Faker


def main(argv):
    if len(argv) != 5:
        sys.exit("usage: faker_stamps.py COUNT MIN MAX SEED")
    count, min_gap, max_gap, seed = (int(a) for a in argv[1:])
    if count < 0 or not 0 <= min_gap <= max_gap:
        sys.exit("faker_stamps.py: COUNT >= 0 and 0 <= MIN <= MAX")
    fake = Faker()
    fake.seed_instance(seed)
    shortest, longest = timedelta(minutes=min_gap), timedelta(minutes=max_gap)
    stamp = datetime(2050, 1, 1)
    for _ in range(count):
        stamp = fake.date_time_between(start_date=stamp + shortest, end_date=stamp + longest)
        print(stamp.strftime("%Y-%m-%dT%H:%M:%S"))


if __name__ == "__main__":
    try:
        main(sys.argv)
        sys.stdout.flush()
    except BrokenPipeError:
        # A reader that stopped early (| head): end quietly, with nothing left to flush.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
