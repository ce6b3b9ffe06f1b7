#!/usr/bin/env python3
"""Writes tests/data/merge/products.mdb, a small Jet 4 (Access 2000) database.

Debian has no program that writes this format (mdbtools only reads it), so
the tests' read-only ODBC source is made here, with the standard library
alone. The file holds the system catalogue and one table, "Products":

    ItemName  text (255)   ItemID  text (50)   Price  double   Stock  long

with a few rows. Only what a reader needs is written: no indexes, no
property blobs, no long values. The layout follows the format notes that
ship with mdbtools (HACKING.md):

    page 0  database definition page (header; 128 bytes RC4-masked)
    page 1  data page holding the tables' page usage maps as rows
    page 2  table definition of MSysObjects (the catalogue)
    page 3  data page: the catalogue's rows
    page 4  table definition of Products
    page 5  data page: the products

Check the result with mdb-tables, mdb-schema, mdb-export, or through
unixODBC's isql with the MDBTools driver. The output is the same bytes on
every run, so the committed file can be compared with a fresh one:

    python3 scripts/make-mdb-fixture.py [output path]
"""

import struct
import sys
from pathlib import Path

PAGE = 4096

# Column types used here.
T_INT = 0x03      # 16-bit integer
T_LONG = 0x04     # 32-bit integer
T_DOUBLE = 0x07   # 64-bit float
T_TEXT = 0x0A     # UCS-2 text, variable length
T_OLE = 0x0B      # long binary value

FIXED_SIZES = {T_INT: 2, T_LONG: 4, T_DOUBLE: 8}

# Column flags: 0x01 fixed length, 0x02 may be null, 0x10 updatable.
FLAGS_FIXED = 0x13
FLAGS_VAR = 0x12

GENERAL_SORT = 0x0409    # "General" text sort order (English)

PRODUCTS = [
    # ItemName, ItemID, Price, Stock
    ("Mug", "M1", 9.99, 12),
    ("Cap", "C1", 5.0, 40),
    ("Tea towel", "T1", 3.5, 7),
]

MSYS_TDEF, MSYS_DATA, PRODUCTS_TDEF, PRODUCTS_DATA = 2, 3, 4, 5
MAP_PAGE = 1


def rc4(key, data):
    """The stream cipher that masks part of the header page."""
    state = list(range(256))
    j = 0
    for i in range(256):
        j = (j + state[i] + key[i % len(key)]) & 0xFF
        state[i], state[j] = state[j], state[i]
    out = bytearray()
    i = j = 0
    for byte in data:
        i = (i + 1) & 0xFF
        j = (j + state[i]) & 0xFF
        state[i], state[j] = state[j], state[i]
        out.append(byte ^ state[(state[i] + state[j]) & 0xFF])
    return bytes(out)


def header_page():
    page = bytearray(PAGE)
    page[0:4] = b"\x00\x01\x00\x00"
    page[4:20] = b"Standard Jet DB\x00"
    struct.pack_into("<I", page, 0x14, 1)          # Jet version: 1 is Jet 4
    masked = bytearray(128)                        # plain text of 0x18..0x97
    struct.pack_into("<H", masked, 0x3C - 0x18, 0x04E4)   # code page 1252
    struct.pack_into("<I", masked, 0x3E - 0x18, 0)        # database key: none
    struct.pack_into("<H", masked, 0x6E - 0x18, GENERAL_SORT)
    # Readers unmask these bytes with the fixed key 0x6b39dac7 (little endian).
    page[0x18:0x98] = rc4(struct.pack("<I", 0x6B39DAC7), bytes(masked))
    return page


def data_page(owner, rows):
    """A data page: rows stored from the end of the page towards its head."""
    page = bytearray(PAGE)
    page[0] = 0x01
    page[1] = 0x01
    struct.pack_into("<I", page, 4, owner)
    struct.pack_into("<H", page, 12, len(rows))
    end = PAGE
    for index, row in enumerate(rows):
        start = end - len(row)
        page[start:end] = row
        struct.pack_into("<H", page, 14 + 2 * index, start)
        end = start
    table_end = 14 + 2 * len(rows)
    assert end >= table_end, "rows overflow the page"
    struct.pack_into("<H", page, 2, end - table_end)   # free space
    return page


def usage_map(*pages):
    """A type 0 usage map: start page 0, then one bit per page."""
    bits = bytearray(64)
    for number in pages:
        bits[number // 8] |= 1 << (number % 8)
    return b"\x00" + struct.pack("<I", 0) + bytes(bits)


class Column:
    def __init__(self, name, kind, size=None):
        self.name = name
        self.kind = kind
        self.fixed = kind in FIXED_SIZES
        self.size = FIXED_SIZES[kind] if self.fixed else size
        self.number = 0
        self.var_index = 0
        self.fixed_offset = 0


def lay_out(columns):
    """Numbers the columns and places the fixed ones in the row."""
    fixed_offset = 0
    var_index = 0
    for number, column in enumerate(columns):
        column.number = number
        if column.fixed:
            column.fixed_offset = fixed_offset
            fixed_offset += column.size
        else:
            column.var_index = var_index
            var_index += 1
    return columns


def encode(column, value):
    if value is None:
        return None
    if column.kind == T_TEXT:
        return value.encode("utf-16-le")
    if column.kind == T_INT:
        return struct.pack("<h", value)
    if column.kind == T_LONG:
        return struct.pack("<i", value) if value < 0x80000000 else struct.pack("<I", value)
    if column.kind == T_DOUBLE:
        return struct.pack("<d", value)
    raise ValueError(column.kind)


def row(columns, values):
    """A Jet 4 row: column count, fixed values, variable values, the end of
    the data, the variable columns' offsets (last first), their count, and
    the null mask (a set bit means the value is there)."""
    fixed = [c for c in columns if c.fixed]
    variable = [c for c in columns if not c.fixed]
    encoded = {c.number: encode(c, v) for c, v in zip(columns, values)}
    out = bytearray(struct.pack("<H", len(columns)))
    fixed_area = bytearray(sum(c.size for c in fixed))
    for column in fixed:
        data = encoded[column.number]
        if data is not None:
            fixed_area[column.fixed_offset:column.fixed_offset + column.size] = data
    out += fixed_area
    offsets = []
    for column in variable:
        offsets.append(len(out))
        data = encoded[column.number]
        if data is not None:
            out += data
    if variable:
        out += struct.pack("<H", len(out))              # end of data
        for offset in reversed(offsets):
            out += struct.pack("<H", offset)
        out += struct.pack("<H", len(variable))
    mask = bytearray((len(columns) + 7) // 8)
    for column in columns:
        if encoded[column.number] is not None:
            mask[column.number // 8] |= 1 << (column.number % 8)
    out += mask
    return bytes(out)


def table_definition(columns, row_count, system, map_row, free_map_row):
    """A table definition page for a table without indexes."""
    page = bytearray(PAGE)
    page[0] = 0x02
    page[1] = 0x01
    struct.pack_into("<I", page, 4, 0)                  # no next page
    struct.pack_into("<I", page, 16, row_count)
    page[40] = 0x53 if system else 0x4E
    variable = sum(1 for c in columns if not c.fixed)
    struct.pack_into("<H", page, 41, len(columns))      # most columns a row has
    struct.pack_into("<H", page, 43, variable)
    struct.pack_into("<H", page, 45, len(columns))
    struct.pack_into("<I", page, 47, 0)                 # logical indexes
    struct.pack_into("<I", page, 51, 0)                 # index entries
    struct.pack_into("<I", page, 55, (MAP_PAGE << 8) | map_row)
    struct.pack_into("<I", page, 59, (MAP_PAGE << 8) | free_map_row)
    position = 63
    for column in columns:
        entry = bytearray(25)
        entry[0] = column.kind
        struct.pack_into("<H", entry, 5, column.number)
        struct.pack_into("<H", entry, 7, column.var_index)
        struct.pack_into("<H", entry, 9, column.number)
        struct.pack_into("<H", entry, 11, GENERAL_SORT)
        entry[15] = FLAGS_FIXED if column.fixed else FLAGS_VAR
        struct.pack_into("<H", entry, 21, column.fixed_offset)
        struct.pack_into("<H", entry, 23, column.size)
        page[position:position + 25] = entry
        position += 25
    for column in columns:
        name = column.name.encode("utf-16-le")
        struct.pack_into("<H", page, position, len(name))
        page[position + 2:position + 2 + len(name)] = name
        position += 2 + len(name)
    struct.pack_into("<H", page, position, 0xFFFF)      # no column usage maps
    position += 2
    struct.pack_into("<I", page, 8, position)           # definition length
    struct.pack_into("<H", page, 2, PAGE - position - 8)
    return page


def build():
    catalogue = lay_out([
        Column("Id", T_LONG), Column("ParentId", T_LONG), Column("Name", T_TEXT, 510),
        Column("Type", T_INT), Column("Flags", T_LONG),
        # Readers insist on the properties column; every row leaves it null.
        Column("LvProp", T_OLE, 0),
    ])
    products = lay_out([
        Column("ItemName", T_TEXT, 510), Column("ItemID", T_TEXT, 100),
        Column("Price", T_DOUBLE), Column("Stock", T_LONG),
    ])
    tables_folder = 0x0F000001
    entries = [
        # Id, ParentId, Name, Type (1 table), Flags (0x80000002 system), LvProp
        (MSYS_TDEF, tables_folder, "MSysObjects", 1, 0x80000002, None),
        (PRODUCTS_TDEF, tables_folder, "Products", 1, 0, None),
    ]
    pages = [
        header_page(),
        data_page(0, [usage_map(MSYS_DATA), usage_map(MSYS_DATA),
                      usage_map(PRODUCTS_DATA), usage_map(PRODUCTS_DATA)]),
        table_definition(catalogue, len(entries), True, 0, 1),
        data_page(MSYS_TDEF, [row(catalogue, e) for e in entries]),
        table_definition(products, len(PRODUCTS), False, 2, 3),
        data_page(PRODUCTS_TDEF, [row(products, p) for p in PRODUCTS]),
    ]
    return b"".join(pages)


def main():
    default = Path(__file__).resolve().parent.parent / "tests" / "data" / "merge" / "products.mdb"
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(build())


if __name__ == "__main__":
    main()
