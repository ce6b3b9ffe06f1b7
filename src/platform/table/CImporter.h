#pragma once

#include <memory>
#include <vector>

class COleDataObject;

namespace Table {

class CImportFormat;

// Picks the way of reading clipboard or dropped data into cells.
class CImporter
{
public:
    // The program's own cells when offered and formatting is kept, else
    // comma-separated text, else tab-separated text; the format has read
    // the data. Null when none of them reads it. The caller owns it.
    CImportFormat* NewOleFormat(const COleDataObject& data, bool keepFormatting, bool formatOption) const;
    // Every way of reading the data, in that order, each having read it:
    // what Paste Special offers.
    std::vector<std::unique_ptr<CImportFormat>> NewOleFormats(const COleDataObject& data) const;
};

} // namespace Table
