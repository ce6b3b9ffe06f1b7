#pragma once

#include "model/styles/ObStyleAtt_Fill.h"

// The object's transparency (kind 2), kept relative to the fills' default control rectangle.
class ObStyleAtt_BrushTransparency : public ObStyleAtt_Fill
{
    DECLARE_SERIAL(ObStyleAtt_BrushTransparency)

public:
    // No values of its own: the base's rows.
    static const AttributeTable<ObStyleAtt_BrushTransparency>& GetAttributeTable();
    ObStyleAtt_BrushTransparency();
    explicit ObStyleAtt_BrushTransparency(const VorelGDI::CFill* fill, int kindId = ObStyleKind::BrushTransparency);
    ObStyleAtt_BrushTransparency(const ObStyleAtt_BrushTransparency& other);
    ~ObStyleAtt_BrushTransparency() override = default;

    void Assign(const ObStyleAtt_Fill& other) { CopyValuesFrom(other); }

    ObStyleAtt* CreateCopy() const override;
    SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection* selection) const override;
    // Glyph attribute 6 of selected text, when the style defines the kind.
    Story::CCmd* CreateApplyCommand(const ObStyle& style, bool build) const override;
    void AppendDescription(CString& text, const ObStyle& style) const override;

protected:
    CString GetTreeText() const override;
    // The transparency dialog.
    FillEditor GetEditor() const override { return GetTransparencyEditor(); }
};
