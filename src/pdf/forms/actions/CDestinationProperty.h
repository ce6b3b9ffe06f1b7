/*
 * Declares a page-number form option that relies on its integer base class to hold the value.
 */
#pragma once

#include "pdf/forms/CIntProperty.h"

// The page an action goes to, counted from 1.
class CDestinationProperty : public CIntProperty
{
    DECLARE_SERIAL(CDestinationProperty)

public:
    // Without an argument the value is 1, the first page, as pages count from 1.
    explicit CDestinationProperty(int value = 1);
    CDestinationProperty(const CDestinationProperty& other) = default;
    ~CDestinationProperty() override = default;

    static const AttributeTable<CDestinationProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
