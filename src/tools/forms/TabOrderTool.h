#pragma once

#include <memory>

#include "app/Tool.h"

class CmdTransaction;
class DrawObject;
class Layer;
class Spread;

// Shows the tab number of each PDF form field and media clip of the page
// and lets the user click them into the order wanted: each click puts the
// clicked one directly after the one clicked before (the first click puts
// it first), in the stacking order that the published file's tab order
// follows. One use of the tool is one undo step; Esc takes it all back.
class TabOrderTool : public Tool
{
    DECLARE_DYNCREATE(TabOrderTool)

public:
    enum : UINT
    {
        IDS_STATUS = 3033,
        IDS_TAB_ORDER = 5654,
    };

    TabOrderTool();
    ~TabOrderTool() override;

    bool GetStatusText(CString& text) override;
    void OnLButtonDown(UINT flags, const CPoint& point) override;
    void OnViewActivated(bool active) override;
    void Cancel() override;
    void Activate() override;
    void Deactivate() override;
    // No context toolbar.
    void BuildContextToolbar() override {}
    // The open step would be undone from under the tool.
    bool AllowsUndo() override { return false; }
    bool AllowsRedo() override { return false; }

private:
    // The tabbable object at the point that lies on the held layer.
    DrawObject* FindTabbableAt(const CPoint& paper);
    // The object the first click's object goes after: the last of the
    // layer's leading untabbable children, or the layer itself.
    DrawObject* FirstReference() const;
    // Numbers the tabbable objects under the node in walk order.
    void Number(Spread* spread, Layer* layer);
    void Redraw(DrawObject* object);

    Spread* m_pSpread = nullptr;
    Layer* m_pLayer = nullptr;
    DrawObject* m_pPrevious = nullptr;
    std::unique_ptr<CmdTransaction> m_pTransaction;
};
