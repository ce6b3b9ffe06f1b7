/*
 * Declares a form option that holds a list of texts and is filled and read as a whole through
 * vector pointers.
 */
#pragma once

#include <vector>

#include "pdf/forms/CFormProperty.h"

// An ordered list of texts (item texts, export values).
class CStringArrayProperty : public CFormProperty
{
    DECLARE_SERIAL(CStringArrayProperty)

public:
    // A null pointer gives an empty list, the same as an empty vector.
    explicit CStringArrayProperty(const std::vector<CString>* values = nullptr);
    // Unlike assignment, this takes over the list and appends nothing; Clone relies on it.
    CStringArrayProperty(const CStringArrayProperty& other) = default;
    ~CStringArrayProperty() override;

    static const AttributeTable<CStringArrayProperty>& GetAttributeTable();

    // Appends the other list to this one.
    virtual CStringArrayProperty& operator=(const CStringArrayProperty& other);
    CFormProperty* Clone() const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
    void SetStringArray(const std::vector<CString>* texts) override;
    void GetStringArray(std::vector<CString>* target) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    std::vector<CString> m_Values{};
};
