#pragma once

#include <memory>

#include "commands/tables/TablePasteCmdBase.h"

// Pastes the clipboard into the table in the form the user chose in Paste
// Special.
class TablePasteSpecialCmd : public TablePasteCmdBase
{
    DECLARE_DYNAMIC(TablePasteSpecialCmd)

public:
    // Takes the format over.
    TablePasteSpecialCmd(Table::CImportFormat* format, bool formatOption);
    ~TablePasteSpecialCmd() override;

    CString GetDescription(int maxLength) const override;
    Table::CImportFormat* CreateImportFormat(const COleDataObject& data) override;

private:
    std::unique_ptr<Table::CImportFormat> m_pFormat;
};
