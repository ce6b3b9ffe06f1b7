#pragma once

#include "platform/mfc/CStringArray.h"

// The "Select Fields" dialog ("DlgFieldsRequest", made by run-time class):
// which fields of a data source become a table's columns.
class IDlgFields
{
public:
    virtual ~IDlgFields() = default;
    virtual void SetFields(const CStringArray& names) = 0;
    // True on OK.
    virtual bool Run() = 0;
    // The state stored on OK; an index outside the fields throws
    // CInvalidArgException.
    virtual bool IsFieldSelected(int index) const = 0;
};
