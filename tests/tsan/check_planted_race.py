#!/usr/bin/env python3
"""Runs the planted-race program under ThreadSanitizer with the project's Qt
suppressions and checks that each planted race is reported: a report that
names our function and the Qt function on the other thread."""

import os
import subprocess
import sys

program, suppressions = sys.argv[1], sys.argv[2]
environment = dict(os.environ)
environment["TSAN_OPTIONS"] = "suppressions=%s halt_on_error=0 exitcode=0 report_signal_unsafe=0" % suppressions
run = subprocess.run([program], env=environment, capture_output=True, text=True, timeout=120)
reports = [r for r in run.stderr.split("WARNING: ThreadSanitizer:")[1:] if r.startswith(" data race")]
expected = [("PlantedReadOfFilledText", "QByteArray::fill"), ("PlantedWriteOfCopiedPixels", "QImage::copy")]
missing = [pair for pair in expected if not any(pair[0] in r and pair[1] in r for r in reports)]
if run.returncode != 0 or missing:
    sys.stderr.write(run.stderr)
    sys.stderr.write("\nexit code %d; races not reported: %s\n" % (run.returncode, missing))
    sys.exit(1)
print("%d races reported, each planted one among them" % len(reports))
