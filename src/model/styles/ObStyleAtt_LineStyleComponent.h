#pragma once

#include "model/styles/ObStyleAtt.h"

// One property of a line-style attribute's line style (ids 51 to 63):
// its weight, arrowheads, join, cap and the like.
class ObStyleAtt_LineStyleComponent : public ObStyleAtt_Component
{
    DECLARE_SERIAL(ObStyleAtt_LineStyleComponent)

public:
    // No values of its own: the base's rows.
    static const AttributeTable<ObStyleAtt_LineStyleComponent>& GetAttributeTable();
    ObStyleAtt_LineStyleComponent();
    ObStyleAtt_LineStyleComponent(ObStyleAtt* parent, int componentId)
        : ObStyleAtt_Component(parent, componentId)
    {
    }
    ~ObStyleAtt_LineStyleComponent() override = default;

    // Copies the id.
    virtual void CopyFrom(const ObStyleAtt_LineStyleComponent& other);
    using ObStyleAtt::CopyFrom;

    CString GetLabel() const override;
    // The property's value in the parent's line style; empty without one.
    CString GetValueText() const override;
    // Only while the parent holds a line style that draws a line.
    bool IsEnabled() const override;
    // The ends, join, cap and alignment draw a framed square at the left,
    // holding a thin sample line with the parent's join, cap and scaling
    // (and the end it names), and give the text the rest; the other
    // properties give the rectangle unchanged.
    CRect GetValueRect(QPainter& dc, const CRect& rect) const override;
    // A copy with the same id and no parent.
    ObStyleAtt* CreateCopy() const override;

    // Schema 1, then the component record.
    void Serialize(CArchive& ar) override;
};
