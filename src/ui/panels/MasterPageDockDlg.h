#pragma once

#include "ui/panels/DNDockDialogBase.h"
#include "ui/panels/TessaryLayerListOwner.h"

class DornelDoc;
class IDornelView;
class QLabel;
class QPushButton;
class Spread;
class TessaryLayerList;

// The "Master Pages" tab: the master pages the current page shows above and
// below its own content, their order and their visibility.
class MasterPageDockDlg : public DNDockDialogBase, public TessaryLayerListOwner
{
    Q_OBJECT
    DECLARE_DYNCREATE(MasterPageDockDlg)

public:
    static constexpr UINT IDD = 20060;
    static constexpr UINT kCommandId = 38015;
    static constexpr UINT kHelpId = 345;
    enum : int
    {
        IDC_ADD = 24241,
        IDC_REMOVE = 24266,
        IDC_UP = 24270,
        IDC_DOWN = 24247,
        IDC_HINT = 25132,
    };
    // What Edit-options steps are called.
    static constexpr UINT kEditLayerOptions = 3574;

    MasterPageDockDlg();
    ~MasterPageDockDlg() override;

    void RepositionControls() override;
    void OnPaneShown() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }

    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;

    void OnLayersChanged() override;
    void OnLayerChecked(TessaryLayerList& list, int position) override;
    void OnListSelectionChanged() override;

    // The list's menu commands, and the buttons'.
    void OnCommand(UINT id);
    // Shows or hides the selected master under the page.
    void ToggleSelectedVisible();

    // The page spread the panel works on: the view's current spread unless
    // that is a master or a special spread.
    Spread* GetCurrentPageSpread() const;
    void Refresh();
    void UpdateButtons();

    TessaryLayerList* GetList() const { return m_pList; }
    QPushButton* GetAddButton() const { return m_pAdd; }
    QPushButton* GetRemoveButton() const { return m_pRemove; }
    QPushButton* GetUpButton() const { return m_pUp; }
    QPushButton* GetDownButton() const { return m_pDown; }

protected:
    BOOL OnInitDialog() override;

private:
    DornelDoc* GetViewDocument() const;
    void ChangeVisibility(int position, bool visible, bool refill);

    CView* m_pView = nullptr;
    TessaryLayerList* m_pList;
    QPushButton* m_pAdd;
    QPushButton* m_pRemove;
    QPushButton* m_pUp;
    QPushButton* m_pDown;
    QLabel* m_pHint;
};
