#pragma once

#include "model/styles/ObStyleAtt.h"

// One text property a style may define (a character or paragraph
// component), listed under "Advanced" in the editor when it is advanced.
class ObStyleAtt_TextComponent : public ObStyleAtt_Component
{
    DECLARE_SERIAL(ObStyleAtt_TextComponent)

public:
    static const AttributeTable<ObStyleAtt_TextComponent>& GetAttributeTable();
    ObStyleAtt_TextComponent();
    ObStyleAtt_TextComponent(ObStyleAtt* owner, int componentId, bool advanced)
        : ObStyleAtt_Component(owner, componentId), m_bAdvanced(advanced)
    {
    }
    ~ObStyleAtt_TextComponent() override = default;

    // The id and the advanced flag.
    virtual void CopyFrom(const ObStyleAtt_TextComponent& other);
    using ObStyleAtt::CopyFrom;
    bool IsAdvanced() const { return m_bAdvanced; }
    virtual bool IsGlyphComponent() const { return false; }
    virtual bool IsParaComponent() const { return false; }
    // The base rule, and the same id and advanced flag.
    bool IsEqual(const ObStyleAtt* other) const override;
    // No dialog edits text values here.
    bool IsEditable() const override { return false; }
    ObStyleAtt* CreateCopy() const override;

    // Schema 1: the component record, then the advanced flag.
    void Serialize(CArchive& ar) override;
    // "Advanced" (true when missing).
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool m_bAdvanced = true;
};
