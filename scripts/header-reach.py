#!/usr/bin/env python3
"""How far a header reaches: of every compile unit (the .cpp files below the
source folders), the share whose include closure holds it, and the number of
files of src/ that include it directly.

Usage: scripts/header-reach.py [header ...]
       (default: src/document/DornelDoc.h src/model/DrawObject.h)
Headers are paths from the repository's root. Quoted and angle-bracket
includes of project headers are followed (a path from src/, else beside the
including file); system and library headers are not.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, 'src')
UNIT_FOLDERS = ['src', 'tests', 'bench', 'fuzz']
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)

_direct = {}


def Includes(path):
    """The project files the file includes directly, as absolute paths."""
    if path in _direct:
        return _direct[path]
    found = []
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
    except OSError:
        text = ''
    for name in INCLUDE.findall(text):
        for base in (SRC, os.path.dirname(path), os.path.join(ROOT, 'tests')):
            candidate = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(candidate):
                found.append(candidate)
                break
    _direct[path] = found
    return found


def Closure(path):
    seen = set()
    stack = [path]
    while stack:
        for header in Includes(stack.pop()):
            if header not in seen:
                seen.add(header)
                stack.append(header)
    return seen


def Units():
    for folder in UNIT_FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith('.cpp'):
                    yield os.path.join(dirpath, name)


def main():
    headers = sys.argv[1:] or ['src/document/DornelDoc.h', 'src/model/DrawObject.h']
    targets = [os.path.normpath(os.path.join(ROOT, h)) for h in headers]
    units = list(Units())
    reached = {t: 0 for t in targets}
    for unit in units:
        closure = Closure(unit)
        for t in targets:
            if t in closure:
                reached[t] += 1
    src_files = [os.path.join(d, n) for d, _, fs in os.walk(SRC) for n in fs if n.endswith(('.cpp', '.h'))]
    print(f'{len(units)} compile units')
    for header, t in zip(headers, targets):
        direct = sum(1 for f in src_files if f != t and t in Includes(f))
        share = 100.0 * reached[t] / len(units) if units else 0.0
        print(f'{header}: reaches {reached[t]} units ({share:.1f}%), included directly by {direct} files of src/')


if __name__ == '__main__':
    main()
