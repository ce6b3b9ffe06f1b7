#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// The rows a Mal's price-bands text ("10,5.00:40,4.00") shows: the
// quantity each band goes up to and its price each. The text counts each
// band's size, the rows the running total.
class MalsPriceBands
{
public:
    struct Row
    {
        int upTo = 0;
        CString price;
        bool operator==(const Row& other) const = default;
    };

    // Reads up to the first entry that does not read; a size of 0 or less
    // counts as 1.
    static std::vector<Row> Parse(const CString& bands);
    // "%d,%s" per row, sizes from the differences, joined with ":".
    static CString Build(const std::vector<Row>& rows);
    // "Set": a whole number and a number put the row in place (the price
    // with two decimals), rows kept in ascending order; false, changing
    // nothing, for any other text.
    static bool Set(std::vector<Row>& rows, const CString& upTo, const CString& price);
};
