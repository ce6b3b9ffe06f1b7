#!/usr/bin/env python3
"""Runs the child-start program under ThreadSanitizer: the race planted after
the child start must be reported, and nothing about the value handed over
under the lock."""

import os
import subprocess
import sys

program = sys.argv[1]
environment = dict(os.environ)
environment["TSAN_OPTIONS"] = "halt_on_error=0 exitcode=0 report_signal_unsafe=0"
run = subprocess.run([program], env=environment, capture_output=True, text=True, timeout=120)
reports = run.stderr.split("WARNING: ThreadSanitizer:")[1:]
planted = [r for r in reports if "PlantedWriteAfterTheChild" in r and "PlantedReadOnTheOtherThread" in r]
others = [r for r in reports if r not in planted]
if run.returncode != 0 or not planted or others:
    sys.stderr.write(run.stderr)
    sys.stderr.write("\nexit code %d; planted race reported: %s; other reports: %d\n"
                     % (run.returncode, bool(planted), len(others)))
    sys.exit(1)
print("the planted race reported, nothing else")
