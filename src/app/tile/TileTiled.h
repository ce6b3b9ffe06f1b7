#pragma once

#include "app/tile/TileGridModel.h"
#include "platform/common/VCFraction.h"

// Tiled view: as many spreads to a row as the window holds, the row of the
// current spread kept in the middle of the view.
class TileTiled : public TileGridModel
{
public:
    explicit TileTiled(TileEngine* engine);

    bool IsSpreadShown(const Spread* spread) override;
    bool IsSpreadIndexShown(int index) override;
    void Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document) override;
    void ShiftPasteboardObjects() override;
    bool SetZoom(const VCFraction& x, const VCFraction& y) override;

    void Layout() override;
    // The columns that fit the window at the stored zoom; nothing without
    // a view.
    void ComputeColumns();

    const std::vector<CPoint>& GetRowCentres() const { return m_RowCentres; }
    const CRect& GetPagesUnion() const { return m_PagesUnion; }

    static int GetDefaultRows();
    static int GetDefaultColumns();

protected:
    void StoreDefaultGrid(int rows, int columns) override;
    void KeepView(const ViewNote& note) override;

private:
    // Paper units of one screen pixel at 100 %.
    static constexpr int kUnitsPerPixel = 750;

    void CentreCurrentRow();

    std::vector<CPoint> m_RowCentres;
    CRect m_PagesUnion{0, 0, 0, 0};
    VCFraction m_Zoom;
};
