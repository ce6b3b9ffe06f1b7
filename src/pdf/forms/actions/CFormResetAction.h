#pragma once

#include "pdf/forms/actions/CFormAction.h"

// Resets the form's fields.
class CFormResetAction : public CFormAction
{
    DECLARE_SERIAL(CFormResetAction)

public:
    CFormResetAction();
    CFormResetAction(const CFormResetAction& other) = default;
    ~CFormResetAction() override = default;

    static const AttributeTable<CFormResetAction>& GetAttributeTable();

    CFormAction* Clone() const override;
    CString GetDescription() const override;
    CString GetTypeKeyword() const override;
};
