#pragma once

#include <vector>

#include <QString>

#include "platform/table/CRange.h"

namespace Table {

class CTable;

// Extends a block of cells over a larger range, or clears what a smaller
// range leaves out (the fill handle). As a series, each line of the block
// goes on as what it holds: numbers by their step, dates by days, day and
// month names in their order, text ending in a number by that number;
// anything else, and every line when no series is wanted, repeats.
class CAutoFill
{
public:
    explicit CAutoFill(CTable& table) : m_table(table) {}

    // The cells FillTo will write or clear.
    CRange GetAffectedRange(const CRange& source, const CRange& target) const;
    void FillTo(const CRange& source, const CRange& target, bool series);

    // The values after the given ones, as a series (count of them), or the
    // given ones repeated; backwards goes on before the first.
    static std::vector<QString> Extend(const std::vector<QString>& given, int count, bool series, bool backwards);

private:
    CTable& m_table;
};

} // namespace Table
