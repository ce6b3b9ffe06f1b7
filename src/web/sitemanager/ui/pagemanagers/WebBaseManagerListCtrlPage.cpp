/*
 * Ties a list to the showing and hiding of its manager page. Showing loads the list and restores
 * the shared first column width; hiding commits open editors, stores that width and writes the
 * edits to the document in one transaction. The page buttons likewise end editing before they pass
 * the action to the list.
 */
#include "web/sitemanager/ui/pagemanagers/WebBaseManagerListCtrlPage.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "platform/ui/grids/VUIPageTree.h"
#include "web/sitemanager/ui/WebSiteManager.h"

void WebBaseManagerListCtrlPage::PlaceList(WebToolsListCtrl* list)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    list->SetOwner(this);
    RzAddControl(list, StretchWidth | StretchHeight);
}

BOOL WebBaseManagerListCtrlPage::OnPageShow()
{
    WebToolsListCtrl* list = GetList();
    LoadList(!WasActivated());
    // A stored width of 1 or less counts as not set, and the column keeps its own width.
    if (list->SharesFirstColumnWidth() && list->GetSharedFirstColumnWidth() > 1)
        list->setColumnWidth(0, list->GetSharedFirstColumnWidth());
    list->LayoutFooter();
    list->viewport()->update();
    return WebSiteManagerPage::OnPageShow();
}

BOOL WebBaseManagerListCtrlPage::OnPageHide()
{
    WebToolsListCtrl* list = GetList();
    // Must come before ApplyChanges, or a value still being typed would miss the transaction.
    list->CommitEditors();
    if (list->SharesFirstColumnWidth())
        list->SetSharedFirstColumnWidth(list->columnWidth(0));
    if (!list->IsViewOnly() && GetDocument())
    {
        // The block ends the transaction's lifetime before the base class handles the hide.
        CmdTransaction transaction(GetDocument(), CString());
        BeginApply(transaction);
        list->ApplyChanges(transaction);
        list->AfterApplyChanges(transaction);
    }
    return WebSiteManagerPage::OnPageHide();
}

void WebBaseManagerListCtrlPage::EndPageEditing()
{
    GetList()->CommitEditors();
}

void WebBaseManagerListCtrlPage::OnManagerClose()
{
    // The flag is set through the class and not through this page's list.
    WebToolsListCtrl::SetListsBeingDestroyed(true);
}

void WebBaseManagerListCtrlPage::OnPageButton1()
{
    EndPageEditing();
    GetList()->setFocus();
    GetList()->OnManagerButton1();
}

void WebBaseManagerListCtrlPage::OnPageButton2()
{
    EndPageEditing();
    GetList()->setFocus();
    GetList()->OnManagerButton2();
}

void WebBaseManagerListCtrlPage::OnPageButton3()
{
    EndPageEditing();
    GetList()->setFocus();
    GetList()->OnManagerButton3();
}

void WebBaseManagerListCtrlPage::OnPageButton4()
{
    EndPageEditing();
    GetList()->setFocus();
    GetList()->OnManagerButton4();
}

void WebBaseManagerListCtrlPage::OnListChangeFocus(bool shift)
{
    WebSiteManager* manager = GetManager();
    if (manager)
    {
        // Tab moves on to the Close button; Shift+Tab goes back to the control before the list, or
        // to the page tree if there is none.
        if (!shift)
            manager->GetCloseButton()->setFocus(Qt::TabFocusReason);
        else if (QWidget* before = GetControlBeforeList())
            before->setFocus(Qt::BacktabFocusReason);
        else
            manager->GetTree()->setFocus(Qt::BacktabFocusReason);
    }
    EnablePageButtons(false);
}

void WebBaseManagerListCtrlPage::keyPressEvent(QKeyEvent* event)
{
    // Enter ends the cell edit and is accepted here, so it does not travel on to a parent dialog,
    // where it could press the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    {
        GetList()->CommitEditors();
        event->accept();
        return;
    }
    WebSiteManagerPage::keyPressEvent(event);
}
