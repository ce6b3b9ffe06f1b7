#pragma once

#include "commands/TableCellAttributeCmd.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

// Applies a character format to the whole text of every cell of the range.
class TableCellApplyGlyphDeltaCmd : public TableCellAttributeCmd
{
    DECLARE_DYNAMIC(TableCellApplyGlyphDeltaCmd)

public:
    TableCellApplyGlyphDeltaCmd(Kernel::CPtr<const Story::CGlyphAttsDelta> value, const Table::CRange& range) : TableCellAttributeCmd(range), m_value(value) {}

    CString GetDescription(int maxLength) const override;

protected:
    void Apply(Table::CCell& cell) override;

private:
    Kernel::CPtr<const Story::CGlyphAttsDelta> m_value;
};
