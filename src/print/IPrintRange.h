#pragma once

#include <vector>

// What the print dialog says of the pages to print, for those that lay
// them out before it closes (its preview).
class IPrintRange
{
public:
    virtual ~IPrintRange() = default;
    // 0 all pages, 3 the selection, 4 chosen ranges, other values a page
    // list.
    virtual int GetPrintRangeType() const = 0;
    // The page numbers of the range, 1-based.
    virtual std::vector<int> GetRange() const = 0;
};
