#pragma once

#include "merge/IMergeTableChooser.h"
#include "platform/mfc/CObject.h"

// The table choice as a recordset without a table name asks for it.
class MergeSelectTableRequest : public CObject, public IMergeTableChooser
{
    DECLARE_DYNCREATE(MergeSelectTableRequest)

public:
    bool Run(const QStringList& names, CString& chosen) override;
};
