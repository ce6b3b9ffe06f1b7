#pragma once

#include "tools/fill/FillEdit.h"

// The handles of a conical fill or transparency: the centre (0), the start
// point A (1), then every stop after the first on the circle through A,
// half a turn round from it (2 on; the last stop sits opposite A).
class FillEditConical : public FillEdit
{
    DECLARE_DYNAMIC(FillEditConical)

public:
    FillEditConical(BaseFillTransEditTool& tool, const VorelGDI::CFill& fill);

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
    int HandleOfStop(int stop) const override { return stop + 1; }
    UINT StatusStringId(int dragState, bool busy) const override;

private:
    CPoint Centre() const;
    CPoint StartPoint() const;
    // A turned about the centre by the stop position's share of half a turn.
    CPoint PointOfPosition(int position) const;
};
