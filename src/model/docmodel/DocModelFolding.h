#pragma once

#include "model/docmodel/DocModelMultiple.h"

// A sheet folded once, across its width (side folds) or its height (top
// folds): each page is one half of the sheet. Cards have a fixed set of
// pages (front, inside, back); booklets are saddle-stitched, so their first
// and last pages share the outermost sheet side.
class DocModelFolding : public DocModelMultiple
{
    DECLARE_SERIAL(DocModelFolding)

public:
    enum FoldType
    {
        SideFold = 0,
        TopFold = 1,
        TopFoldCard = 2,
        SideFoldBooklet = 3,
        TopFoldBooklet = 4,
        SideFoldCard = 5,
    };

    DocModelFolding() = default;
    explicit DocModelFolding(int foldType, bool doubleSided = true);
    void CopyFrom(const DocModel& other) override;

    int GetFoldType() const { return m_nFoldType; }
    bool IsTopFold() const;
    bool IsCard() const;
    bool IsBooklet() const;

    DocModel* Clone() const override;
    // One half of the sheet.
    CSize GetPageSize() const override;
    CString GetSpreadLabel(int spreadIndex) const override;
    int GetSheetOfPage(int pageIndex) const override;
    int GetSheetCount() const override;
    bool CanChangePageCount() const override;
    int GetPagesPerSheet() const override;
    bool IsFacing() const override;
    bool IsVertical() const override;
    bool IsDoubleSided() const override;
    // The fold type decides.
    void SetVertical(bool vertical) override;
    // A card gets or loses its two inside pages at once, outside the undo
    // history.
    void SetDoubleSided(bool doubleSided) override;
    void CreateDefaultPages() override;
    bool GetSheetPlacements(PlacementArray& placements, int sheet, int bleed) override;
    bool GetPagePlacements(PlacementArray& placements, int pageIndex, int bleed) override;
    CRect GetPageRectInSpread(bool second) const override;
    // Pages divide the sheet: they always lie in it.
    bool HoldsPageRects() const override { return true; }

    // Schema 1: the multi-page part, the fold type, then double sided (a
    // schema 0 form keeps it on). A fold type outside the table is refused.
    void Serialize(CArchive& ar) override;
    // The multi-page keys, then "FoldType" by name and "DoubleSided".
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<DocModelFolding>& GetAttributeTable();

private:
    int m_nFoldType = SideFold;
    bool m_bDoubleSided = true;
};
