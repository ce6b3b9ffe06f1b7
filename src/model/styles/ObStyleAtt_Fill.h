#pragma once

#include <memory>

#include "model/styles/ObStyleAtt.h"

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
    CString GetValueCellText() const override;
    // The fill's swatch.
    ObStyleValueSwatch GetValueSwatch() const override;
    // One row with the kind's text, ticked when the style defines the kind.
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override;

    // Schema 1, the base record, then the fill.
    void Serialize(CArchive& ar) override;
    // "fill".
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    ObStyleAtt_Fill(const ObStyleAtt_Fill& other);
    // The row's text in the editor's tree.
    virtual CString GetTreeText() const;

    std::unique_ptr<VorelGDI::CFill> m_pFill;
};
