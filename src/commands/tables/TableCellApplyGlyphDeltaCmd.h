#pragma once

#include "commands/tables/TableCellAttributeCmd.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

// Applies a character format to the whole text of every cell of the range.
class TableCellApplyGlyphDeltaCmd : public TableCellAttributeCmd
{
    DECLARE_DYNAMIC(TableCellApplyGlyphDeltaCmd)

public:
    // The cells' stories are kept whole: undo gives their text back as it was
    // formatted, which the cells' formatting alone does not hold.
    TableCellApplyGlyphDeltaCmd(Kernel::CPtr<const Story::CGlyphAttsDelta> value, const Table::CRange& range)
        : TableCellAttributeCmd(range), m_value(value)
    {
        SetSavesInput(true);
    }

    CString GetDescription(int maxLength) const override;

protected:
    void Apply(Table::CCell& cell) override;

private:
    Kernel::CPtr<const Story::CGlyphAttsDelta> m_value;
};
