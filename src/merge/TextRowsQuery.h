#pragma once

#include <memory>
#include <vector>

class CADOFilter;
class CADOSort;
class DataRowset;

// The filters and sort keys of a recordset applied to rows read from a text
// file, as a query over text columns would apply them: an empty field is
// null, AND binds before OR, text compares character by character (upper
// cased with ignore case), and the sort is stable with nulls first.
class TextRowsQuery
{
public:
    // False when a filter or key names no column (the query fails then).
    static bool Apply(DataRowset source, const std::vector<std::unique_ptr<CADOFilter>>& filters,
                      const std::vector<std::unique_ptr<CADOSort>>& sorts, DataRowset& result);
};
