#pragma once

#include <QString>

#include <vector>

#include "commands/tables/TableSortOptions.h"
#include "platform/table/CValue.h"

namespace Table {
class CCell;
}

// The order of a table sort: cells compared by value, as numbers, by a
// custom order of texts or as text, empty cells last in either direction.
class TableSortComparer
{
public:
    // What a comparison gives when one text is empty and the other is not.
    static constexpr int kFirstEmpty = int(0x80000001);
    static constexpr int kSecondEmpty = 0x7FFFFFFF;

    // What a comparison reads of a cell, read once before the sort: a
    // cell's text is made from its story each time it is asked for.
    // Kept small, the sort touching three of them at each comparison: the
    // value's kind and number, its text (an error's code) asked of the cell
    // only when two errors meet.
    struct Key
    {
        bool present = false;
        Table::CValue::Kind kind = Table::CValue::Kind::Empty;
        double number = 0;
        QString text;
        // What LooksLikeNumber says of the text.
        bool numberLike = false;
        const Table::CCell* cell = nullptr;
        // A missing cell gives a key that is not present.
        static Key Of(const Table::CCell* cell);
    };
    // The keys of up to three cells of one row (or column); a key not set
    // is not present.
    struct Item
    {
        int index = 0;
        Key keys[3];
    };

    explicit TableSortComparer(const TableSortOptions& options) : m_options(options) {}

    // Negative, 0 or positive; kFirstEmpty or kSecondEmpty for an empty text
    // against a filled one.
    int CompareCells(const Table::CCell* first, const Table::CCell* second) const;
    int CompareKeys(const Key& first, const Key& second) const;
    // Whether the first item goes before the second.
    bool operator()(const Item& first, const Item& second) const;
    // The indexes of the items in their new order, those from `from` up to
    // `to` sorted, the others where they stand. The items themselves are
    // not moved: each holds three keys, too big to shuffle cheaply.
    std::vector<int> Order(const std::vector<Item>& items, int from, int to) const;

    // Texts that hold only white space and decimal digits with at most one
    // full stop.
    static bool LooksLikeNumber(const QString& text);
    // Their integer parts compared as unbounded integers: what a difference
    // of their values would say, without overflowing.
    static int CompareIntegerParts(const QString& first, const QString& second);

private:
    int CompareTexts(const Key& first, const Key& second) const;

    TableSortOptions m_options;
};
