#pragma once

#include "pdf/forms/actions/CFormAction.h"

// Submits the form's fields to an address.
class CFormSubmitAction : public CFormAction
{
    DECLARE_SERIAL(CFormSubmitAction)

public:
    CFormSubmitAction();
    CFormSubmitAction(const CFormSubmitAction& other) = default;
    ~CFormSubmitAction() override = default;

    static const AttributeTable<CFormSubmitAction>& GetAttributeTable();

    CFormAction* Clone() const override;
    CString GetDescription() const override;
    CString GetTypeKeyword() const override;
};
