/*
 * Declares the tool tip as its own string type, told apart from CSubmitNameProperty by class.
 */
#pragma once

#include "pdf/forms/CStringProperty.h"

// A field's tool tip.
class CToolTipProperty : public CStringProperty
{
    DECLARE_SERIAL(CToolTipProperty)

public:
    // Called without an argument when an archive creates the object.
    explicit CToolTipProperty(CString value = CString());
    CToolTipProperty(const CToolTipProperty& other) = default;
    ~CToolTipProperty() override = default;

    static const AttributeTable<CToolTipProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
