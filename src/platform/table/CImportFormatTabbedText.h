#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/table/CImportFormat.h"
#include "platform/table/CRange.h"

class QMimeData;

namespace Table {

class CTable;

// Text with cells split by tabs and rows by line ends, as spreadsheets and
// other tables put on the clipboard.
class CImportFormatTabbedText : public CImportFormat
{
public:
    // Larger blocks are cut to these: a few bytes of tabs and line ends
    // must not make millions of cells.
    static constexpr int kMaxColumns = 1000;
    static constexpr int kMaxRows = 10000;

    // False, with nothing kept, when there is no text.
    bool SetData(const CString& text);
    bool SetData(const QMimeData* data);
    bool SetData(const COleDataObject& data) override;
    int GetDataWidth() const override { return m_nColumns; }
    int GetDataHeight() const override { return int(m_rows.size()); }
    const CString& GetText(int column, int row) const;
    CRange Import(CTable& table, CUndoCells* undo, const CRange& at) const override;
    CString GetDescription() const override;
    CImportFormat* Clone() const override { return new CImportFormatTabbedText(*this); }

    // Writes the cells into the table from the cell at `at`; with `grow`
    // columns and rows are added where the table is too small, otherwise
    // what falls outside is dropped. Answers the block written.
    CRange InsertTabbedText(CTable& table, const CPoint& at, bool grow) const;

protected:
    // Keeps the rows, cut to the limits (a row that would take the block
    // past the cell limit is left out with all after it).
    void SetRows(std::vector<std::vector<CString>> rows);

private:
    std::vector<std::vector<CString>> m_rows;
    int m_nColumns = 0;
};

} // namespace Table
