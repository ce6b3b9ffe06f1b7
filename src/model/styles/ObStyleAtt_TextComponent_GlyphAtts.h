#pragma once

#include "model/styles/ObStyleAtt_TextComponent.h"

class DornelDoc;

namespace Story {
class CGlyphAttsDelta;
class CGlyphAttsFlat;
} // namespace Story

// A character property of a style's text (its id names which), read from
// and applied from the owning attribute's flat character attributes.
class ObStyleAtt_TextComponent_GlyphAtts : public ObStyleAtt_TextComponent
{
    DECLARE_SERIAL(ObStyleAtt_TextComponent_GlyphAtts)

public:
    // No values of its own: the base's rows.
    static const AttributeTable<ObStyleAtt_TextComponent_GlyphAtts>& GetAttributeTable();
    ObStyleAtt_TextComponent_GlyphAtts();
    ObStyleAtt_TextComponent_GlyphAtts(ObStyleAtt* owner, int componentId, bool advanced)
        : ObStyleAtt_TextComponent(owner, componentId, advanced)
    {
    }
    ~ObStyleAtt_TextComponent_GlyphAtts() override = default;

    void Assign(const ObStyleAtt_TextComponent& other) { CopyFrom(other); }
    bool IsGlyphComponent() const override { return true; }
    CString GetLabel() const override;
    // Empty when the owner is of another kind.
    CString GetValueText() const override;
    // The text fill and highlight draw their colour's swatch and name;
    // the rectangle comes back unchanged.
    CRect GetValueRect(QPainter& dc, const CRect& rect) const override;
    ObStyleAtt* CreateCopy() const override;
    // Copies the property's values from the owner into the delta; nothing
    // when the owner is of another kind.
    void ApplyToDelta(Story::CGlyphAttsDelta& delta) const;

    // Opens the text options dialog on the page for the document with the
    // owner's flat set, and on OK applies the changes to it; true whenever
    // the dialog showed. The dialogs' library installs it.
    using Editor = bool (*)(DornelDoc& document, UINT page, Story::CGlyphAttsFlat& flat);
    static void SetEditor(Editor editor);
    bool IsEditable() const override;
    // False without a document or an owner of this kind; else the dialog.
    bool Edit(ObStyle& style) override;
    // The options page the component's value is edited on.
    UINT GetEditPage() const;

    // Schema 1, then the text component record.
    void Serialize(CArchive& ar) override;
};
