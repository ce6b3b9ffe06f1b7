#pragma once

#include "platform/table/CImportFormatNative.h"

// The program's own cells pasted into a table, taking what its kind names:
// bit 0 the cells' words (plain text and formulas), bit 1 the cells'
// formatting, bit 3 the text as it was edited, with its runs and paragraph
// formats (formulas stay formulas).
class TableImportFormatNative : public Table::CImportFormatNative
{
public:
    enum Kind : int
    {
        TakesText = 1,
        TakesFormatting = 2,
        TakesEditedText = 8,
    };
    // The kinds the table importer offers, in its order.
    static constexpr int kKinds[] = {1, 3, 9, 255, 8};

    explicit TableImportFormatNative(int kind);
    TableImportFormatNative(const TableImportFormatNative& other) = default;
    ~TableImportFormatNative() override;

    int GetKind() const { return m_nKind; }
    CString GetDescription() const override;
    Table::CImportFormat* Clone() const override { return new TableImportFormatNative(*this); }
    bool KeepsFormatting() const override { return (m_nKind & (TakesFormatting | TakesEditedText)) != 0; }

protected:
    void PasteCell(Table::CCell& target, const Table::CCell& source) const override;

private:
    int m_nKind;
};
