/*
 * Declares a string property that changes only the keyword and the copying of CStringProperty.
 */
#pragma once

#include "pdf/forms/CStringProperty.h"

// A push button's submit name, written as a tool tip.
class CSubmitNameProperty : public CStringProperty
{
    DECLARE_SERIAL(CSubmitNameProperty)

public:
    // The default argument makes this the default constructor too, which DECLARE_SERIAL needs to
    // create objects.
    explicit CSubmitNameProperty(CString value = CString());
    CSubmitNameProperty(const CSubmitNameProperty& other) = default;
    ~CSubmitNameProperty() override = default;

    static const AttributeTable<CSubmitNameProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
