#pragma once

#include <vector>

#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class DrawObject;
class Selection;
class SnapGuideSink;
class Spread;

// What the snapper reads of the view in which something is dragged.
class ISnapView
{
public:
    virtual ~ISnapView() = default;

    // The "Snapping" setting.
    virtual bool IsSnapping() const = 0;
    // Which snap kinds the settings allow (see Snapper's kinds).
    virtual int GetSnapMask() const = 0;
    // The snapping distance in paper units, for both axes.
    virtual CSize GetSnapDistance() const = 0;
    // The "Guides Visible" setting.
    virtual bool AreGuidesVisible() const = 0;
    // The document's bleed when "Show Bleed" is on; 0 when it is off.
    virtual int GetShownBleed() const = 0;
    // The document's grid: its origin and its gap; answers whether it shows.
    // The values are given (when the document has a grid) even when hidden.
    virtual bool GetDocumentGrid(CPoint& origin, double& gap) const = 0;
    // Whether Alt is held: it inverts snapping for the gesture.
    virtual bool IsSnapInverted() const = 0;
    // Whether Shift is held: it constrains the gesture.
    virtual bool IsShiftDown() const = 0;
    // The spread under a paper point (the pasteboard's when none).
    virtual Spread* GetSnapSpreadAt(const CPoint& paper) const = 0;
    // Screen pixels as paper units at the view's zoom.
    virtual CSize PixelsToPaper(const CSize& pixels) const = 0;
    // The spread's coordinates to the view's paper coordinates.
    virtual V2DLtGeneral GetSpreadPlacement(const Spread* spread) const = 0;
    // The objects being dragged, which give no candidates.
    virtual Selection* GetSnapExclusions() const = 0;
    // Where the alignments made are reported; null when nobody draws them.
    virtual SnapGuideSink* GetSnapGuideSink() const = 0;
    // Points of recently selected objects, in their spread's coordinates.
    virtual bool GetRememberedPoints(const DrawObject* object, std::vector<CPoint>& points) const = 0;
    // The objects whose points were remembered, oldest first, each once.
    virtual std::vector<DrawObject*> GetRememberedObjects() const = 0;
    // The spacing of the finest marks of the horizontal and the vertical
    // ruler, in document units; false when the view shows no rulers.
    virtual bool GetRulerMarkSpacing(double& horizontal, double& vertical) const = 0;
};
