/*
 * Keeps the object tree of a dock pane pointed at the document and view that are active.
 * Activating a page view feeds the tree directly. Hints either go on to the tree or set
 * m_bRefresh, and OnPaneShown then settles that debt by reading the document again.
 */
#include "app/studio/ObjectBrowserDlg.h"

#include "app/studio/ObjectBrowserCtrl.h"
#include "app/view/DornelView.h"
#include "ui/panels/DockTabManager.h"

IMPLEMENT_DYNCREATE(ObjectBrowserDlg, DNDockDialogBase)

namespace {
ObjectBrowserDlg* s_pStudioPanel = nullptr;
} // namespace

ObjectBrowserDlg::ObjectBrowserDlg() : DNDockDialogBase(IDD), m_pTree(new ObjectBrowserCtrl(this))
{
    setObjectName(QStringLiteral("ObjectBrowserDlg"));
    // The first dialog constructed holds this pointer until it is destroyed, and later ones do not
    // replace it, so GetStudioTree keeps answering with the same tree.
    if (!s_pStudioPanel)
        s_pStudioPanel = this;
}

ObjectBrowserDlg::~ObjectBrowserDlg()
{
    if (s_pStudioPanel == this)
        s_pStudioPanel = nullptr;
}

ObjectBrowserCtrl* ObjectBrowserDlg::GetStudioTree()
{
    return s_pStudioPanel ? s_pStudioPanel->GetTree() : nullptr;
}

void ObjectBrowserDlg::RepositionControls()
{
    m_pTree->setGeometry(rect());
}

void ObjectBrowserDlg::OnPaneShown()
{
    if (!m_bRefresh)
        return;
    m_bRefresh = false;
    auto* view = dynamic_cast<DornelView*>(GetView());
    m_pTree->SetDocument(view ? view->GetDornelDoc() : nullptr);
    m_pTree->SetView(view);
}

void ObjectBrowserDlg::OnViewActivate(CView* view)
{
    auto* pageView = dynamic_cast<DornelView*>(view);
    if (!pageView)
        return;
    m_pTree->SetDocument(pageView->GetDornelDoc());
    m_pTree->SetView(pageView);
}

void ObjectBrowserDlg::OnViewDeactivate(CView* view)
{
    // Another view may already have taken over the tree, so a late deactivation of the old view
    // must not clear it. A null view clears it regardless.
    if (view && m_pTree->GetView() != view)
        return;
    m_pTree->SetView(nullptr);
}

void ObjectBrowserDlg::OnHint(int hint, CObject* object)
{
    // A document's contents going away drops the thumbnails even while the
    // tab is hidden: they are kept by the objects' addresses.
    if (hint == kContentsDeleted) {
        m_pTree->OnDocumentHint(hint, object);
        return;
    }
    if (!isVisible() || !m_pTree->GetView()) {
        m_bRefresh = true;
        return;
    }
    m_pTree->OnDocumentHint(hint, object);
}
