#pragma once

#include "platform/table/CImportFormatTabbedText.h"

namespace Table {

// Comma-separated text as spreadsheets offer it ("Csv", text/csv): fields
// in double quotes may hold commas, line ends and doubled quotes. Capped
// as tabbed text is.
class CImportFormatCsv : public CImportFormatTabbedText
{
public:
    // False, with nothing kept, when there is no text.
    bool ParseCsv(const QString& text);
    bool SetData(const COleDataObject& data) override;
    CString GetDescription() const override;
    CImportFormat* Clone() const override { return new CImportFormatCsv(*this); }
};

} // namespace Table
