#pragma once

#include "commands/TableCellAttributeCmd.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CParaAttsDelta.h"

// Applies a paragraph format to the whole text of every cell of the range.
class TableCellApplyParaDeltaCmd : public TableCellAttributeCmd
{
    DECLARE_DYNAMIC(TableCellApplyParaDeltaCmd)

public:
    TableCellApplyParaDeltaCmd(Kernel::CPtr<const Story::CParaAttsDelta> value, const Table::CRange& range) : TableCellAttributeCmd(range), m_value(value) {}

    CString GetDescription(int maxLength) const override;

protected:
    void Apply(Table::CCell& cell) override;

private:
    Kernel::CPtr<const Story::CParaAttsDelta> m_value;
};
