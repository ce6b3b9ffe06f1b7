#pragma once

#include "ui/panels/DNDockDialogBase.h"

class ObjectBrowserCtrl;

// The Objects tab: the tree of the active page view's document. Hints
// reach the tree while the tab is shown and has a view; otherwise the tab
// reads the document afresh when it is next shown.
class ObjectBrowserDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(ObjectBrowserDlg)

public:
    static constexpr UINT IDD = 20291;
    static constexpr UINT kCommandId = 38030;
    static constexpr int kContentsDeleted = 72;

    ObjectBrowserDlg();
    ~ObjectBrowserDlg() override;

    void RepositionControls() override;
    void OnPaneShown() override;
    UINT GetCommandId() const override { return kCommandId; }

    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;

    ObjectBrowserCtrl* GetTree() const { return m_pTree; }
    // The tree of the Objects tab of the studio, or null.
    static ObjectBrowserCtrl* GetStudioTree();

private:
    ObjectBrowserCtrl* m_pTree;
    bool m_bRefresh = false;
};
