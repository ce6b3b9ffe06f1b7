#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// What a table sort compares by: the direction of each key, case, numbers
// and empty cells, and an optional order of texts that sort first.
struct TableSortOptions
{
    enum Flag : unsigned char
    {
        FirstAscending = 0x01,
        SecondAscending = 0x02,
        ThirdAscending = 0x04,
        IgnoreCase = 0x08,
        NumbersAsNumbers = 0x10,
        EmptyLast = 0x20
    };
    unsigned char flags = IgnoreCase | NumbersAsNumbers | EmptyLast;
    std::vector<CString> customOrder;

    // The pieces before each comma, trimmed: "Normal" gives none.
    static std::vector<CString> SplitOrder(const CString& order);
};
