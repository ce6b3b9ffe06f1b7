#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a text field names a file to submit (viewers of level 5 on).
class CFileSelectProperty : public CIntProperty
{
    DECLARE_SERIAL(CFileSelectProperty)

public:
    explicit CFileSelectProperty(int value = 0);
    CFileSelectProperty(const CFileSelectProperty& other) = default;
    ~CFileSelectProperty() override = default;

    static const AttributeTable<CFileSelectProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
