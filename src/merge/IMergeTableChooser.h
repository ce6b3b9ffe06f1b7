#pragma once

#include <QStringList>

#include "platform/mfc/CString.h"

// The choice of one table of a data source with several
// ("MergeSelectTableRequest", made by run-time class).
class IMergeTableChooser
{
public:
    virtual ~IMergeTableChooser() = default;
    // True with the chosen name; false when cancelled.
    virtual bool Run(const QStringList& names, CString& chosen) = 0;
};
