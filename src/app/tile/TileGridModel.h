#pragma once

#include <optional>
#include <vector>

#include "app/tile/TileModel.h"

// One spread placed on the paper.
struct TilePlacement
{
    Spread* m_pSpread = nullptr;
    // Spread coordinates to paper coordinates.
    V2DLtGeneral m_Transform;
    // The spread's pages rectangle on the paper.
    CRect m_Rect{0, 0, 0, 0};
    // Left for the printing code that shares the record.
    int m_nIndex = -1;
};

// What the multi-page and the tiled models share: spreads placed in rows
// of cells, one gap apart, and the hit tests, drawing and pasteboard
// shifts over those placements.
class TileGridModel : public TileModel
{
public:
    explicit TileGridModel(TileEngine* engine, int rows, int columns);

    CRect GetPaperRect() override { return m_Bounds; }
    int GetSpreadIndexAt(const CPoint& point) override;
    int GetSpreadIndexForRect(const CRect& rect) override;
    V2DLtGeneral GetPlacementTransform(int index) const override;
    void OnDocumentLoaded() override;
    void OnPagesDeleted() override;
    void OnPagesInserted() override;
    void GoPrevious() override;
    void GoNext() override;
    void GoFirst() override;
    void GoLast() override;
    void ShowSpreadNumber(int number) override;
    bool DrawBackground(VorelGDI::CRenderContextStack& rc, DornelDoc* document) override;

    // Places every spread and computes the bounds.
    virtual void Layout() = 0;
    // Values below 1 become 1; a change is kept as the default for new
    // models and lays out again.
    void SetGrid(int rows, int columns);

    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    const std::vector<TilePlacement>& GetPlacements() const { return m_Placements; }
    const CRect& GetBounds() const { return m_Bounds; }
    const CRect& GetPreviousBounds() const { return m_PreviousBounds; }

    // 1 cm.
    static int GetGap();

protected:
    // Steps shared by both layouts: the cells row by row; per spread the
    // centre of its row and the union of the placed pages when asked.
    void PlaceCells(std::vector<CPoint>* rowCentres, CRect* pagesUnion);
    // The pages rectangle of the spread moved by the document model's
    // translation of its spread.
    CRect GetTranslatedPagesRect(int index);
    // Draws each placement clipped to its rectangle.
    void DrawPlacements(VorelGDI::CRenderContextStack& rc, DornelDoc* document, bool withPasteboard);
    // Moves pasteboard objects from beside or below the old tile area to the
    // same place by the new one.
    void ShiftPasteboardBetween(const CRect& before, const CRect& after);
    virtual void StoreDefaultGrid(int rows, int columns) = 0;
    // The pages rectangle of the current placement, or empty.
    CRect GetCurrentPlacementRect() const;

    // What the view showed before navigation, and the scroll that keeps it.
    struct ViewNote
    {
        int m_nSpread = -1;
        std::optional<CPoint> m_Offset;
    };
    virtual ViewNote NoteView();
    virtual void KeepView(const ViewNote& note) = 0;
    template <typename Step> void Navigate(Step step)
    {
        const ViewNote note = NoteView();
        step();
        if (GetCurrentIndex() != note.m_nSpread)
            KeepView(note);
    }

    std::vector<TilePlacement> m_Placements;
    CRect m_Bounds{0, 0, 0, 0};
    int m_nColumns;
    int m_nRows;
    CRect m_PreviousBounds{0, 0, 0, 0};
};
