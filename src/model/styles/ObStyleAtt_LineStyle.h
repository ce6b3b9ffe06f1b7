#pragma once

#include <memory>
#include <vector>

#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAtt_LineStyleComponent.h"
#include "platform/mfc/CRect.h"

class DornelDoc;

namespace VorelGDI {
class CLineStyle;
}

// The line style of a style (kind 50): a line style of which a style may
// define only some properties, one component per property; the defined
// ones make the mask of the copy onto the objects. The reference
// rectangle (the box it was captured from) lets a scalable line keep its
// weight in proportion.
class ObStyleAtt_LineStyle : public ObStyleAtt
{
    DECLARE_SERIAL(ObStyleAtt_LineStyle)

public:
    static const AttributeTable<ObStyleAtt_LineStyle>& GetAttributeTable();
    // The components, in their fixed order.
    static constexpr int kComponentIds[] = {52, 56, 58, 54, 55, 53, 57, 60, 61, 63};

    ObStyleAtt_LineStyle();
    // Keeps a clone of the line style (none for null); no components yet.
    explicit ObStyleAtt_LineStyle(const VorelGDI::CLineStyle* lineStyle, int kindId = ObStyleKind::LineStyle);
    ObStyleAtt_LineStyle(const ObStyleAtt_LineStyle& other);
    ObStyleAtt_LineStyle& operator=(const ObStyleAtt_LineStyle&) = delete;
    ~ObStyleAtt_LineStyle() override;

    // Kind id, a clone of the line style and the rectangle; builds the
    // components when there are none, then takes the other's ids.
    virtual void CopyValuesFrom(const ObStyleAtt_LineStyle& other);
    // Appends the ten components (callers call it on an empty list).
    virtual void BuildComponents();
    // The line style's mask bits of the component ids the style defines,
    // with 0x020 added to a mask that is not 0.
    virtual unsigned GetComponentMask(const ObStyle& style) const;
    // Defines each component id whose bit the mask has, undefines the rest.
    virtual void SetComponentMask(ObStyle& style, unsigned mask) const;
    // Stores the rectangle, then builds the components.
    void SetReferenceRect(const CRect& rect);

    ObStyleAtt& CopyFrom(const ObStyleAtt& other) override;
    // Null without a line style, a selection or a defined component.
    SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection* selection) const override;
    // Glyph attribute 7 of selected text: the whole line style, when the
    // style defines a component.
    Story::CCmd* CreateApplyCommand(const ObStyle& style, bool build) const override;
    // "Line Style", then one row per component; ticked when one is.
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override;
    void AppendDescription(CString& text, const ObStyle& style) const override;
    bool IsEqual(const ObStyleAtt* other) const override;
    ObStyleAtt* CreateCopy() const override;
    // Opens the line dialog on a copy of the line style in the document: a
    // new line style the caller owns on OK, null on anything else. The
    // dialogs' library installs it.
    using LineStyleEditor = VorelGDI::CLineStyle* (*)(DornelDoc& document, const VorelGDI::CLineStyle& line);
    static void SetLineStyleEditor(LineStyleEditor editor);
    bool IsEditable() const override;
    // False without the dialog, a document to edit in or a line style; on
    // OK the dialog's line style replaces the held one.
    bool Edit(ObStyle& style) override;
    // A framed sample of the line across the value column, 0.2 point
    // wide; white with "None" centred for no line.
    void DrawValue(QPainter& dc, const CRect& cell) const override;

    const VorelGDI::CLineStyle* GetLineStyle() const { return m_pLineStyle.get(); }
    const CRect& GetReferenceRect() const { return m_rcReference; }
    int GetComponentCount() const { return static_cast<int>(m_Components.size()); }
    ObStyleAtt_LineStyleComponent* GetComponent(int index) const;

    // The mask bit of a component id; 0 for 51, 59, 62 and other ids.
    static unsigned MaskBitOf(int componentId);

    // Schema 1: the base record, the rectangle, the line style, the
    // components.
    void Serialize(CArchive& ar) override;
    // "ScalableSource", "LineStyle", "Components".
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void AdoptComponents();

    std::unique_ptr<VorelGDI::CLineStyle> m_pLineStyle;
    CRect m_rcReference;
    std::vector<std::unique_ptr<ObStyleAtt_LineStyleComponent>> m_Components;

    // The component list at its place in the archive; a read list is
    // brought to the current form and relinked.
    void SerializeComponents(CArchive& ar, int schema);
};
