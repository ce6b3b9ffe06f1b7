/*
 * Declares the form option that holds a single text.
 */
#pragma once

#include "pdf/forms/CFormProperty.h"

// A text option.
class CStringProperty : public CFormProperty
{
    DECLARE_SERIAL(CStringProperty)

public:
    // The default argument also makes this the constructor without arguments, which creation by
    // class at load time needs; explicit stops a CString from turning into a property unnoticed.
    explicit CStringProperty(CString value = CString());
    CStringProperty(const CStringProperty& other) = default;
    ~CStringProperty() override;

    static const AttributeTable<CStringProperty>& GetAttributeTable();

    // Takes the other value.
    virtual CStringProperty& operator=(const CStringProperty& other);
    CFormProperty* Clone() const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
    void SetString(CString text) override;
    void GetString(CString& out) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    CString m_strValue{};
};
