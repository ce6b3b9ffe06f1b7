#pragma once

#include <memory>

#include "commands/tables/TableCellAttributeCmd.h"
#include "platform/table/CTableFormat.h"

// Gives every cell of the range a number format, or takes it away.
class CTableFormatAdjustCmd : public TableCellAttributeCmd
{
    DECLARE_DYNAMIC(CTableFormatAdjustCmd)

public:
    // Null: no format.
    CTableFormatAdjustCmd(const Table::CRange& range, const Table::CTableFormat* format);

    CString GetDescription(int maxLength) const override;

protected:
    void Apply(Table::CCell& cell) override;

private:
    std::unique_ptr<Table::CTableFormat> m_format;
};
