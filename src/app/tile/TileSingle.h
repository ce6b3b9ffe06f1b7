#pragma once

#include "app/tile/TileModel.h"

// Normal page layout: the current spread alone on a paper three page
// widths wide and three page heights high, with the pasteboard around it.
class TileSingle : public TileModel
{
public:
    explicit TileSingle(TileEngine* engine);

    CRect GetPaperRect() override;
    CRect GetContentRect() override;
    int GetSpreadIndexAt(const CPoint& point) override;
    int GetSpreadIndexForRect(const CRect& rect) override;
    void Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document) override;
    void LeaveSpread() override;
    void EnterSpread() override;
    // Objects on the pasteboard keep their place beside the page when the
    // page shown changes size.
    void ShiftPasteboardObjects() override;
    bool DrawBackground(VorelGDI::CRenderContextStack& rc, DornelDoc* document) override;
    void DrawPass(TileDrawPass pass, VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread,
                  int bleed) override;

    // The bleed ring around the pages, with the page edges drawn across it.
    void DrawBleed(VorelGDI::CRenderContextStack& rc, Spread* spread, int bleed);

    const CRect& GetLeftPagesRect() const { return m_LeftPagesRect; }

private:
    // The paint's area lies wholly on one page of the spread shown, whose
    // paper is drawn opaque over whatever is under it.
    bool PaperCoversClip(VorelGDI::CRenderContextStack& rc, DornelDoc* document);

    // The pages rectangle of the spread last left; empty until then.
    CRect m_LeftPagesRect{0, 0, 0, 0};
};
