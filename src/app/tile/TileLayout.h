/*
 * Declares the grid view that lays the spreads out in rows, with one default grid size shared by
 * its instances.
 */
#pragma once

#include "app/tile/TileGridModel.h"

// Multi-page view: the spreads in reading order, a fixed number to a row.
class TileLayout : public TileGridModel
{
public:
    explicit TileLayout(TileEngine* engine);

    CRect GetPaperRect() override;
    bool IsSpreadShown(const Spread* spread) override;
    bool IsSpreadIndexShown(int index) override;
    void Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document) override;
    void ShiftPasteboardObjects() override;
    CRect GetSpreadViewRect() override;

    void Layout() override;

    static int GetDefaultRows();
    static int GetDefaultColumns();
    static void SetDefaultGrid(int rows, int columns);

protected:
    // Sends a grid handed over by the base model to the shared defaults, from which the next
    // layout created starts.
    void StoreDefaultGrid(int rows, int columns) override { SetDefaultGrid(rows, columns); }
    void KeepView(const ViewNote& note) override;
    ViewNote NoteView() override;
};
