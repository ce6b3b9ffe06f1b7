#pragma once

#include "pdf/forms/actions/CFormAction.h"

// Opens a web address.
class CFormURLAction : public CFormAction
{
    DECLARE_SERIAL(CFormURLAction)

public:
    CFormURLAction();
    CFormURLAction(const CFormURLAction& other) = default;
    ~CFormURLAction() override = default;

    static const AttributeTable<CFormURLAction>& GetAttributeTable();

    CFormAction* Clone() const override;
    CString GetDescription() const override;
    CString GetTypeKeyword() const override;
};
