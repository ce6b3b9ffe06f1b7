#pragma once

#include "commands/tables/TableCellAttributeCmd.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CParaAttsDelta.h"

// Applies a paragraph format to the whole text of every cell of the range.
class TableCellApplyParaDeltaCmd : public TableCellAttributeCmd
{
    DECLARE_DYNAMIC(TableCellApplyParaDeltaCmd)

public:
    // The cells' stories are kept whole: a paragraph's format lives in the
    // story, which the cells' formatting alone does not hold.
    TableCellApplyParaDeltaCmd(Kernel::CPtr<const Story::CParaAttsDelta> value, const Table::CRange& range)
        : TableCellAttributeCmd(range), m_value(value)
    {
        SetSavesInput(true);
    }

    CString GetDescription(int maxLength) const override;

protected:
    void Apply(Table::CCell& cell) override;

private:
    Kernel::CPtr<const Story::CParaAttsDelta> m_value;
};
