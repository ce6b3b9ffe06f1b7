#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/mfc/CRect.h"

class CArchive;
class IClassProperty;
class Layout;
class PropertyExchange;
class Spread;
class Visitor;

namespace VorelGDI {
class CRenderContextStack;
}

// One page of a spread: its rectangle on the spread, its own page layout
// and the master spread it was given. Pages are not drawables; the spread
// owns them.
class Page : public VCObject
{
    DECLARE_SERIAL(Page)

public:
    // The smallest page side, in document units (0.26 inch).
    static constexpr int MinimumSide = 18750;

    // An A4 page at the spread's origin.
    Page();
    // Through the SetBounds clamp.
    Page(int left, int top, int right, int bottom);
    explicit Page(const CRect& rect);
    // At the spread's origin.
    explicit Page(CSize size);
    ~Page() override;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const CRect& GetRect() const { return m_Rect; }
    // Stores the rectangle unchanged.
    void SetRect(const CRect& rect) { m_Rect = rect; }
    // Keeps the page at least MinimumSide wide and high and clears the master.
    void SetBounds(int left, int top, int right, int bottom);

    // Never null.
    Layout* GetLayout() const { return m_pLayout.get(); }
    // Copies the layout into the page's own.
    void SetLayout(const Layout& layout);
    // The rectangle inset by the layout's margins.
    CRect GetMarginRect() const;

    // Not owned: the document's master list holds it.
    Spread* GetMasterSpread() const { return m_pMasterSpread; }
    void SetMasterSpread(Spread* master) { m_pMasterSpread = master; }

    // The visitor's page visit; 2 when it asks to stop, else 0.
    int Accept(Visitor* visitor);

    // Drawing in the editing view, in document units. The paper (with its
    // shadow unless "Pasteboard Show Shadow" is off), then, while "Guides
    // Visible" is on, the margins and the grid guides.
    void DrawPage(VorelGDI::CRenderContextStack& context);
    // The shadow and the white paper of the rectangle (the page's own for
    // an empty one).
    void DrawPaper(VorelGDI::CRenderContextStack& context, const CRect& rect = CRect());
    // The centre lines when the layout asks for them and the margin
    // rectangle when a margin is set.
    void DrawMargins(VorelGDI::CRenderContextStack& context);
    // The layout's shown grid guides.
    void DrawGridGuides(VorelGDI::CRenderContextStack& context);
    // Renders the master under this page. With a page index, the master
    // answers page-number questions for that page while it is drawn, unless
    // an outer master drawing already set the page.
    static void DrawMaster(VorelGDI::CRenderContextStack& context, Spread* master, int pageSpreadNumber,
                           int pageIndex);

    void Serialize(CArchive& ar) override;
    // "Layout" (embedded) and "Rect" (always written).
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    CRect m_Rect;
    std::unique_ptr<Layout> m_pLayout;
    Spread* m_pMasterSpread = nullptr;
};
