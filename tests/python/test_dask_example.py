# SPDX-License-Identifier: Apache-2.0
"""The Dask example: 1,000 streams made by tasks on a local pool of processes, merged, are the
rows of one horalog-cli run byte for byte."""
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

EXAMPLE = os.path.join(os.path.dirname(__file__), "..", "..", "examples", "dask_streams.py")
CLI = os.environ["HORALOG_CLI"]


@unittest.skipUnless(importlib.util.find_spec("dask"), "Dask is not installed (python3-dask)")
class DaskExample(unittest.TestCase):
    def run_example(self, *arguments):
        with tempfile.TemporaryDirectory() as folder:
            settings = os.path.join(folder, "empty.INI")
            open(settings, "wb").close()
            return subprocess.run([sys.executable, "-B", EXAMPLE, "--settings", settings, "--check", CLI, *arguments],
                                  capture_output=True, text=True, timeout=600, env=dict(os.environ, LC_ALL="C"))

    def test_a_thousand_streams_in_tasks_are_one_run(self):
        run = self.run_example("--streams", "1000", "-n", "30", "--seed", "7", "--tasks", "6")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertTrue(run.stdout.startswith("30000 rows from 6 tasks equal those of one horalog-cli run"), run.stdout)

    def test_options_reach_every_task(self):
        run = self.run_example("--streams", "40", "-n", "50", "--seed", "3", "--tasks", "3", "--days", "mon-fri",
                               "--hours", "09:00-12:00,13:00-17:00", "--strftime", "%a, %d %b %Y %H:%M:%S")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertTrue(run.stdout.startswith("2000 rows from 3 tasks equal"), run.stdout)


if __name__ == "__main__":
    unittest.main()
