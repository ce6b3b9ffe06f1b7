/*
 * Declares a dock pane that holds one layers list and passes view changes and document hints on to
 * it.
 */
#pragma once

#include "ui/panels/DNDockDialogBase.h"

class LayersCtrl;

// The Layers tab: the list of the active page view's layers.
class LayersDockDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(LayersDockDlg)

public:
    static constexpr UINT kCommandId = 38008;

    LayersDockDlg();
    ~LayersDockDlg() override;

    void RepositionControls() override;
    void OnPaneShown() override;
    UINT GetCommandId() const override { return kCommandId; }
    QMenu* GetTabMenu() override;

    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;

    LayersCtrl* GetList() const { return m_pList; }

private:
    // Made in the constructor with this pane as its parent, so Qt deletes it with the pane.
    LayersCtrl* m_pList;
};
