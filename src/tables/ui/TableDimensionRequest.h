#pragma once

#include "commands/tables/ITableDimensionDlg.h"
#include "platform/mfc/CObject.h"

// The column width / row height dialog as the table edit tool asks for it.
class TableDimensionRequest : public CObject, public ITableDimensionDlg
{
    DECLARE_DYNCREATE(TableDimensionRequest)

public:
    bool Run(DornelDoc* document, bool columns, int length) override;
    int GetLength() const override { return m_nLength; }

private:
    int m_nLength = -1;
};
