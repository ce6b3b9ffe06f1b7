#pragma once

#include "commands/tables/ITableInsertDlg.h"
#include "platform/mfc/CObject.h"

// The insert dialog as the table edit tool asks for it by name.
class TableInsertRequest : public CObject, public ITableInsertDlg
{
    DECLARE_DYNCREATE(TableInsertRequest)

public:
    void SetColumns(bool columns) override { m_bColumns = columns; }
    bool Run() override;
    int GetCount() const override { return m_nCount; }
    bool IsBefore() const override { return m_bBefore; }

private:
    bool m_bColumns = false;
    int m_nCount = 1;
    bool m_bBefore = true;
};
