#pragma once

#include <QByteArray>

#include "platform/table/CImportFormat.h"

namespace Table {

class CCell;

// The program's own form of a block of cells ("Tessary Table Cells"): the
// cells with their text, formulas and formats, as a table of the block's
// size in its archive form.
class CImportFormatNative : public CImportFormat
{
public:
    static CString GetFormatName() { return CString(u"Tessary Table Cells"); }
    // The block in this form.
    static QByteArray Write(const CTable& table, const CRange& range);

    // Reads bytes of this form; false, with nothing kept, for anything
    // else (a damaged form is refused whole).
    bool SetBytes(const QByteArray& bytes);
    bool SetData(const COleDataObject& data) override;
    int GetDataWidth() const override { return m_nColumns; }
    int GetDataHeight() const override { return m_nRows; }
    CRange Import(CTable& table, CUndoCells* undo, const CRange& at) const override;
    CString GetDescription() const override;
    CImportFormat* Clone() const override { return new CImportFormatNative(*this); }
    bool KeepsFormatting() const override { return true; }

protected:
    // One cell of the block into the table's cell: text, formulas and
    // formats.
    virtual void PasteCell(CCell& target, const CCell& source) const;

private:
    QByteArray m_bytes;
    int m_nColumns = 0;
    int m_nRows = 0;
};

} // namespace Table
