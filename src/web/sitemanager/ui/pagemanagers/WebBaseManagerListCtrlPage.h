#pragma once

#include "web/sitemanager/ui/WebSiteManagerPage.h"
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

class CmdTransaction;

// A Site Manager page that holds one list: the page buttons act on the
// list, Tab leaves the list to Close or back to the tree, and leaving the
// page writes the list's edits as one undo step.
class WebBaseManagerListCtrlPage : public WebSiteManagerPage, public WebToolsListOwner
{
    Q_OBJECT

public:
    static constexpr int kListId = 25969;

    using WebSiteManagerPage::WebSiteManagerPage;

    // The page's list.
    virtual WebToolsListCtrl* GetList() const = 0;
    // Where Shift+Tab out of the list goes; none: the dialog's tree.
    virtual QWidget* GetControlBeforeList() { return nullptr; }

    BOOL OnPageShow() override;
    BOOL OnPageHide() override;
    QWidget* GetLastFocusControl() override { return GetList(); }
    QWidget* GetFocusControl() override { return GetList(); }
    bool IsFirstControlFocused() const override { return false; }
    bool IsLastControlFocused() const override { return false; }
    void EndPageEditing() override;
    void OnManagerClose() override;
    void OnPageButton1() override;
    void OnPageButton2() override;
    void OnPageButton3() override;
    void OnPageButton4() override;

    // WebToolsListOwner
    void OnListChangeFocus(bool shift) override;
    void EnableActionButtons(bool enable) override { EnablePageButtons(enable); }

protected:
    // Fills the list before it is shown; first is true the first time.
    virtual void LoadList(bool first) = 0;
    // Names the step before the list writes into it.
    virtual void BeginApply(CmdTransaction& transaction) {}
    void PlaceList(WebToolsListCtrl* list);
    void keyPressEvent(QKeyEvent* event) override;
};
