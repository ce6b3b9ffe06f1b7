#pragma once

#include "pdf/forms/CStringProperty.h"

// A push button's caption.
class CCaptionProperty : public CStringProperty
{
    DECLARE_SERIAL(CCaptionProperty)

public:
    explicit CCaptionProperty(CString value = CString());
    CCaptionProperty(const CCaptionProperty& other) = default;
    ~CCaptionProperty() override = default;

    static const AttributeTable<CCaptionProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
