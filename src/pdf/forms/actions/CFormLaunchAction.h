#pragma once

#include "pdf/forms/actions/CFormAction.h"

// Opens a file.
class CFormLaunchAction : public CFormAction
{
    DECLARE_SERIAL(CFormLaunchAction)

public:
    CFormLaunchAction();
    CFormLaunchAction(const CFormLaunchAction& other) = default;
    ~CFormLaunchAction() override = default;

    static const AttributeTable<CFormLaunchAction>& GetAttributeTable();

    CFormAction* Clone() const override;
    CString GetDescription() const override;
    CString GetTypeKeyword() const override;
};
