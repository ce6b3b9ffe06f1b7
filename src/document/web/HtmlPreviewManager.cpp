/*
 * Runs the preview of one document's site through a window host held in a global pointer; without
 * a host or a document, Preview does nothing. Preview selects a node, has the host export it,
 * makes the window on first use and sends it to the exported address. Stepping to the next or
 * previous page and activating the window lead back into Preview, while the browser's own
 * navigation arrives in OnNavigate, which exports the target again. The creating, closing and
 * docking flags keep calls that come back from the window during those steps from starting a
 * second preview or losing the panels' earlier state.
 */
#include "document/web/HtmlPreviewManager.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "document/DornelDoc.h"
#include "document/web/HtmlTempExportData.h"
#include "document/web/IHtmlPreviewHost.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeHtmlPage.h"

namespace
{
IHtmlPreviewHost* g_pHost = nullptr;

// The node after this one in site order: the first child, else the next
// sibling of the node or of its nearest ancestor that has one.
Tree* NextInOrder(Tree* node)
{
    if (Tree* child = node->GetFirstChild())
        return child;
    // With A holding B and C, and D after A, the order is A, B, C, D: C has no child and no
    // sibling, so the climb reaches A and answers D.
    for (; node; node = node->GetParent())
        if (Tree* next = node->GetNextSibling())
            return next;
    return nullptr;
}

// The node before this one in site order: the previous sibling's last
// descendant, else the parent.
Tree* PreviousInOrder(Tree* node)
{
    Tree* previous = node->GetPreviousSibling();
    if (!previous)
        return node->GetParent();
    // If the previous sibling is A with children B and C, the node just before this one is C, not
    // A.
    while (Tree* last = previous->GetLastChild())
        previous = last;
    return previous;
}

// The root itself when it has no children; FindPreviousPage wraps round to this node.
Tree* LastInOrder(Tree* root)
{
    Tree* last = root;
    while (Tree* child = last->GetLastChild())
        last = child;
    return last;
}
}  // namespace

IHtmlPreviewHost* IHtmlPreviewHost::Get()
{
    return g_pHost;
}

void IHtmlPreviewHost::Set(IHtmlPreviewHost* host)
{
    g_pHost = host;
}

HtmlPreviewManager::HtmlPreviewManager(DornelDoc* document) : m_pDocument(document)
{
}

// The window is destroyed while the manager is still whole, so a call to OnFrameDestroyed from it
// finds valid members.
HtmlPreviewManager::~HtmlPreviewManager()
{
    ClosePreview();
}

bool HtmlPreviewManager::IsPreviewPage(const WebTree* node)
{
    return dynamic_cast<const WebSiteDocPage*>(node) || dynamic_cast<const WebTreeHtmlPage*>(node);
}

void HtmlPreviewManager::Preview(WebTree* node)
{
    IHtmlPreviewHost* host = IHtmlPreviewHost::Get();
    if (!host || !m_pDocument)
        return;
    if (!node)
        node = m_pDocument->GetFirstSiteNode();
    SelectNode(node);
    const CString url = ExportPreviewPage(node);
    if (IHtmlPreviewFrame* frame = GetPreviewFrame())
    {
        frame->NavigateTo(url);
        frame->BringToTop();
    }
    host->RecalcLayout();
    // The window calls above can activate the preview and so run Preview for another node;
    // selecting again makes this node the final choice.
    SelectNode(node);
}

CString HtmlPreviewManager::ExportPreviewPage(WebTree* node)
{
    IHtmlPreviewHost* host = IHtmlPreviewHost::Get();
    if (!host || !m_pDocument)
        return CString(u"about:blank");
    return host->ExportPreviewPage(*m_pDocument, node);
}

IHtmlPreviewFrame* HtmlPreviewManager::GetPreviewFrame()
{
    IHtmlPreviewHost* host = IHtmlPreviewHost::Get();
    if (m_pFrame || !host)
        return m_pFrame;
    // While this is set OnFrameActivate does not call Preview. m_pFrame is still null here, so a
    // nested Preview would come back to this method and make a second window.
    m_bCreating = true;
    m_pFrame = host->CreatePreviewFrame(*this, GetPreviewFolder());
    m_bCreating = false;
    host->RecalcLayout();
    return m_pFrame;
}

void HtmlPreviewManager::ClosePreview()
{
    if (!m_pFrame)
        return;
    m_pPendingNode = nullptr;
    m_bClosing = true;
    IHtmlPreviewFrame* frame = m_pFrame;
    // Cleared before the window is destroyed, so that OnFrameDestroyed finds no match and leaves
    // m_bDocksMinimisedByPreview set for RestoreDockAreas below.
    m_pFrame = nullptr;
    frame->DestroyFrame();
    m_bClosing = false;
    RestoreDockAreas();
    if (IHtmlPreviewHost* host = IHtmlPreviewHost::Get())
        host->RecalcLayout();
}

void HtmlPreviewManager::RestoreDockAreas()
{
    // The panels come back as they were once the preview no longer needs
    // the room, whichever way it goes.
    if (!m_bDocksMinimisedByPreview)
        return;
    m_bDocksMinimisedByPreview = false;
    if (IHtmlPreviewHost* host = IHtmlPreviewHost::Get())
        host->SetDockAreasMinimised(m_bPanelsMinimised);
}

void HtmlPreviewManager::OnFrameDestroyed(IHtmlPreviewFrame* frame)
{
    // ClosePreview has already cleared m_pFrame, so this branch is for a window that goes by
    // another route.
    if (frame == m_pFrame)
    {
        m_pFrame = nullptr;
        m_pPendingNode = nullptr;
        // Gone with the main window: there is nothing to put back.
        m_bDocksMinimisedByPreview = false;
    }
}

void HtmlPreviewManager::RememberSelectedPage(WebTree* node)
{
    if (!m_pDocument || m_pDocument->IsLoading() || m_pDocument->IsOpening() || !m_pDocument->IsContentReady()
        || m_bClosing)
        return;
    m_pPendingNode = node;
}

bool HtmlPreviewManager::OnNavigate(const CString& url, bool inFrame)
{
    if (!m_pDocument)
        return true;
    QString address = url.ToQString();
    if (const int hash = address.indexOf(u'#'); hash >= 0)
        address.truncate(hash);
    const QUrl parsed(address);
    // A drive path such as C:/a/b.html parses with the one-letter scheme "c", so a scheme must be
    // longer than that to count as a URL.
    const bool isUrl = parsed.isValid() && parsed.scheme().size() > 1;
    const QString path = isUrl ? (parsed.isLocalFile() ? parsed.toLocalFile() : QString()) : address;

    WebTree* node = nullptr;
    const QFileInfo file(path);
    const QString folder = GetPreviewFolder().ToQString();
    if (!path.isEmpty() && file.exists() && !folder.isEmpty())
    {
        // Canonical paths have links and ".." resolved, so the prefix test compares real places;
        // they are empty for something that does not exist.
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        const QString canonicalFile = file.canonicalFilePath();
        // The added '/' keeps a sibling such as /t/abc2 from matching /t/abc. For
        // /t/abc/sub/p.html the folder has 6 characters, and mid(7) leaves sub/p.html to look up.
        if (!canonicalFolder.isEmpty() && canonicalFile.startsWith(canonicalFolder + u'/'))
            node = m_pDocument->FindSiteNode(CString(canonicalFile.mid(canonicalFolder.size() + 1)));
    }
    else if (!inFrame)
    {
        node = m_pDocument->FindSiteNode(url);
    }
    if (node)
    {
        // The returned address is not needed: the browser is already on its way there, and the
        // export just renews the page.
        ExportPreviewPage(node);
        if (!inFrame)
            SelectNode(node);
    }
    return true;
}

WebTree* HtmlPreviewManager::FindNextPage(WebTree* from)
{
    const auto firstPageFrom = [](Tree* node) -> WebTree* {
        for (; node; node = NextInOrder(node))
            if (auto* page = dynamic_cast<WebTree*>(node); page && IsPreviewPage(page))
                return page;
        return nullptr;
    };
    // The search starts after the given node, but the wrap below can come round to that node again
    // when it is the site's sole page.
    if (from)
        if (WebTree* page = firstPageFrom(NextInOrder(from)))
            return page;
    // Past the last page (even when other nodes follow it) the site's
    // first page comes next.
    return m_pDocument ? firstPageFrom(m_pDocument->GetFirstSiteNode()) : nullptr;
}

WebTree* HtmlPreviewManager::FindPreviousPage(WebTree* from)
{
    Tree* root = m_pDocument ? m_pDocument->GetSiteRoot() : nullptr;
    if (!root)
        return nullptr;
    Tree* node = from ? PreviousInOrder(from) : root;
    // Each node is looked at once: the walk wraps at the root at most once.
    bool wrapped = false;
    while (node)
    {
        // The root is never an answer: reaching it means the walk has passed the first node, so it
        // goes on from the last one. A second arrival means that no page was found.
        if (node == root)
        {
            if (wrapped)
                return nullptr;
            wrapped = true;
            node = LastInOrder(root);
            if (node == root)
                return nullptr;
        }
        if (auto* page = dynamic_cast<WebTree*>(node); page && IsPreviewPage(page))
            return page;
        node = PreviousInOrder(node);
    }
    return nullptr;
}

void HtmlPreviewManager::NextPage()
{
    if (WebTree* page = FindNextPage(m_pSelectedNode))
        Preview(page);
}

void HtmlPreviewManager::PreviousPage()
{
    if (WebTree* page = FindPreviousPage(m_pSelectedNode))
        Preview(page);
}

CString HtmlPreviewManager::GetPreviewFolder() const
{
    return m_pDocument ? m_pDocument->GetHtmlTempExportData().GetFolder() : CString();
}

void HtmlPreviewManager::UpdateFrameTitle()
{
    if (m_pFrame)
        m_pFrame->UpdateTitle();
}

void HtmlPreviewManager::OnFrameActivate(bool activating, bool otherIsDocumentFrame)
{
    IHtmlPreviewHost* host = IHtmlPreviewHost::Get();
    if (activating)
    {
        if (!m_bCreating)
        {
            // Taken and cleared before the call, so a nested activation does not show the same
            // page twice. Null makes Preview fall back to the site's first node.
            WebTree* pending = m_pPendingNode;
            m_pPendingNode = nullptr;
            Preview(pending);
        }
        if (!host)
            return;
        // Panels open, preview activated from a document: false is remembered and the docks are
        // minimised. Coming back from some other window, the docks are still minimised by the
        // preview, and reading them now would replace that false with true.
        if (otherIsDocumentFrame || !m_bDocksMinimisedByPreview)
            m_bPanelsMinimised = host->AreDockAreasMinimised();
        host->SetDockAreasMinimised(true);
        m_bDocksMinimisedByPreview = true;
    }
    else if (otherIsDocumentFrame)
    {
        RestoreDockAreas();
    }
}
