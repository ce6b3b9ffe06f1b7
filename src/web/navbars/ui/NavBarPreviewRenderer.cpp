/*
 * Chooses between a reused dialog that renders in the background and a short-lived one that blocks
 * until done, and keeps the folder both write under. StartPreview refuses while anything is being
 * rendered, whereas RenderNow and RenderStatic go ahead and raise m_nModal, which keeps new
 * background previews out while their event loop runs.
 */
#include "web/navbars/ui/NavBarPreviewRenderer.h"

#include <QDir>
#include <QTemporaryDir>

#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/ui/NavBarPreviewDlgModal.h"
#include "web/navbars/ui/NavBarPreviewDlgModeless.h"

NavBarPreviewRenderer::NavBarPreviewRenderer(const QString& previewFolder) : m_strPreviewFolder(previewFolder)
{
}

NavBarPreviewRenderer::~NavBarPreviewRenderer()
{
    if (NavBarPreviewQueue::GetRenderer() == this)
        NavBarPreviewQueue::InstallRenderer(nullptr);
    // The dialog goes first, since its own folder lies inside the one removed next.
    m_pDialog.reset();
    if (!m_strFolder.isEmpty())
        QDir(m_strFolder).removeRecursively();
}

QString NavBarPreviewRenderer::GetFolder()
{
    // The folder can vanish during a long run, so its existence is checked on each call and a new
    // one is made when needed.
    if (!m_strFolder.isEmpty() && QDir(m_strFolder).exists())
        return m_strFolder;
    m_strFolder.clear();
    if (m_strPreviewFolder.isEmpty() || !QDir().mkpath(m_strPreviewFolder))
        return QString();
    QTemporaryDir folder(QDir(m_strPreviewFolder).filePath(QStringLiteral("run-XXXXXX")));
    folder.setAutoRemove(false);
    if (folder.isValid())
        m_strFolder = folder.path();
    return m_strFolder;
}

bool NavBarPreviewRenderer::StartPreview(ScriptNavBarObject& bar, DrawObject* page)
{
    if (IsBusy())
        return false;
    const QString folder = GetFolder();
    if (folder.isEmpty())
        return false;
    // The dialog is tied to the folder it was built with, so a missing folder means a new dialog.
    if (!m_pDialog || !QDir(m_pDialog->GetFolder()).exists())
        m_pDialog = std::make_unique<NavBarPreviewDlgModeless>(folder);
    if (!m_pDialog->Prepare(&bar, page))
        return false;
    m_pDialog->Start();
    // True means started, not succeeded; the outcome reaches the bar through SetPreview.
    return true;
}

void NavBarPreviewRenderer::CancelPreview(ScriptNavBarObject& bar)
{
    // A rendering of another bar is left to go on.
    if (m_pDialog && m_pDialog->GetBar() == &bar)
        m_pDialog->Abort();
}

bool NavBarPreviewRenderer::IsBusy() const
{
    // A modal rendering owns the page's calls until it ends.
    return m_nModal > 0 || (m_pDialog && m_pDialog->IsBusy());
}

bool NavBarPreviewRenderer::RenderNow(ScriptNavBarObject& bar, DrawObject* page)
{
    const QString folder = GetFolder();
    if (folder.isEmpty())
        return false;
    ++m_nModal;
    NavBarPreviewDlgModal dialog(folder, nullptr);
    const bool rendered = dialog.Render(&bar, page, NavBarPreviewDlg::ModePreview);
    --m_nModal;
    return rendered;
}

bool NavBarPreviewRenderer::RenderStatic(IDornelDoc* /*document*/, ScriptNavBarObject& bar, DrawObject* page,
                                         CString& markup, bool noScript)
{
    const QString folder = GetFolder();
    if (folder.isEmpty())
        return false;
    // Collected apart, so markup written before an error or time-out never reaches the caller's
    // string.
    CString output;
    ++m_nModal;
    NavBarPreviewDlgModal dialog(folder, &output);
    const bool rendered = dialog.Render(
        &bar, page, noScript ? NavBarPreviewDlg::ModeNoScript : NavBarPreviewDlg::ModeStatic);
    --m_nModal;
    if (!rendered)
        return false;
    markup += output;
    return true;
}
