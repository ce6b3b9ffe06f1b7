/*
 * Puts a boolean option on top of CIntProperty, so the value stays an integer until its option
 * text is asked for.
 */
#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether another document opens in a window of its own.
class CNewWindowProperty : public CIntProperty
{
    DECLARE_SERIAL(CNewWindowProperty)

public:
    // Without an argument the value is 1, which GetOptionValue writes as true.
    explicit CNewWindowProperty(int value = 1);
    CNewWindowProperty(const CNewWindowProperty& other) = default;
    ~CNewWindowProperty() override = default;

    static const AttributeTable<CNewWindowProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
