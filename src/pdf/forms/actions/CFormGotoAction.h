#pragma once

#include "pdf/forms/actions/CFormAction.h"

// Goes to a page of this document.
class CFormGotoAction : public CFormAction
{
    DECLARE_SERIAL(CFormGotoAction)

public:
    CFormGotoAction();
    CFormGotoAction(const CFormGotoAction& other) = default;
    ~CFormGotoAction() override = default;

    static const AttributeTable<CFormGotoAction>& GetAttributeTable();

    CFormAction* Clone() const override;
    CString GetDescription() const override;
    CString GetTypeKeyword() const override;
};
