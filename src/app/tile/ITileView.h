#pragma once

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class CObject;
class CView;
class Layer;
class Spread;
class V2DScrollView32;

namespace Story
{
class CSelection;
}
namespace VorelGDI
{
class CRenderContextStack;
}

// What a tile engine needs of the view it lays the spreads out for. The
// page view, the print preview and the logo view implement it.
class ITileView
{
public:
    virtual ~ITileView() = default;

    // The scrolling surface: paper mapping, visible area, scrolling. Null
    // while the view has no window.
    virtual V2DScrollView32* GetScrollView() = 0;
    // Re-reads the paper rectangle, zoom range and scroll position from the
    // engine and repaints.
    virtual void RefreshPaper() = 0;
    // Repaints the client area only.
    virtual void InvalidateClient() = 0;
    // The view's own update (hints 13 and 14 come from the engine).
    virtual void OnUpdate(CView* sender, LONG hint, CObject* object) = 0;
    // The layer new objects go to on the spread.
    virtual Layer* GetPrimaryLayer(Spread* spread) = 0;
    // The text selection the view is editing, or null.
    virtual Story::CSelection* GetTextSelection() = 0;
    // The render context of the view's bitmap, or null.
    virtual VorelGDI::CRenderContextStack* GetRenderContext() = 0;
    // Runs the page manager modally (page set 2 for master pages, 33 for
    // pages); true when pages were added.
    virtual bool RunPageManager(int pageSet, bool masterMode) = 0;
};
