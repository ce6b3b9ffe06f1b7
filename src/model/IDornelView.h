#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

struct CRuntimeClass;
class DrawObject;
class Selection;
class Spread;
class TileEngine;
class Tool;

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
};
