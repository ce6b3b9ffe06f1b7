#!/usr/bin/env python3
"""The layer check against small fixture trees: a planted breach fails with its
file and line, a clean tree passes, and a table that points upwards is refused."""

import os
import re
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
CHECK = os.path.join(ROOT, 'scripts', 'layer-check', 'layer_check.py')
TABLE = os.path.join(ROOT, 'scripts', 'layer-check', 'layers.txt')
sys.path.insert(0, os.path.dirname(CHECK))
import layer_check  # noqa: E402

# A small table with the shape of the real one.
FIXTURE_TABLE = textwrap.dedent('''\
    [platform]
    platform/mfc
    platform/gdi       platform/mfc
    platform/story     platform/gdi
    platform/ui        platform/gdi      (widgets)
    [model]
    model              platform/gdi
    [commands]
    commands           model
    [features]
    web/publish        commands
    [windows]          (widgets)
    ui                 commands platform/ui
    model/ui           ui
    web/publish/ui     ui web/publish
    [inside platform/story]
    platform/story
    platform/story/glyphs   platform/story
    platform/story/text     platform/story/glyphs
    platform/story/layout   platform/story/text
    [inside model]
    model
    model/webinfo      model
    model/text         model/webinfo
    model/visitors     model/text
    allow model        model/visitors/Visitor.h     # every tree accepts visitors
    allow model/Spread*.cpp  model/text          # a spread lays out its text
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
    'model/text/Frame.h': '#include "model/webinfo/WebExportInfo.h"\n#include <model/DrawObject.h>\n',
    'model/visitors/Visitor.h': '#include "../text/Frame.h"\n',
    'model/Tree.cpp': '#include "model/visitors/Visitor.h"\n',
    'model/SpreadDrawing.cpp': '#include "model/text/Frame.h"\n',
    'platform/story/CClassRegistry.h': '#include "platform/mfc/CString.h"\n',
    'platform/story/glyphs/CGlyph.h': '#include "platform/story/CClassRegistry.h"\n',
    'platform/story/layout/CLayout.h': '#include "platform/story/glyphs/CGlyph.h"\n#include "../text/CStory.h"\n',
    'platform/story/text/CStory.h': '#include <platform/story/glyphs/CGlyph.h>\n',
    'web/publish/Publisher.cpp': '#include "commands/CCmd.h"\n',
    'web/publish/ui/PublishDialog.cpp': '#include <QDialog>\n#include "web/publish/Publisher.h"\n',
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
            # An angle-bracket include of a project header is checked like a quoted one.
            ('model/Angled.cpp', '#include <QString>\n#include <commands/X.h>\n', 2,
             ['model may not include commands/X.h']),
            ('model/text/Angled.cpp', '#include <model/visitors/Find.h>\n', 1,
             ['model/text may not include model/visitors/Find.h']),
            # The sub-folders of the text engine are ordered.
            ('platform/story/glyphs/CGlyphNote.cpp', '#include "platform/story/text/CStory.h"\n', 1,
             ['platform/story/glyphs may not include platform/story/text/CStory.h']),
            ('platform/story/glyphs/CGlyphField.cpp', '#include "../layout/CLayout.h"\n', 1,
             ['platform/story/glyphs may not']),
            ('platform/story/CClassRegistry.cpp', '#include "platform/story/text/CStory.h"\n', 1,
             ['platform/story may not include platform/story/text/CStory.h']),
            # So are those of the model, its own files at the bottom.
            ('model/webinfo/AnchorInfo.cpp', '#include "model/text/Frame.h"\n', 1,
             ['model/webinfo may not include model/text/Frame.h', 'depends on: model']),
            ('model/Page.cpp', '#include "model/webinfo/WebExportInfo.h"\n', 1, ['model may not include']),
            ('model/parts/Part.cpp', '#include "model/DrawObject.h"\n', 1,
             ['sub-folder model/parts is not in the layer table']),
            # An allow row admits what it names and nothing more.
            ('model/Page.cpp', '#include "model/visitors/Visitor.h"\n#include "model/text/Frame.h"\n', 2,
             ['model may not include model/text/Frame.h']),
            ('model/SpreadDrawing.cpp', '#include "model/text/Frame.h"\n#include "model/visitors/Find.h"\n', 2,
             ['model may not include model/visitors/Find.h']),
            # A ui/ sub-folder is a library of the windows row, not of its folder.
            ('model/Effects.cpp', '#include "model/ui/EffectsDialog.h"\n', 1,
             ['model may not include model/ui/EffectsDialog.h (model/ui)']),
            ('web/publish/Preview.cpp', '#include "web/publish/ui/PublishDialog.h"\n', 1,
             ['web/publish may not include web/publish/ui/PublishDialog.h (web/publish/ui)']),
            ('web/publish/Preview.cpp', '#include <QDialog>\n', 1, ['web/publish may not include Qt Widgets']),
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
            ('ui sub-folder below the windows row',
             FIXTURE_TABLE.replace('[inside platform/story]', '[more]\ncommands/ui  commands\n[inside platform/story]'),
             'outside the windows row'),
            ('listed twice', FIXTURE_TABLE + 'model  platform/mfc\n', 'listed twice'),
            ('folder before any row', 'platform/mfc\n' + FIXTURE_TABLE, 'before the first'),
            ('allow row without a reason', FIXTURE_TABLE + 'allow model/Page.cpp model/text\n', 'says why'),
            ('allow row naming nothing allowed', FIXTURE_TABLE + 'allow model/Page.cpp  # why\n', 'names a file'),
            ('allow row between folders', FIXTURE_TABLE + 'allow model/Page.cpp commands  # why\n',
             'commands is not inside model'),
            ('allow row outside an inside block',
             FIXTURE_TABLE.replace('[inside platform/story]', 'allow model model/text  # why\n[inside platform/story]'),
             'belongs to an [inside] block'),
            ('upward inside a folder', FIXTURE_TABLE.replace('model/webinfo      model\n',
                                                             'model/webinfo      model/text\n'),
             'not listed above it'),
            ('inside block of an unknown folder', FIXTURE_TABLE + '[inside gallery]\ngallery\n', 'names no folder'),
            ('not a sub-folder', FIXTURE_TABLE + 'commands/parts  model\n', 'not model or one of its sub-folders'),
            ('nested sub-folder', FIXTURE_TABLE + 'model/text/fields  model/text\n', 'not model or one of'),
            ('ui library ordered inside', FIXTURE_TABLE + 'model/ui  model\n', 'library of its own'),
            ('row after an inside block', FIXTURE_TABLE + '[more]\ntools  ui\n', 'after an [inside] block'),
        ]
        for name, table, words in cases:
            with self.subTest(name), Tree(CLEAN, table) as tree:
                rc, err = tree.Check()
                self.assertEqual(rc, 2, err)
                self.assertIn(words, err)

    def test_only_the_first_breach_unless_all_are_asked(self):
        files = dict(CLEAN, **{'model/A.cpp': '#include "commands/X.h"\n', 'model/B.cpp': '#include "ui/Y.h"\n'})
        with Tree(files) as tree:
            run = subprocess.run([sys.executable, CHECK, '--table', tree.table, '--src', tree.src, '--all'],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(run.stderr.count('error:'), 2, run.stderr)

    def test_real_table_keeps_ui_folders_in_the_windows_row(self):
        layers = layer_check.Layers.Read(TABLE)
        windows = layers.row_names.index('windows')
        for folder in ('model/ui', 'web/publish/ui'):
            self.assertEqual(layers.row[folder], windows, folder)

    def test_real_table_cites_only_files_of_the_repository(self):
        with open(TABLE, encoding='utf-8') as f:
            text = f.read()
        for name in re.findall(r'[\w./-]+\.(?:md|txt)\b', text):
            found = [os.path.join(d, name) for d in (ROOT, os.path.join(ROOT, 'src'), os.path.dirname(TABLE))]
            self.assertTrue(any(os.path.exists(path) for path in found), name)

    def test_dependencies_listed_for_the_build(self):
        run = subprocess.run([sys.executable, CHECK, '--table', TABLE, '--list-deps'],
                             capture_output=True, text=True, check=True)
        deps = dict(line.split('=', 1) for line in run.stdout.splitlines())
        self.assertEqual(deps['platform/mfc'], '')
        self.assertEqual(deps['document'], 'model settings platform/table platform/inet platform/proof platform/oldimport')
        # Every folder comes after the folders it depends on, so the build can
        # define the libraries in this order.
        seen = set()
        for folder, line in deps.items():
            for dep in line.split():
                self.assertIn(dep, seen, folder)
            seen.add(folder)


if __name__ == '__main__':
    unittest.main()
