#pragma once

#include "merge/IOdbcSourceChooser.h"
#include "platform/mfc/CObject.h"

// The list of unixODBC's data sources as the data source dialog asks for it.
class OdbcSourceRequest : public CObject, public IOdbcSourceChooser
{
    DECLARE_DYNCREATE(OdbcSourceRequest)

public:
    bool Run(CString& sourceName) override;
};
