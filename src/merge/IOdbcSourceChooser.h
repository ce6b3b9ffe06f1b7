#pragma once

#include "platform/mfc/CString.h"

// The list of unixODBC's data sources ("OdbcSourceRequest", made by
// run-time class) in place of the driver manager's own prompt.
class IOdbcSourceChooser
{
public:
    virtual ~IOdbcSourceChooser() = default;
    // True with the chosen data-source name; false when cancelled.
    virtual bool Run(CString& sourceName) = 0;
};
