#pragma once

#include "pdf/forms/actions/CFormAction.h"

// Runs one of the viewer's menu commands.
class CFormNamedAction : public CFormAction
{
    DECLARE_SERIAL(CFormNamedAction)

public:
    CFormNamedAction();
    CFormNamedAction(const CFormNamedAction& other) = default;
    ~CFormNamedAction() override = default;

    static const AttributeTable<CFormNamedAction>& GetAttributeTable();

    CFormAction* Clone() const override;
    CString GetDescription() const override;
    CString GetTypeKeyword() const override;
};
