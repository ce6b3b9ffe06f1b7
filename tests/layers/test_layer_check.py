#!/usr/bin/env python3
"""The layer check against small fixture trees: a planted breach fails with its
file and line, a clean tree passes, and a table that points upwards is refused."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, '..', '..', 'scripts', 'layer-check', 'layer_check.py')
TABLE = os.path.join(HERE, '..', '..', 'scripts', 'layer-check', 'layers.txt')

# A small table with the shape of the real one.
FIXTURE_TABLE = textwrap.dedent('''\
    [platform]
    platform/mfc
    platform/gdi       platform/mfc
    platform/ui        platform/gdi      (widgets)
    [model]
    model              platform/gdi
    [commands]
    commands           model
    [windows]          (widgets)
    ui                 commands platform/ui
    model/ui           ui
    ''')


class Tree:
    """A temporary src/ folder with the given files."""

    def __init__(self, files, table=FIXTURE_TABLE):
        self.dir = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.dir.name, 'src')
        for rel, text in files.items():
            path = os.path.join(self.src, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
        self.table = os.path.join(self.dir.name, 'layers.txt')
        with open(self.table, 'w', encoding='utf-8') as f:
            f.write(table)
        self.widgets = os.path.join(self.dir.name, 'QtWidgets')
        os.makedirs(self.widgets)
        for name in ('QWidget', 'QDialog', 'qwidget.h'):
            open(os.path.join(self.widgets, name), 'w').close()

    def Check(self):
        run = subprocess.run([sys.executable, CHECK, '--table', self.table, '--src', self.src,
                              '--qt-widgets', self.widgets],
                             capture_output=True, text=True)
        return run.returncode, run.stderr

    def Path(self, rel):
        return os.path.join(self.src, rel)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.dir.cleanup()


CLEAN = {
    'platform/mfc/CString.h': '#pragma once\n#include <QString>\n',
    'platform/gdi/CFill.h': '#include "platform/mfc/CString.h"\n#include <QPainter>\n',
    'platform/ui/Picker.cpp': '#include <QWidget>\n#include "platform/gdi/CFill.h"\n',
    'model/DrawObject.h': '#include "platform/gdi/CFill.h"\n#include "Beside.h"\n',
    'model/Beside.h': '#include "platform/mfc/CString.h"\n',
    'model/webinfo/WebExportInfo.h': '#include "model/DrawObject.h"\n',
    'commands/CCmd.h': '#include "model/DrawObject.h"\n#include "resources/Generated.inc"\n',
    'ui/Window.cpp': '#include <QtWidgets/QWidget>\n#include "commands/CCmd.h"\n',
    'model/ui/EffectsDialog.cpp': '#include <QDialog>\n#include "ui/Window.h"\n#include "model/DrawObject.h"\n',
    'main.cpp': '#include "model/ui/EffectsDialog.h"\n',
}


class LayerCheckTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        with Tree(CLEAN) as tree:
            self.assertEqual(tree.Check(), (0, ''))

    def test_breach_fails_with_its_file_and_line(self):
        # (file, its text, line of the breach, words the message must hold)
        cases = [
            ('model/Shape.cpp', '#include "model/DrawObject.h"\n\n#include "commands/X.h"\n', 3,
             ['model may not include commands/X.h']),
            ('model/webinfo/Info.cpp', '#include "ui/Window.h"\n', 1, ['model may not include ui/Window.h']),
            ('platform/mfc/CFile.cpp', '  #  include "platform/gdi/CFill.h"\n', 1, ['platform/mfc may not']),
            ('platform/gdi/CPen.cpp', '#include "platform/ui/Picker.h"\n', 1, ['platform/gdi may not']),
            ('model/Widgety.cpp', '#include <QWidget>\n', 1, ['Qt Widgets', '<QWidget>']),
            ('commands/CCmdX.cpp', '#include <QtWidgets/QDialog>\n', 1, ['Qt Widgets']),
            ('platform/gdi/CAll.cpp', '#include <QtWidgets>\n', 1, ['umbrella']),
            ('model/Core.cpp', '#include <QtCore>\n', 1, ['umbrella']),
            ('commands/ui/Dialog.cpp', '#include <QDialog>\n', 1, ['commands/ui is not in the layer table']),
            ('web/Page.cpp', '#include "model/DrawObject.h"\n', 1, ['web is not in the layer table']),
        ]
        for rel, text, line, words in cases:
            with self.subTest(rel=rel), Tree(dict(CLEAN, **{rel: text})) as tree:
                rc, err = tree.Check()
                self.assertEqual(rc, 1, err)
                self.assertTrue(err.startswith(f'{tree.Path(rel)}:{line}: error:'), err)
                for word in words:
                    self.assertIn(word, err)

    def test_only_the_first_breach_is_reported(self):
        files = dict(CLEAN, **{'model/A.cpp': '#include "commands/X.h"\n', 'model/B.cpp': '#include "ui/Y.h"\n'})
        with Tree(files) as tree:
            rc, err = tree.Check()
            self.assertEqual(rc, 1)
            self.assertEqual(err.count('error:'), 1, err)
            self.assertIn(tree.Path('model/A.cpp') + ':1:', err)

    def test_table_that_breaks_its_rules_is_refused(self):
        cases = [
            ('upward', FIXTURE_TABLE.replace('model              platform/gdi', 'model  platform/gdi commands'),
             'not listed above it'),
            ('cycle in a row', FIXTURE_TABLE.replace('platform/mfc\n', 'platform/mfc  platform/gdi\n', 1),
             'not listed above it'),
            ('ui sub-folder below the windows row', FIXTURE_TABLE + '[more]\ncommands/ui  commands\n',
             'outside the windows row'),
            ('listed twice', FIXTURE_TABLE + 'model  platform/mfc\n', 'listed twice'),
            ('folder before any row', 'platform/mfc\n' + FIXTURE_TABLE, 'before the first'),
        ]
        for name, table, words in cases:
            with self.subTest(name), Tree(CLEAN, table) as tree:
                rc, err = tree.Check()
                self.assertEqual(rc, 2, err)
                self.assertIn(words, err)

    def test_dependencies_listed_for_the_build(self):
        run = subprocess.run([sys.executable, CHECK, '--table', TABLE, '--list-deps'],
                             capture_output=True, text=True, check=True)
        deps = dict(line.split('=', 1) for line in run.stdout.splitlines())
        self.assertEqual(deps['platform/mfc'], '')
        self.assertEqual(deps['document'], 'model settings platform/table platform/inet')
        # Every folder comes after the folders it depends on, so the build can
        # define the libraries in this order.
        seen = set()
        for folder, line in deps.items():
            for dep in line.split():
                self.assertIn(dep, seen, folder)
            seen.add(folder)


if __name__ == '__main__':
    unittest.main()
