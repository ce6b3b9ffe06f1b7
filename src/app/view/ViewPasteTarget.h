/*
 * Adapts a DornelView to the interface a paste works with, so that the paste code can do without
 * the view class. The adapter has no state besides the reference to the view.
 */
#pragma once

#include "commands/clipboard/IPasteView.h"

class DornelView;

// The page view as a paste sees it.
class ViewPasteTarget : public IPasteView
{
public:
    explicit ViewPasteTarget(DornelView& view) : m_View(view) {}

    IDornelView& GetView() override;
    CPoint GetClientCentre() override;
    Spread* GetSpreadAtPoint(const CPoint& paper) override;
    V2DLtGeneral GetSpreadToPaper(const Spread* spread) override;
    bool AllowsDocumentInsertion() override;
    bool PlaceWithTool(const std::vector<DrawObject*>& objects) override;
    void SelectObjects(const Selection& objects) override;
    void SettleObjects(Selection& objects) override;
    void RefreshSelectionTool() override;
    void ShowSelection() override;
    void GoToPage(int pageIndex) override;
    int AskInsertDocumentSize(const IInsertDocumentPrompt::Question& question) override;

private:
    // Not owned: the view must outlive this object.
    DornelView& m_View;
};
