#pragma once

#include "commands/tables/TablePasteCmdBase.h"

// Pastes cells, or text as cells, into the table from the selected cell.
class TablePasteCmd : public TablePasteCmdBase
{
    DECLARE_DYNAMIC(TablePasteCmd)

public:
    TablePasteCmd(bool keepFormatting, bool formatOption, bool importOption, const COleDataObject* data = nullptr);

    CString GetDescription(int maxLength) const override;
    Table::CImportFormat* CreateImportFormat(const COleDataObject& data) override;

private:
    bool m_bKeepFormatting;
};
