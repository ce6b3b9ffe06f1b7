#!/usr/bin/env python3
"""Checks that no source of src/ includes a layer above its own.

Usage: layer_check.py --table layers.txt --src <src dir> [--qt-widgets <dir>] [--all]
       layer_check.py --table layers.txt --list-deps

The table (layers.txt beside this script) says which folder may include which,
and, inside a folder with an [inside <folder>] block, which of its sub-folders
may include which. The first breach (every breach with --all) is printed as
"file:line: error: ..." and the exit status is 1; a table that breaks its own
rules exits with 2.
"""

import argparse
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
WIDGETS_MARK = '(widgets)'
# Umbrella headers pull a whole module into every unit that includes them.
UMBRELLAS = {'QtCore', 'QtGui', 'QtWidgets', 'QtNetwork', 'QtXml', 'QtConcurrent'}


class TableError(Exception):
    pass


class Graph:
    """Named nodes in table order, each with the nodes it depends on directly;
    a node depends only on nodes listed before it, so there is no cycle."""

    def __init__(self):
        self.order = []
        self.deps = {}
        self._allowed = {}

    def Add(self, where, name, deps):
        if name in self.deps:
            raise TableError(f'{where}: {name} is listed twice')
        for dep in deps:
            if dep not in self.deps:
                raise TableError(f'{where}: {name} depends on {dep}, which is not listed above it')
        self.order.append(name)
        self.deps[name] = deps

    def Allowed(self, name):
        """The node itself and every node it reaches through its dependencies."""
        if name not in self._allowed:
            seen = {name}
            todo = list(self.deps[name])
            while todo:
                dep = todo.pop()
                if dep not in seen:
                    seen.add(dep)
                    todo.extend(self.deps[dep])
            self._allowed[name] = seen
        return self._allowed[name]


def Covers(pattern, rel):
    """Whether the path pattern (a file or folder below src/, "*" for any
    characters) names rel itself or a folder above it."""
    if fnmatch.fnmatchcase(rel, pattern):
        return True
    parts = rel.split('/')
    return any(fnmatch.fnmatchcase('/'.join(parts[:n]), pattern) for n in range(1, len(parts)))


class Layers:
    """The table: each folder's row, its direct dependencies and whether it
    may include Qt Widgets; the order of the sub-folders inside a folder; and
    the single includes allowed against that order."""

    def __init__(self):
        self.graph = Graph()  # the folders, each one library
        self.row = {}         # folder -> row index
        self.widgets = set()  # folders that may include Qt Widgets
        self.row_names = []
        self.inside = {}      # folder -> Graph of the folder itself and its sub-folders
        self.allows = []      # (from, [to...]): an include allowed against the order

    @property
    def order(self):
        return self.graph.order

    @property
    def deps(self):
        return self.graph.deps

    @staticmethod
    def Read(path):
        layers = Layers()
        row_widgets = False
        inside = None
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                text, _, comment = line.partition('#')
                text = text.strip()
                if not text:
                    continue
                where = f'{path}:{number}'
                if text.startswith('['):
                    m = re.fullmatch(r'\[inside\s+([\w/-]+)\]', text)
                    if m:
                        inside = layers.StartInside(where, m.group(1))
                        continue
                    m = re.fullmatch(r'\[([\w-]+)\]\s*(\(widgets\))?', text)
                    if not m:
                        raise TableError(f'{where}: malformed row "{text}"')
                    if inside is not None:
                        raise TableError(f'{where}: row [{m.group(1)}] after an [inside] block')
                    layers.row_names.append(m.group(1))
                    row_widgets = m.group(2) is not None
                    continue
                if not layers.row_names:
                    raise TableError(f'{where}: folder before the first [row]')
                words = text.split()
                if words[0] == 'allow':
                    layers.AddAllow(where, inside, words[1:], comment.strip())
                    continue
                folder, rest = words[0], words[1:]
                if inside is not None:
                    layers.AddInside(where, inside, folder, rest)
                    continue
                widgets = row_widgets or WIDGETS_MARK in rest
                rest = [w for w in rest if w != WIDGETS_MARK]
                layers.Add(where, folder, rest, widgets)
        layers.Validate(path)
        return layers

    def Add(self, where, folder, deps, widgets):
        row = len(self.row_names) - 1
        self.graph.Add(where, folder, deps)
        for dep in deps:
            if self.row[dep] > row:
                raise TableError(f'{where}: {folder} depends on {dep} of a higher row')
        self.row[folder] = row
        if widgets:
            self.widgets.add(folder)

    def StartInside(self, where, folder):
        if folder not in self.row:
            raise TableError(f'{where}: [inside {folder}] names no folder of the table')
        if folder in self.inside:
            raise TableError(f'{where}: [inside {folder}] is given twice')
        self.inside[folder] = Graph()
        return folder

    def AddInside(self, where, folder, sub, deps):
        if sub != folder and (not sub.startswith(folder + '/') or '/' in sub[len(folder) + 1:]):
            raise TableError(f'{where}: {sub} is not {folder} or one of its sub-folders')
        if sub != folder and sub in self.row:
            raise TableError(f'{where}: {sub} is a library of its own, ordered by the rows above')
        self.inside[folder].Add(where, sub, deps)

    def AddAllow(self, where, folder, words, reason):
        # Only inside a folder: between folders the rows alone decide, so the
        # libraries never form a cycle.
        if folder is None:
            raise TableError(f'{where}: an allow row belongs to an [inside] block')
        if len(words) < 2:
            raise TableError(f'{where}: an allow row names a file or folder and what it may include')
        for path in words:
            if path != folder and not path.startswith(folder + '/'):
                raise TableError(f'{where}: {path} is not inside {folder}')
        if not reason:
            raise TableError(f'{where}: an allow row says why after "#"')
        self.allows.append((words[0], words[1:]))

    def Validate(self, path):
        windows = self.row_names.index('windows') if 'windows' in self.row_names else None
        for folder in self.order:
            if folder.endswith('/ui') and not folder.startswith('platform/') and self.row[folder] != windows:
                raise TableError(f'{path}: {folder} is a ui/ sub-folder outside the windows row')

    def Allowed(self, folder):
        return self.graph.Allowed(folder)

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

    @staticmethod
    def SubFolderOf(folder, rel):
        """The sub-folder of folder that holds rel, or folder itself for its
        own files."""
        below = rel[len(folder) + 1:].split('/')
        return f'{folder}/{below[0]}' if len(below) > 1 else folder

    def IsAllowedInclude(self, rel, target_rel):
        return any(Covers(source, rel) and any(Covers(to, target_rel) for to in targets)
                   for source, targets in self.allows)


def WidgetHeaders(qt_widgets_dir):
    if not qt_widgets_dir or not os.path.isdir(qt_widgets_dir):
        return set()
    return {name for name in os.listdir(qt_widgets_dir) if not name.endswith('.h')}


def IsWidgetsInclude(name, widget_headers):
    if name == 'QtWidgets' or name.startswith('QtWidgets/'):
        return True
    return name in widget_headers


def ProjectFolders(src):
    """The top folders of src/: an angle-bracket include that starts with one
    of them names a project header."""
    return {name for name in os.listdir(src) if os.path.isdir(os.path.join(src, name))}


def Breaches(layers, src, widget_headers):
    """Yields (file, line, message) for each breach, files in sorted order."""
    allowed = {}
    project = ProjectFolders(src)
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
            inside = layers.inside.get(own)
            own_sub = layers.SubFolderOf(own, rel) if inside else None
            if inside and own_sub not in inside.deps:
                what = f'the files directly in {own} are' if own_sub == own else f'sub-folder {own_sub} is'
                yield path, 1, f'{what} not in the layer table ([inside {own}])'
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, text in enumerate(f, 1):
                    m = INCLUDE.match(text)
                    if not m:
                        continue
                    quoted, target = m.group(1) == '"', m.group(2).strip()
                    if not quoted and target.split('/', 1)[0] not in project:
                        if target in UMBRELLAS:
                            yield path, number, f'<{target}> is an umbrella header; include the classes used'
                        elif IsWidgetsInclude(target, widget_headers) and own not in layers.widgets:
                            yield path, number, f'{own} may not include Qt Widgets (<{target}>)'
                        continue
                    beside = os.path.normpath(os.path.join(folder_dir, target))
                    if quoted and os.path.exists(beside):
                        target_rel = os.path.relpath(beside, src).replace(os.sep, '/')
                        if target_rel.startswith('..'):
                            continue
                    else:
                        target_rel = os.path.normpath(target).replace(os.sep, '/')
                    other = layers.FolderOf(target_rel)
                    if other is None or other not in layers.row:
                        continue
                    if other != own or not inside:
                        if other not in allowed[own]:
                            yield path, number, (f'{own} may not include {target} ({other}); '
                                                 f'{own} depends on: {" ".join(layers.deps[own]) or "nothing"}')
                        continue
                    other_sub = layers.SubFolderOf(own, target_rel)
                    if other_sub not in inside.Allowed(own_sub) and not layers.IsAllowedInclude(rel, target_rel):
                        yield path, number, (f'{own_sub} may not include {target} ({other_sub}); '
                                             f'inside {own}, {own_sub} depends on: '
                                             f'{" ".join(inside.deps[own_sub]) or "nothing"}')


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--table', required=True)
    parser.add_argument('--src')
    parser.add_argument('--qt-widgets', default='', help='the QtWidgets include folder')
    parser.add_argument('--all', action='store_true', help='print every breach, not only the first')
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
    failed = False
    for path, line, message in Breaches(layers, args.src, WidgetHeaders(args.qt_widgets)):
        print(f'{path}:{line}: error: {message} (see {args.table})', file=sys.stderr)
        failed = True
        if not args.all:
            break
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
