#pragma once

#include "platform/mfc/CString.h"

class COleDataSource;

namespace Table {

class CRange;
class CTable;

// Offers a block of cells to the clipboard or a drag: the program's own
// form, tab-separated text and comma-separated text.
class CExporter
{
public:
    void CacheData(COleDataSource& source, const CTable& table, const CRange& range) const;
    // The block as text: cells by tabs (or commas, quoted where needed),
    // rows by line ends.
    static CString GetTabbedText(const CTable& table, const CRange& range);
    static CString GetCsvText(const CTable& table, const CRange& range);
};

} // namespace Table
