#pragma once

#include "pdf/forms/actions/CFormAction.h"

// Hides or shows the named fields.
class CFormHideAction : public CFormAction
{
    DECLARE_SERIAL(CFormHideAction)

public:
    CFormHideAction();
    CFormHideAction(const CFormHideAction& other) = default;
    ~CFormHideAction() override = default;

    static const AttributeTable<CFormHideAction>& GetAttributeTable();

    CFormAction* Clone() const override;
    CString GetDescription() const override;
    CString GetTypeKeyword() const override;
};
