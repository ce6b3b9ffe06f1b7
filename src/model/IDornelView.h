#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

struct CRuntimeClass;
class DrawObject;
class IColourSampler;
class Layer;
class Selection;
class Spread;
class TileEngine;
class Tool;
namespace Story {
class CSelection;
} // namespace Story

// What the model and the command targets ask of a view that shows the
// document. The tile engine and the tools belong to the application; they
// pass through here only as pointers.
class IDornelView
{
public:
    virtual ~IDornelView() = default;

    // The rectangle, in document units, converted to the view's coordinates.
    virtual CRect DocToView(const CRect& rect) const = 0;

    // The spread the view shows as current; null when none.
    virtual Spread* GetCurrentSpread() const = 0;
    // The view's own selection; null before the first initial update.
    virtual Selection* GetSelection() const = 0;
    virtual TileEngine* GetTileEngine() const = 0;
    // Null when no tool is current.
    virtual Tool* GetCurrentTool() const = 0;
    virtual bool IsCurrentToolOfClass(const CRuntimeClass* toolClass) const = 0;
    // Selects one object, replacing the selection when asked; whether the
    // selection changed.
    virtual bool SelectObject(DrawObject* object, bool replace) = 0;
    // A point of the view's client area in paper coordinates.
    virtual CPoint ClientToPaper(const CPoint& client) const = 0;
    // Adds every object at the paper point to the selection given.
    virtual void HitTest(Selection& hits, const CPoint& paperPoint) = 0;

    // Makes the tool of that run-time class current (nothing for a class
    // the view has no tool of).
    virtual void SetCurrentToolByClass(const CRuntimeClass* toolClass, bool deactivateOld, bool activateNew) {}
    // The current tool as the colour picker's sampler; null when the
    // current tool picks no colours.
    virtual IColourSampler* GetColourSampler() const { return nullptr; }
    // A bracket around a run of live changes (a slider dragged in a panel):
    // the tool current at the start is told both ends, so that it redraws
    // once the run is over.
    virtual void BeginToolViewUpdate() {}
    virtual void EndToolViewUpdate() {}
    // Where colours chosen in the studio go: 0 fill, 1 text, 2 line.
    // Setting it tells hint 3 with the view's selection.
    virtual int GetColourTarget() const { return 0; }
    virtual void SetColourTarget(int target) {}

    // Page navigation over the spreads the view pages through (its tile
    // model's list, which need not be the document's): their number, each
    // one, and the index of the current one. A view without a list has none.
    virtual int GetShownSpreadCount() const { return 0; }
    virtual Spread* GetShownSpread(int index) const { return nullptr; }
    virtual int GetCurrentSpreadIndex() const { return -1; }
    virtual void SetCurrentSpreadIndex(int index) {}
    // Shows the page of that number (1-based, over the whole document).
    virtual void GoToPageNumber(int pageNumber) {}
    // Shows the spread, a master spread included; false when the view
    // cannot.
    virtual bool ShowSpread(Spread* spread) { return false; }
    // The tile engine's view mode (3: tiled); 0 for a plain view.
    virtual int GetViewMode() const { return 0; }
    // The text selection the view edits; null when it edits no text.
    virtual Story::CSelection* GetTextSelection() { return nullptr; }
    // The layer new objects of the spread go to; null when none.
    virtual Layer* GetPrimaryLayer(Spread* spread) { return nullptr; }

    // The visible part of the paper, and the zoom and scroll that make a
    // paper rectangle fill the view (drawn again at once with redraw).
    virtual CRect GetVisibleRect() const { return CRect(); }
    // The rulers' zero point in paper coordinates; (0, 0) without rulers.
    virtual CPoint GetRulerOrigin() const { return CPoint(0, 0); }
    virtual void ZoomToRect(const CRect& rect, bool redraw) {}
};
