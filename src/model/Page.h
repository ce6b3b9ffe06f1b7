#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/mfc/CRect.h"

class CArchive;
class ColourScheme;
class IClassProperty;
class IDornelDoc;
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
    // The master a property pass read, by its index in the document's
    // master list; none when the document lacks it.
    void ResolveMasterSpread(IDornelDoc* document);

    // The visitor's page visit; 2 when it asks to stop, else 0.
    int Accept(Visitor* visitor);

    // Drawing in the editing view, in document units. The paper (with its
    // shadow unless "Pasteboard Show Shadow" is off), then, while "Guides
    // Visible" is on, the margins and the grid guides.
    void DrawPage(VorelGDI::CRenderContextStack& context, const ColourScheme* scheme = nullptr);
    // The shadow and the paper of the rectangle (the page's own for an
    // empty one): white without a scheme, else the scheme's page background.
    void DrawPaper(VorelGDI::CRenderContextStack& context, const ColourScheme* scheme = nullptr,
                   const CRect& rect = CRect());
    // The page in the scheme's page colour (the surround's colour when the
    // page is transparent), then its background picture.
    void DrawBackgroundFill(VorelGDI::CRenderContextStack& context, const ColourScheme& scheme, bool keepPen);
    // The scheme's background picture over the rectangle (the page's own
    // for an empty one), placed and tiled as the scheme says, on the
    // background colour when fillFirst is set. The picture shows only on a
    // transparent page.
    void DrawBackground(VorelGDI::CRenderContextStack& context, const ColourScheme& scheme, bool fillFirst,
                        const CRect& rect = CRect());
    // The colour the page shows under a scheme.
    static DWORD GetBackgroundColour(const ColourScheme& scheme);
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

    // The ruler guides of the master's visible layers within the rectangle.
    static void DrawMasterGuides(VorelGDI::CRenderContextStack& context, Spread* master, const CRect& rect);

    void Serialize(CArchive& ar) override;
    // "Layout" (embedded), "Rect" (always written) and "MasterSpread": the
    // master named by its index in the document's master list, as the
    // layers name theirs, left out without a master.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    CRect m_Rect;
    std::unique_ptr<Layout> m_pLayout;
    Spread* m_pMasterSpread = nullptr;
    // Read from the property form, until resolved; -1 for none.
    int m_nPendingMasterIndex = -1;
};
