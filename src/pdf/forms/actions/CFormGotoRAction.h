#pragma once

#include "pdf/forms/actions/CFormAction.h"

// Goes to a page of another PDF document.
class CFormGotoRAction : public CFormAction
{
    DECLARE_SERIAL(CFormGotoRAction)

public:
    CFormGotoRAction();
    CFormGotoRAction(const CFormGotoRAction& other) = default;
    ~CFormGotoRAction() override = default;

    static const AttributeTable<CFormGotoRAction>& GetAttributeTable();

    CFormAction* Clone() const override;
    CString GetDescription() const override;
    CString GetTypeKeyword() const override;
};
