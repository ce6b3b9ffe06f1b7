#pragma once

#include "tools/fill/FillEdit.h"

// The handles of a bitmap fill or transparency: the tile's centre O (0)
// and the middles of its right edge A (1) and top edge B (2). A turns the
// tile, B skews it (turns it with Shift); the picture keeps no stops.
class FillEditBitmap : public FillEdit
{
    DECLARE_DYNAMIC(FillEditBitmap)

public:
    FillEditBitmap(BaseFillTransEditTool& tool, const VorelGDI::CFill& fill);

    bool IsBitmap() const override { return true; }
    void Draw(QPainter& painter, const V2DLtGeneral& toClient) override;
    void BeginDrag(UINT flags) override;
    void OnDrag(UINT flags) override;
    bool IsKindFor(const VorelGDI::CFill& fill) const override;
    const VorelGDI::CColour* GetStopColour() const override { return nullptr; }
    // The picture's height over its width.
    double GetAspectRatio() const override;
    // O, A and B in white, never shown as selected.
    virtual void DrawTileHandles(QPainter& painter, const V2DLtGeneral& toClient);

protected:
    std::vector<CPoint> HandlePoints() const override;
    CRect HandleBounds() const override;
    int StopOfHandle(int) const override { return kNone; }
    UINT StatusStringId(int dragState, bool busy) const override;

private:
    std::vector<CPoint> Corners() const;
    void SetTile(const CPoint& origin, const CPoint& xPoint, const CPoint& yPoint);
};
