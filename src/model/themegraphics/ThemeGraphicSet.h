#pragma once

#include "model/DrawObject.h"
#include "model/themegraphics/ThemeGraphicParams.h"

// Definitions that belong together (its children), with the values they
// all share; its values fall back on the store's document-wide ones.
class ThemeGraphicSet : public DrawObject
{
    DECLARE_SERIAL(ThemeGraphicSet)

public:
    static constexpr int kSchema = 0;
    static const AttributeTable<ThemeGraphicSet>& GetAttributeTable();

    ThemeGraphicSet();
    explicit ThemeGraphicSet(const CString& name);
    ~ThemeGraphicSet() override;

    const CString& GetName() const { return m_strName; }
    // The own values, chained to the store of the set's document first.
    ThemeGraphicParams& GetParams();

    int Accept(VisitorObject* visitor) override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void ChainToStore(IDornelDoc* document);

    CString m_strName;
    ThemeGraphicParams m_params;
};
