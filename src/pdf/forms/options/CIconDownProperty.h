#pragma once

#include "pdf/forms/CStringProperty.h"

// The picture file of a pressed push button.
class CIconDownProperty : public CStringProperty
{
    DECLARE_SERIAL(CIconDownProperty)

public:
    explicit CIconDownProperty(CString value = CString());
    CIconDownProperty(const CIconDownProperty& other) = default;
    ~CIconDownProperty() override = default;

    static const AttributeTable<CIconDownProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;

    // The path held as it is and relative to the document's folder, so that
    // a document moved with its pictures still finds them.
    void Serialize(CArchive& ar) override;
    // The path without translation.
    bool ExchangeProperties(PropertyExchange& ex) override;
};
