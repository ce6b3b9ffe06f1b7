#pragma once

#include "merge/IFieldChooser.h"
#include "platform/mfc/CObject.h"

// The field chooser of a new database as the e-commerce pages ask for it
// by name.
class ChooseFieldsRequest : public CObject, public IFieldChooser
{
    DECLARE_DYNCREATE(ChooseFieldsRequest)

public:
    bool Run(std::vector<CString>& names, const IsRequired& isRequired) override;
};
