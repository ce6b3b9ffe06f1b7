#pragma once

#include "model/docmodel/DocModel.h"

// A sheet folded into thirds (Z and tri folds), quarters or a four-panel
// menu. The fold type fixes the pages, their spreads, their names and where
// each panel is printed, some turned upside down.
class DocModelSpecialFolding : public DocModel
{
    DECLARE_SERIAL(DocModelSpecialFolding)

public:
    enum FoldType
    {
        SideZFold = 0,
        TopZFold = 1,
        SideTriFold = 2,
        TopTriFold = 3,
        SideQuarterFold = 4,
        TopQuarterFold = 5,
        SideMenuFold = 6,
        TopMenuFold = 7,
    };

    DocModelSpecialFolding() = default;
    explicit DocModelSpecialFolding(int foldType);
    void CopyFrom(const DocModel& other) override;

    int GetFoldType() const { return m_nFoldType; }
    // The bleed of the last placement call.
    int GetBleed() const { return m_nBleed; }

    DocModel* Clone() const override;
    // One panel of the sheet; 0 x 0 for a fold type outside the table.
    CSize GetPageSize() const override;
    CString GetSpreadLabel(int spreadIndex) const override;
    CString GetPageName(int pageIndex) const override;
    int GetSheetOfPage(int pageIndex) const override;
    int GetSheetCount() const override;
    V2DLtTranslate GetSpreadTranslation(int spreadNumber) const override;
    int GetPagesPerSheet() const override;
    void CreateDefaultSpreads() override;
    // One panel-sized page at the origin, with the model's layout.
    PagePosition InsertMasterSpread(int masterIndex, const CString& name, bool twoPages) override;
    PagePosition DeleteMasterSpread(int masterIndex) override;
    bool GetSheetPlacements(PlacementArray& placements, int sheet, int bleed) override;
    bool GetPagePlacements(PlacementArray& placements, int pageIndex, int bleed) override;
    // The spread that holds a page; -1 past the last page.
    virtual int GetSpreadOfPanel(int pageIndex) const;

    // Schema 0, the base part, the fold type; one outside the table is
    // refused.
    void Serialize(CArchive& ar) override;
    // The base keys, then "FoldType" by name.
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<DocModelSpecialFolding>& GetAttributeTable();

private:
    enum Family
    {
        None,
        Z,
        Tri,
        Quarter,
        Menu
    };
    Family GetFamily() const;
    bool IsTopVariant() const;
    // Where panel k of the sheet goes.
    V2DLtGeneral GetPanelTransform(int panel) const;

    int m_nFoldType = SideZFold;
    // The bleed of the last placements asked for.
    int m_nBleed = 0;
};
