#pragma once

#include "model/styles/ObStyleAtt_Fill.h"

// The line's colour (kind 3).
class ObStyleAtt_LineFill : public ObStyleAtt_Fill
{
    DECLARE_SERIAL(ObStyleAtt_LineFill)

public:
    // No values of its own: the base's rows.
    static const AttributeTable<ObStyleAtt_LineFill>& GetAttributeTable();
    ObStyleAtt_LineFill();
    explicit ObStyleAtt_LineFill(const VorelGDI::CFill* fill, int kindId = ObStyleKind::LineFill);
    ObStyleAtt_LineFill(const ObStyleAtt_LineFill& other);
    ~ObStyleAtt_LineFill() override = default;

    void Assign(const ObStyleAtt_Fill& other) { CopyValuesFrom(other); }

    ObStyleAtt* CreateCopy() const override;
    SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection* selection) const override;
    // Glyph attribute 8 of selected text, when the style defines the kind.
    Story::CCmd* CreateApplyCommand(const ObStyle& style, bool build) const override;
    void AppendDescription(CString& text, const ObStyle& style) const override;

protected:
    CString GetTreeText() const override;
};
