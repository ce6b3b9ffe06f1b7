#pragma once

#include <memory>

#include "model/styles/ObStyleAtt.h"

class CRect;
class DornelDoc;
namespace VorelGDI {
class CFill;
}

// Base of the attributes that hold a fill: the object's fill and
// transparency and the line's colour and transparency (a transparency is
// a fill whose levels are opacities). It owns the fill, compares, stores
// and names it; the kinds differ in the command that applies them.
class ObStyleAtt_Fill : public ObStyleAtt
{
    DECLARE_SERIAL(ObStyleAtt_Fill)

public:
    ObStyleAtt_Fill();
    // Keeps a clone of the fill (none for null).
    ObStyleAtt_Fill(const VorelGDI::CFill* fill, int kindId);
    ObStyleAtt_Fill& operator=(const ObStyleAtt_Fill&) = delete;
    ~ObStyleAtt_Fill() override;

    // The other's kind id and a clone of its fill.
    void CopyValuesFrom(const ObStyleAtt_Fill& other);
    // Takes ownership of the fill (the old one is deleted).
    void SetFill(VorelGDI::CFill* fill);
    const VorelGDI::CFill* GetFill() const { return m_pFill.get(); }
    VorelGDI::CFill* GetFill() { return m_pFill.get(); }

    // What a cell shows beside the fill's swatch: "None" without a fill or
    // for the empty fill, the colour's name for a solid fill ("Fill" when
    // it has no colour), "Bitmap", "Gradient", else "Fill".
    static CString FillValueText(const VorelGDI::CFill* fill);

    ObStyleAtt& CopyFrom(const ObStyleAtt& other) override;
    // "Fill".
    void AppendDescription(CString& text, const ObStyle& style) const override;
    // The base rule, and both fills absent or both present and equal.
    bool IsEqual(const ObStyleAtt* other) const override;
    // The base background, then DrawFillValue in the value column shrunk
    // by 3 pixels.
    void DrawValue(QPainter& dc, const CRect& cell) const override;
    // The fill's swatch (framed; the "none" squares without a fill or for
    // the none fill) at the left of the rectangle, its text beside it.
    void DrawFillValue(QPainter& dc, const CRect& rect) const;
    // One row with the kind's text, ticked when the style defines the kind.
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override;
    // The kind's dialog on the fill, in the style's document, relative to
    // the default control rectangle; on OK its fill replaces this one.
    // False, the fill kept, without a document, a fill or a dialog.
    bool Edit(ObStyle& style) override;
    // Once the kind's dialog is installed.
    bool IsEditable() const override { return GetEditor() != nullptr; }

    // Opens a dialog on a copy of the fill: a new fill the caller owns on
    // OK, null on anything else. The dialogs' libraries install them.
    using FillEditor = VorelGDI::CFill* (*)(DornelDoc& document, const VorelGDI::CFill& fill, const CRect& controls);
    // The object's fill and the line colour.
    static void SetFillEditor(FillEditor editor);
    // The object's transparency.
    static void SetTransparencyEditor(FillEditor editor);

    static const AttributeTable<ObStyleAtt_Fill>& GetAttributeTable();
    // Schema 1, the base record, then the fill.
    void Serialize(CArchive& ar) override;
    // "fill".
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    ObStyleAtt_Fill(const ObStyleAtt_Fill& other);
    // The row's text in the editor's tree.
    virtual CString GetTreeText() const;
    // The dialog of the kind; the fill editor here.
    virtual FillEditor GetEditor() const;
    static FillEditor GetTransparencyEditor();

    std::unique_ptr<VorelGDI::CFill> m_pFill;
};
