#pragma once

#include "commands/tables/TableCellAttributeCmd.h"

// Gives every cell of the range the text as its input, a formula when it
// starts with '='; the formulas' values are computed at once.
class TableCellTextCmd : public TableCellAttributeCmd
{
    DECLARE_DYNAMIC(TableCellTextCmd)

public:
    TableCellTextCmd(const Table::CRange& range, const CString& text);

    CString GetDescription(int maxLength) const override;

protected:
    void Apply(Table::CCell& cell) override;

private:
    CString m_strText;
};
