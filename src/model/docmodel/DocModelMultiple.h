#pragma once

#include "model/docmodel/DocModel.h"

// The model of ordinary documents: every page in a spread of its own, or,
// with facing pages, left and right pages paired in spreads of two. Inserting
// or deleting a page in the middle of a facing document moves the content of
// the later pages, so that left and right pages keep their places.
class DocModelMultiple : public DocModel
{
    DECLARE_SERIAL(DocModelMultiple)

public:
    DocModelMultiple() = default;

    DocModel* Clone() const override;
    void CopyFrom(const DocModel& other) override;
    CString GetSpreadLabel(int spreadIndex) const override;
    int GetSheetOfPage(int pageIndex) const override;
    int GetSheetCount() const override;
    V2DLtTranslate GetSpreadTranslation(int spreadNumber) const override;
    bool CanChangePageCount() const override;
    int GetPagesPerSheet() const override;
    bool IsFacing() const override;
    bool IsLeftStart() const override;
    bool IsVertical() const override;
    bool IsDoubleMasterPage() const override;
    // Each change of arrangement re-flows the pages at once.
    void SetFacing(bool facing) override;
    void SetLeftStart(bool leftStart) override;
    void SetVertical(bool vertical) override;
    void SetDoubleMasterPage(bool doubleMaster) override;
    void CreateDefaultSpreads() override;
    PagePosition InsertPage(int pageIndex, Selection* selection, Spread* master) override;
    PagePosition InsertSpread(int spreadIndex, Spread* master) override;
    PagePosition DeletePage(int pageIndex, Selection* selection) override;
    PagePosition DeleteSpread(int spreadIndex) override;
    PagePosition InsertMasterSpread(int masterIndex, const CString& name, bool twoPages) override;
    PagePosition DeleteMasterSpread(int masterIndex) override;
    bool GetSheetPlacements(PlacementArray& placements, int sheet, int bleed) override;
    bool GetPagePlacements(PlacementArray& placements, int pageIndex, int bleed) override;
    // The stored layout describes right-hand pages; left-hand pages of a
    // facing document with Mirror set get it mirrored.
    Layout MakePageLayout(const Layout& source, int pageIndex, bool master) const override;
    std::unique_ptr<ObjectPositions> MovePageContent(int fromPage, int toPage, Selection* selection,
                                                     MasterPositions* masterRecord) override;
    void CreateDefaultPages() override;
    void CreateDefaultMasters() override;
    // The first or second page's place in a spread; pages touch.
    virtual CRect GetPageRectInSpread(bool second) const;
    // Whether a spread of two pages of this size, side by side or one above
    // the other, lies in the range of document units; a model read with a
    // page size past it is refused.
    virtual bool HoldsPageRects() const;

    // Schema 0, the base part, then the four flags.
    void Serialize(CArchive& ar) override;
    // The base keys, then "Facing", "LeftStart", "Vertical" and
    // "DoubleMasterPage"; a read that leaves no room for the page rects is
    // refused.
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<DocModelMultiple>& GetAttributeTable();

protected:
    int LeftStartOffset() const { return IsLeftStart() ? 1 : 0; }
    // A new spread of the document with one page at the rectangle.
    Spread* MakeSpreadWithPage(const CRect& rect, const Layout& layout, Spread* master);
    // A site node for the spread just inserted at that index, after the
    // node of the spread before it; then every page gets a name.
    void AddSitePageNode(int spreadIndex);

private:
    bool m_bFacing = false;
    bool m_bLeftStart = false;
    bool m_bVertical = false;
    bool m_bDoubleMasterPage = false;
    // While a deletion moves page content: where the moved objects wait for
    // one text-wrap notice at the end.
    Selection* m_pDeferredWrap = nullptr;
};
