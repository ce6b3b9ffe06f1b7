#pragma once

#include "tools/fill/FillEdit.h"

// The handles of a linear fill or transparency: one per colour stop along
// the line from the start to the end; the first and last move the ends,
// the others slide along the line.
class FillEditLinear : public FillEdit
{
    DECLARE_DYNAMIC(FillEditLinear)

public:
    FillEditLinear(BaseFillTransEditTool& tool, const VorelGDI::CFill& fill);

    void SetFill(const VorelGDI::CFill& fill) override;
    void Draw(QPainter& painter, const V2DLtGeneral& toClient) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void BeginDrag(UINT flags) override;
    void OnDrag(UINT flags) override;
    bool DropColour(const VorelGDI::CColour& colour, const CPoint& client) override;
    bool SetStopColour(const VorelGDI::CColour& colour) override;
    bool IsKindFor(const VorelGDI::CFill& fill) const override;
    int StopPositionAt(const CPoint& point) const override;
    bool IsOnFillPath(const CPoint& point, double tolerance) const override;

protected:
    std::vector<CPoint> HandlePoints() const override;
    CRect HandleBounds() const override;
    UINT StatusStringId(int dragState, bool busy) const override;

private:
    CPoint Start() const;
    CPoint End() const;
};
