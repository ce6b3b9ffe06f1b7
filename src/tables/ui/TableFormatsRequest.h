#pragma once

#include "commands/tables/ITableFormatsDlg.h"
#include "platform/mfc/CObject.h"

// The Table Formats dialog as the menu commands ask for it by name.
class TableFormatsRequest : public CObject, public ITableFormatsDlg
{
    DECLARE_DYNCREATE(TableFormatsRequest)

public:
    bool Run(DornelDoc* document, bool calendar, TableObject* table) override;
};
