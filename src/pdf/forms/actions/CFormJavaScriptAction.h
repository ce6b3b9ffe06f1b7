#pragma once

#include "pdf/forms/actions/CFormAction.h"

// Runs a JavaScript; the field's own scripts are actions of this kind.
class CFormJavaScriptAction : public CFormAction
{
    DECLARE_SERIAL(CFormJavaScriptAction)

public:
    CFormJavaScriptAction();
    CFormJavaScriptAction(const CFormJavaScriptAction& other) = default;
    ~CFormJavaScriptAction() override = default;

    static const AttributeTable<CFormJavaScriptAction>& GetAttributeTable();

    CFormAction* Clone() const override;
    CString GetDescription() const override;
    CString GetTypeKeyword() const override;
};
