#pragma once

#include "commands/tables/ITableAutoFormatDlg.h"
#include "platform/mfc/CObject.h"

// The auto-format dialog as the table edit tool asks for it by name.
class TableAutoFormatRequest : public CObject, public ITableAutoFormatDlg
{
    DECLARE_DYNCREATE(TableAutoFormatRequest)

public:
    bool Run(DornelDoc* document, bool calendar, const Table::TableFormat* current) override;
    const Table::TableFormat* GetFormat() const override { return m_pFormat; }
    bool IsApplyAll() const override { return m_bApplyAll; }

private:
    const Table::TableFormat* m_pFormat = nullptr;
    bool m_bApplyAll = true;
};
