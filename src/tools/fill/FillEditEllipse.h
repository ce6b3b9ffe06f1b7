#pragma once

#include "tools/fill/FillEdit.h"

// The handles of an elliptical fill or transparency: the centre (0), the
// two axis points A (1) and B (2), then the middle stops along the line
// from the centre to A (3 on). Turning one axis turns the other with it.
class FillEditEllipse : public FillEdit
{
    DECLARE_DYNAMIC(FillEditEllipse)

public:
    FillEditEllipse(BaseFillTransEditTool& tool, const VorelGDI::CFill& fill);

    void Draw(QPainter& painter, const V2DLtGeneral& toClient) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void BeginDrag(UINT flags) override;
    void OnDrag(UINT flags) override;
    bool DropColour(const VorelGDI::CColour& colour, const CPoint& client) override;
    bool SetStopColour(const VorelGDI::CColour& colour) override;
    bool IsKindFor(const VorelGDI::CFill& fill) const override;
    int GetSelectedStop() const override;
    int StopPositionAt(const CPoint& point) const override;
    bool IsOnFillPath(const CPoint& point, double tolerance) const override;

protected:
    std::vector<CPoint> HandlePoints() const override;
    CRect HandleBounds() const override;
    int StopOfHandle(int handle) const override;
    int HandleOfStop(int stop) const override { return stop + 2; }
    UINT StatusStringId(int dragState, bool busy) const override;

private:
    std::vector<CPoint> Controls() const;
    // The ellipse outline through the axes, as a polygon.
    std::vector<CPoint> Outline() const;
};
