/*
 * Gives the sheet's pages their shared access to the document and bars, and their optional browser
 * preview. A page that asked for a preview calls CreatePreviewWindow and then, if that gave none,
 * CreateNoPreviewNote; RefreshPreview later has the sheet publish the working bar into the window.
 */
#include "web/navbars/ui/ScriptNavBarPropPage.h"

#include <QLabel>

#include "platform/browser/CWebBrowser.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/ui/ScriptNavBarPropSheet.h"

ScriptNavBarPropPage::ScriptNavBarPropPage(ScriptNavBarPropSheet* sheet, UINT templateId, const CString& title)
    : CPropertyPage(templateId), m_pSheet(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = title;
}

ScriptNavBarPropPage::~ScriptNavBarPropPage()
{
    delete m_pPreview;
}

DornelDoc* ScriptNavBarPropPage::GetDocument() const
{
    return m_pSheet ? m_pSheet->GetDocument() : nullptr;
}

ScriptNavBarObject* ScriptNavBarPropPage::GetEditedBar() const
{
    return m_pSheet ? m_pSheet->GetEditedBar() : nullptr;
}

ScriptNavBarObject* ScriptNavBarPropPage::GetWorkingBar() const
{
    return m_pSheet ? m_pSheet->GetWorkingBar() : nullptr;
}

CWebBrowser* ScriptNavBarPropPage::CreatePreviewWindow()
{
    // A second call returns the window already made; a page that never asked for a preview gets
    // null.
    if (!m_bUsesPreview || m_pPreview)
        return m_pPreview;
    // Where no browser can be made the page shows no preview.
    m_pPreview = WebBrowserMaker::Make(this);
    if (!m_pPreview)
        return nullptr;
    m_pPreview->setObjectName(QStringLiteral("27864"));
    m_pPreview->setMinimumSize(300, 90);
    // The pages shown are the program's own: they reach no network.
    m_pPreview->SetLocalOnly(true);
    return m_pPreview;
}

QLabel* ScriptNavBarPropPage::CreateNoPreviewNote()
{
    // Meaningful only after CreatePreviewWindow: before it, m_pPreview is null even where a
    // browser can be made.
    if (!m_bUsesPreview || m_pPreview)
        return nullptr;
    constexpr UINT IdsNoPreviewEngine = 7131;
    auto* note = new QLabel(LoadResString(IdsNoPreviewEngine).ToQString(), this);
    // Where the preview would stand, under the preview's own name.
    note->setObjectName(QStringLiteral("27864"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setMinimumSize(300, 90);
    note->setFrameShape(QFrame::StyledPanel);
    return note;
}

void ScriptNavBarPropPage::RefreshPreview(bool force)
{
    if (!m_pPreview || !m_pSheet)
        return;
    // The sheet keeps one preview and deletes the last when it publishes another, so a hidden page
    // does not take it from the active one unless forced.
    if (!force && m_pSheet->GetActivePage() != this)
        return;
    m_pSheet->UpdatePreview(m_pPreview);
}
