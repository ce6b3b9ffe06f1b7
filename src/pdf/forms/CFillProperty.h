#pragma once

#include "pdf/forms/CFormProperty.h"
#include "pdf/forms/FormPropertyRows.h"

// A colour option as a fill it owns alone: whatever comes in or goes out
// by copy is a clone. Only a solid fill has a value text.
class CFillProperty : public CFormProperty
{
    DECLARE_SERIAL(CFillProperty)

public:
    explicit CFillProperty(const VorelGDI::CFill* fill = nullptr);
    CFillProperty(const CFillProperty& other) = default;
    ~CFillProperty() override;

    static const AttributeTable<CFillProperty>& GetAttributeTable();

    // Takes the other value.
    virtual CFillProperty& operator=(const CFillProperty& other);
    CFormProperty* Clone() const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
    void SetFill(const VorelGDI::CFill* fill) override;
    void GetFill(const VorelGDI::CFill*& out) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    FormPropertyRows::FillPtr m_pFill{};
};
