#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/tile/TileModel.h"
#include "platform/mfc/CRect.h"

class DrawObject;
class Layout;
class LogoObject;
class Selection;
class Spread;

namespace VorelGDI {
class CColour;
}

// The logo designer's canvas (tile mode 5): the page of the document's
// logo spread, sized around the logo being designed, drawn with a shadow
// on its background colour. The logo's objects are held in a selection of
// the model's own; the canvas margins come from a page layout.
class TileLogo : public TileModel
{
public:
    // The logo spread is the document's special spread of this kind.
    static constexpr int kLogoSpreadKind = 3;
    // Without a logo the paper and content are one inch square.
    static constexpr int kEmptySide = 72000;
    static constexpr int kToleranceScreenPixels = 4;

    explicit TileLogo(TileEngine* engine);
    ~TileLogo() override;

    const Spread* GetSpread(int index) const override;
    Spread* GetSpread(int index) override;
    CRect GetPaperRect() override;
    CRect GetContentRect() override;
    bool IsSpreadShown(const Spread*) override { return true; }
    int GetSpreadIndexAt(const CPoint&) override { return 0; }
    int GetSpreadIndexForRect(const CRect&) override { return 0; }
    void Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document) override;
    DrawObject* GetDropContainer(DrawObject* object) override;
    bool HitTestVertex(const CPoint& point, const Selection* exclude, int tolerance, DrawObject*& object,
                       int& vertexIndex, CPoint& vertex) override;
    bool HitTestConnector(Selection& out, const CPoint& point, bool enterGroups, int tolerance,
                          int option) override;
    bool HitTestRect(Selection& out, const CRect& rect, bool enterGroups, int mode, bool enclosed) override;
    bool HitTest(Selection& out, const CPoint& point, bool enterGroups, int tolerance, int option) override;
    // Hints 4 and 18 add their objects to the logo, 5 takes them out; 7, 9
    // and 50 fit the canvas unless it is fixed; 74 and 75 take the logo
    // object's layout.
    void OnUpdate(CView* sender, LONG hint, CObject* object) override;

    Spread* GetLogoSpread() const;
    // The objects become the logo (none: no logo).
    void SetLogo(const std::vector<DrawObject*>* objects);
    Selection* GetLogo() const { return m_pLogo.get(); }
    // The logo's single object when it is a logo object.
    LogoObject* GetLogoObject() const;
    // The logo spread's pages; empty without the spread.
    CRect GetCanvasRect() const;
    // A copy of the colour (null: white).
    void SetBackground(const VorelGDI::CColour* source);
    const VorelGDI::CColour* GetBackground() const { return m_pBackground.get(); }
    void AddToLogo(DrawObject* object);
    // The canvas keeps its content area while its margins become those of
    // the layout; a logo spread without a page is CInvalidArgException.
    void SetCanvasLayout(const Layout& layout);
    const Layout& GetCanvasLayout() const { return *m_pLayout; }
    // Page 0 of the logo spread takes the rectangle; the margin lines and
    // the strips between old and new are drawn again.
    void SetCanvasPageRect(const CRect& rect);
    // The logo's bounds and an inch all round.
    void FitCanvasWithInch();
    // Grows or shrinks the canvas about its content centre until the logo
    // (and the extra rectangle) fits; nothing while the canvas is fixed
    // unless forced.
    void FitCanvas(const CRect* extra, bool force);
    void FitCanvasUnlessFixed(const CRect* extra);
    bool IsCanvasFixed() const { return m_bCanvasFixed; }

private:
    // The logo's bounds in its first spread; empty without a logo.
    CRect GetLogoBounds() const;
    // Repaints the paper rectangle in the view.
    void RedrawPaper(const CRect& rect);
    // The canvas rectangle with the extra offsets on its right and bottom.
    CRect GetCorrectedCanvasRect() const;
    int ToleranceInPaper(int tolerance) const;

    std::unique_ptr<Selection> m_pLogo;
    std::unique_ptr<VorelGDI::CColour> m_pBackground;
    std::unique_ptr<Layout> m_pLayout;
    bool m_bCanvasFixed = false;
    std::array<int, 4> m_Extra{0, 0, 0, 0};
};
