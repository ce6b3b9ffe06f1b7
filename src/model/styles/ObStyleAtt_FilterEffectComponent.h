#pragma once

#include "model/styles/ObStyleAtt.h"

// One property of a filter-effect attribute's layer effects, named by its
// component id (400 to 829).
class ObStyleAtt_FilterEffectComponent : public ObStyleAtt_Component
{
    DECLARE_SERIAL(ObStyleAtt_FilterEffectComponent)

public:
    // No values of its own: the base's rows.
    static const AttributeTable<ObStyleAtt_FilterEffectComponent>& GetAttributeTable();
    ObStyleAtt_FilterEffectComponent();
    ObStyleAtt_FilterEffectComponent(ObStyleAtt* parent, int componentId)
        : ObStyleAtt_Component(parent, componentId)
    {
    }
    ~ObStyleAtt_FilterEffectComponent() override = default;

    // Copies the id.
    virtual void CopyFrom(const ObStyleAtt_FilterEffectComponent& other);
    using ObStyleAtt::CopyFrom;

    CString GetLabel() const override;
    // The property's value in the parent's layer effects as display text;
    // empty without effects or for an id that shows no value.
    CString GetValueText() const override;
    // True for the effects' root ids; otherwise whether the parent's effect
    // for the id is present and enabled.
    bool IsEnabled() const override;
    // An effect's own row says whether the effect is enabled, over a
    // gradient across the value column that tells the same; the rectangle
    // comes back unchanged.
    CRect GetValueRect(QPainter& dc, const CRect& rect) const override;
    // A copy with the same id and no parent.
    ObStyleAtt* CreateCopy() const override;

    // Schema 1, then the component record.
    void Serialize(CArchive& ar) override;

private:
    // Whether the parent's effect for the id is present and enabled.
    bool EffectEnabled() const;
};
