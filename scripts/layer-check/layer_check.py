#!/usr/bin/env python3
"""Checks that no source of src/ includes a layer above its own.

Usage: layer_check.py --table layers.txt --src <src dir> [--qt-widgets <dir>]
       layer_check.py --table layers.txt --list-deps

The table (layers.txt beside this script) says which folder may include which.
The first breach is printed as "file:line: error: ..." and the exit status is 1;
a table that breaks its own rules exits with 2.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
WIDGETS_MARK = '(widgets)'
# Umbrella headers pull a whole module into every unit that includes them.
UMBRELLAS = {'QtCore', 'QtGui', 'QtWidgets', 'QtNetwork', 'QtXml', 'QtConcurrent'}


class TableError(Exception):
    pass


class Layers:
    """The table: each folder's row, its direct dependencies and whether it
    may include Qt Widgets."""

    def __init__(self):
        self.order = []       # folders in the order of the table
        self.row = {}         # folder -> row index
        self.deps = {}        # folder -> direct dependencies
        self.widgets = set()  # folders that may include Qt Widgets
        self.row_names = []

    @staticmethod
    def Read(path):
        layers = Layers()
        row_widgets = False
        with open(path, encoding='utf-8') as f:
            for number, text in enumerate(f, 1):
                text = text.split('#', 1)[0].strip()
                if not text:
                    continue
                where = f'{path}:{number}'
                if text.startswith('['):
                    m = re.fullmatch(r'\[([\w-]+)\]\s*(\(widgets\))?', text)
                    if not m:
                        raise TableError(f'{where}: malformed row "{text}"')
                    layers.row_names.append(m.group(1))
                    row_widgets = m.group(2) is not None
                    continue
                if not layers.row_names:
                    raise TableError(f'{where}: folder before the first [row]')
                words = text.split()
                folder, rest = words[0], words[1:]
                widgets = row_widgets or WIDGETS_MARK in rest
                rest = [w for w in rest if w != WIDGETS_MARK]
                layers.Add(where, folder, rest, widgets)
        layers.Validate(path)
        return layers

    def Add(self, where, folder, deps, widgets):
        if folder in self.row:
            raise TableError(f'{where}: {folder} is listed twice')
        row = len(self.row_names) - 1
        for dep in deps:
            if dep not in self.row:
                raise TableError(f'{where}: {folder} depends on {dep}, which is not listed above it')
            if self.row[dep] > row:
                raise TableError(f'{where}: {folder} depends on {dep} of a higher row')
        self.order.append(folder)
        self.row[folder] = row
        self.deps[folder] = deps
        if widgets:
            self.widgets.add(folder)

    def Validate(self, path):
        windows = self.row_names.index('windows') if 'windows' in self.row_names else None
        for folder in self.order:
            if folder.endswith('/ui') and not folder.startswith('platform/') and self.row[folder] != windows:
                raise TableError(f'{path}: {folder} is a ui/ sub-folder outside the windows row')

    def Allowed(self, folder):
        """The folder itself and every folder it reaches through its dependencies."""
        seen = {folder}
        todo = list(self.deps[folder])
        while todo:
            dep = todo.pop()
            if dep not in seen:
                seen.add(dep)
                todo.extend(self.deps[dep])
        return seen

    def FolderOf(self, rel):
        """The table folder a path below src/ belongs to, or None. A ui/
        sub-folder not in the table gives the ui folder's own path, which
        the table then lacks."""
        parts = rel.split('/')[:-1]
        for n in range(len(parts), 0, -1):
            prefix = '/'.join(parts[:n])
            if prefix in self.row:
                below = parts[n:]
                if 'ui' in below:
                    return '/'.join(parts[:n + below.index('ui') + 1])
                return prefix
        if 'ui' in parts:
            return '/'.join(parts[:parts.index('ui') + 1])
        return '/'.join(parts[:1]) if parts else None


def WidgetHeaders(qt_widgets_dir):
    if not qt_widgets_dir or not os.path.isdir(qt_widgets_dir):
        return set()
    return {name for name in os.listdir(qt_widgets_dir) if not name.endswith('.h')}


def IsWidgetsInclude(name, widget_headers):
    if name == 'QtWidgets' or name.startswith('QtWidgets/'):
        return True
    return name in widget_headers


def Breaches(layers, src, widget_headers):
    """Yields (file, line, message) for each breach, files in sorted order."""
    allowed = {}
    for folder_dir, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp', '.hpp', '.inc')):
                continue
            path = os.path.join(folder_dir, name)
            rel = os.path.relpath(path, src).replace(os.sep, '/')
            own = layers.FolderOf(rel)
            if own is None:
                continue  # a file at the top of src/ (main.cpp) may include anything
            if own not in layers.row:
                yield path, 1, f'folder {own} is not in the layer table'
                continue
            if own not in allowed:
                allowed[own] = layers.Allowed(own)
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, text in enumerate(f, 1):
                    m = INCLUDE.match(text)
                    if not m:
                        continue
                    quoted, target = m.group(1) == '"', m.group(2).strip()
                    if not quoted:
                        if target in UMBRELLAS:
                            yield path, number, f'<{target}> is an umbrella header; include the classes used'
                        elif IsWidgetsInclude(target, widget_headers) and own not in layers.widgets:
                            yield path, number, f'{own} may not include Qt Widgets (<{target}>)'
                        continue
                    beside = os.path.normpath(os.path.join(folder_dir, target))
                    if os.path.exists(beside):
                        target_rel = os.path.relpath(beside, src).replace(os.sep, '/')
                        if target_rel.startswith('..'):
                            continue
                    else:
                        target_rel = os.path.normpath(target).replace(os.sep, '/')
                    other = layers.FolderOf(target_rel)
                    if other is None or other not in layers.row or other in allowed[own]:
                        continue
                    yield path, number, (f'{own} may not include {target} ({other}); '
                                         f'{own} depends on: {" ".join(layers.deps[own]) or "nothing"}')


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--table', required=True)
    parser.add_argument('--src')
    parser.add_argument('--qt-widgets', default='', help='the QtWidgets include folder')
    parser.add_argument('--list-deps', action='store_true',
                        help='print each folder and its direct dependencies, "folder=dep dep", and stop')
    args = parser.parse_args(argv)
    try:
        layers = Layers.Read(args.table)
    except TableError as e:
        print(f'{e}', file=sys.stderr)
        return 2
    if args.list_deps:
        for folder in layers.order:
            print(f'{folder}={" ".join(layers.deps[folder])}')
        return 0
    if not args.src:
        parser.error('--src is required')
    for path, line, message in Breaches(layers, args.src, WidgetHeaders(args.qt_widgets)):
        print(f'{path}:{line}: error: {message} (see {args.table})', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
