#!/usr/bin/env python3
"""The committed .mdb fixture: scripts/make-mdb-fixture.py makes the same
bytes again, and mdbtools reads its catalogue, its table's schema and rows."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
SCRIPT = os.path.join(ROOT, 'scripts', 'make-mdb-fixture.py')
FIXTURE = os.path.join(ROOT, 'tests', 'data', 'merge', 'products.mdb')


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


class MdbFixtureTest(unittest.TestCase):
    def test_the_script_makes_the_committed_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            fresh = os.path.join(folder, 'products.mdb')
            subprocess.run([sys.executable, SCRIPT, fresh], check=True)
            with open(fresh, 'rb') as made, open(FIXTURE, 'rb') as committed:
                self.assertEqual(made.read(), committed.read())

    def test_mdbtools_reads_the_table(self):
        self.assertEqual(run('mdb-ver', FIXTURE).strip(), 'JET4')
        self.assertEqual(run('mdb-tables', '-1', FIXTURE).split(), ['Products'])
        self.assertEqual(run('mdb-tables', '-1', '-S', FIXTURE).split(), ['MSysObjects', 'Products'])
        schema = run('mdb-schema', FIXTURE, 'access')
        for column in ('[ItemName]\t\t\tText (255)', '[ItemID]\t\t\tText (50)',
                       '[Price]\t\t\tDouble', '[Stock]\t\t\tLong Integer'):
            self.assertIn(column, schema)
        self.assertEqual(run('mdb-export', FIXTURE, 'Products').splitlines(),
                         ['ItemName,ItemID,Price,Stock', '"Mug","M1",9.99,12',
                          '"Cap","C1",5,40', '"Tea towel","T1",3.5,7'])


if __name__ == '__main__':
    unittest.main()
