#pragma once

#include <functional>
#include <vector>

#include "platform/mfc/CString.h"

// The field list of a new database ("ChooseFieldsRequest", made by run-time
// class): the user inserts, deletes, renames and orders field names.
class IFieldChooser
{
public:
    using IsRequired = std::function<bool(const CString&)>;
    virtual ~IFieldChooser() = default;
    // Starts from the names; a required name cannot be deleted or renamed.
    // True on OK, with the names in their new order.
    virtual bool Run(std::vector<CString>& names, const IsRequired& isRequired) = 0;
};
