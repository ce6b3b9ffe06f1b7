#pragma once

#include <vector>

#include "settings/ISnapView.h"

// A view that snaps within a fixed distance, shows spreads unmoved and has
// no guides, grid, keys held or dragged objects: what the snapper needs to
// find connector ports at known points.
class FixedSnapView : public ISnapView
{
public:
    explicit FixedSnapView(int distance = 1000) : m_nDistance(distance) {}

    bool IsSnapping() const override { return true; }
    int GetSnapMask() const override { return 0; }
    CSize GetSnapDistance() const override { return CSize(m_nDistance, m_nDistance); }
    bool AreGuidesVisible() const override { return false; }
    int GetShownBleed() const override { return 0; }
    bool GetDocumentGrid(CPoint&, double&) const override { return false; }
    bool IsSnapInverted() const override { return false; }
    bool IsShiftDown() const override { return false; }
    Spread* GetSnapSpreadAt(const CPoint&) const override { return nullptr; }
    CSize PixelsToPaper(const CSize& pixels) const override { return CSize(pixels.cx * 750, pixels.cy * 750); }
    V2DLtGeneral GetSpreadPlacement(const Spread*) const override { return V2DLtGeneral(); }
    Selection* GetSnapExclusions() const override { return nullptr; }
    SnapGuideSink* GetSnapGuideSink() const override { return nullptr; }
    bool GetRememberedPoints(const DrawObject*, std::vector<CPoint>&) const override { return false; }
    std::vector<DrawObject*> GetRememberedObjects() const override { return {}; }
    bool GetRulerMarkSpacing(double&, double&) const override { return false; }

private:
    int m_nDistance;
};
