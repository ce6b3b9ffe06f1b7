#pragma once

#include "model/styles/ObStyleAtt_Fill.h"

// The line's transparency (kind 4): listed, compared and stored, never applied.
class ObStyleAtt_LineTransparency : public ObStyleAtt_Fill
{
    DECLARE_SERIAL(ObStyleAtt_LineTransparency)

public:
    // No values of its own: the base's rows.
    static const AttributeTable<ObStyleAtt_LineTransparency>& GetAttributeTable();
    ObStyleAtt_LineTransparency();
    explicit ObStyleAtt_LineTransparency(const VorelGDI::CFill* fill, int kindId = ObStyleKind::LineTransparency);
    ObStyleAtt_LineTransparency(const ObStyleAtt_LineTransparency& other);
    ~ObStyleAtt_LineTransparency() override = default;

    void Assign(const ObStyleAtt_Fill& other) { CopyValuesFrom(other); }

    ObStyleAtt* CreateCopy() const override;
    SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection* selection) const override;
    void AppendDescription(CString& text, const ObStyle& style) const override;
    // No dialog edits the value here.
    bool IsEditable() const override { return false; }

protected:
    CString GetTreeText() const override;
    // The line's transparency is never edited.
    FillEditor GetEditor() const override { return nullptr; }
};
