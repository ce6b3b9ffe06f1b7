#pragma once

#include "model/styles/ObStyleAtt_Fill.h"

// The object's fill (kind 1), kept relative to the fills' default control rectangle.
class ObStyleAtt_BrushFill : public ObStyleAtt_Fill
{
    DECLARE_SERIAL(ObStyleAtt_BrushFill)

public:
    // No values of its own: the base's rows.
    static const AttributeTable<ObStyleAtt_BrushFill>& GetAttributeTable();
    ObStyleAtt_BrushFill();
    explicit ObStyleAtt_BrushFill(const VorelGDI::CFill* fill, int kindId = ObStyleKind::BrushFill);
    ObStyleAtt_BrushFill(const ObStyleAtt_BrushFill& other);
    ~ObStyleAtt_BrushFill() override = default;

    void Assign(const ObStyleAtt_Fill& other) { CopyValuesFrom(other); }

    ObStyleAtt* CreateCopy() const override;
    SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection* selection) const override;
    // Glyph attribute 2 of selected text (an empty fill when the style does not
    // define the kind).
    Story::CCmd* CreateApplyCommand(const ObStyle& style, bool build) const override;
    void AppendDescription(CString& text, const ObStyle& style) const override;

protected:
    CString GetTreeText() const override;
};
