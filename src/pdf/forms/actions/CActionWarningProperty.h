/*
 * Declares a yes-or-no form option kept as an integer, with keyword and value text asked for
 * separately.
 */
#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether the viewer warns before the action runs.
class CActionWarningProperty : public CIntProperty
{
    DECLARE_SERIAL(CActionWarningProperty)

public:
    // The default of 1 prints as "true"; explicit keeps a bare int from turning into a property.
    explicit CActionWarningProperty(int value = 1);
    CActionWarningProperty(const CActionWarningProperty& other) = default;
    ~CActionWarningProperty() override = default;

    static const AttributeTable<CActionWarningProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
