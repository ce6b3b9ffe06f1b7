/*
 * Supplies the default behaviour of the dialog's pages: showing and hiding the page buttons,
 * passing focus between page, tree and Close button, and handling Enter. The buttons belong to the
 * manager, not to the page, so a page shows them in OnPageShow and hides them again in OnPageHide.
 * Without a manager the button work is skipped and Tab is left to the base class.
 */
#include "web/sitemanager/ui/WebSiteManagerPage.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/grids/VUIPageTree.h"
#include "web/sitemanager/ui/WebSiteManager.h"

WebSiteManagerPage::WebSiteManagerPage(DornelDoc* document, CView* view, int currentSpreadIndex, UINT templateId,
                                       WebSiteManager* manager)
    : VUIPageDlg(templateId, nullptr),
      m_pDocument(document),
      m_pView(view),
      m_nCurrentSpreadIndex(currentSpreadIndex),
      m_pManager(manager)
{
}

WebSiteManagerPage::~WebSiteManagerPage() = default;

BOOL WebSiteManagerPage::OnPageShow()
{
    // Not cleared when the page is hidden: destructors of derived pages read it through
    // WasActivated to learn whether the page was ever shown.
    m_bActivated = true;
    ShowPageButtons(true);
    return TRUE;
}

BOOL WebSiteManagerPage::OnPageHide()
{
    ShowPageButtons(false);
    return TRUE;
}

void WebSiteManagerPage::EnablePageButtons(bool enable)
{
    if (!m_pManager)
        return;
    // The fourth button is left alone here; a page that uses it, such as the Resource page, sets
    // it in its own override.
    for (int id : {WebSiteManager::kButton1, WebSiteManager::kButton2, WebSiteManager::kButton3})
        if (QPushButton* button = m_pManager->GetPageButton(id))
            button->setEnabled(enable);
}

void WebSiteManagerPage::ShowPageButtons(bool show)
{
    if (!m_pManager)
        return;
    QPushButton* display = m_pManager->GetPageButton(WebSiteManager::kButton1);
    QPushButton* remove = m_pManager->GetPageButton(WebSiteManager::kButton2);
    if (show)
    {
        display->setText(LoadResString(6374).ToQString());
        remove->setText(LoadResString(6504).ToQString());
    }
    display->setVisible(show);
    remove->setVisible(show);
}

void WebSiteManagerPage::CaptionPageButtons(bool show, std::initializer_list<const char*> captions)
{
    if (!m_pManager)
        return;
    int id = WebSiteManager::kButton1;
    // The id moves on even when a button is missing, so the third caption belongs to kButton1 + 2
    // in any case. Hiding leaves the captions as they are.
    for (const char* caption : captions)
        if (QPushButton* button = m_pManager->GetPageButton(id++)) {
            if (show)
                button->setText(QString::fromLatin1(caption));
            button->setVisible(show);
        }
}

void WebSiteManagerPage::FocusPageButtonsTarget()
{
    if (QWidget* control = GetFocusControl())
        control->setFocus(Qt::OtherFocusReason);
}

void WebSiteManagerPage::OnPageButton1()
{
    FocusPageButtonsTarget();
}

void WebSiteManagerPage::OnPageButton2()
{
    FocusPageButtonsTarget();
}

void WebSiteManagerPage::OnPageButton3()
{
    FocusPageButtonsTarget();
}

void WebSiteManagerPage::OnPageButton4()
{
    FocusPageButtonsTarget();
}

bool WebSiteManagerPage::focusNextPrevChild(bool next)
{
    if (m_pManager)
    {
        // By default both end tests return true, so a page without controls passes focus straight
        // on to the tree or the Close button.
        if (!next && IsFirstControlFocused())
        {
            m_pManager->GetTree()->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        if (next && IsLastControlFocused())
        {
            m_pManager->GetCloseButton()->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return VUIPageDlg::focusNextPrevChild(next);
}

void WebSiteManagerPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    {
        // Enter inside a page never closes the dialog.
        EndPageEditing();
        // Accepting the event keeps Qt from passing it up to the dialog, where Enter could press a
        // default button.
        event->accept();
        return;
    }
    VUIPageDlg::keyPressEvent(event);
}
