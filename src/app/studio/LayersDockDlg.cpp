/*
 * Fills the dock pane with one LayersCtrl and hands it the active view, the document hints and a
 * rebuild on showing; the list does the rest.
 */
#include "app/studio/LayersDockDlg.h"

#include <QMenu>

#include "app/studio/LayersCtrl.h"
#include "app/view/DornelView.h"
#include "ui/panels/DockMenus.h"

IMPLEMENT_DYNCREATE(LayersDockDlg, DNDockDialogBase)

LayersDockDlg::LayersDockDlg() : DNDockDialogBase(0), m_pList(new LayersCtrl(this))
{
    setObjectName(QStringLiteral("LayersDockDlg"));
}

LayersDockDlg::~LayersDockDlg() = default;

void LayersDockDlg::RepositionControls()
{
    m_pList->setGeometry(rect());
}

void LayersDockDlg::OnPaneShown()
{
    m_pList->Rebuild();
}

QMenu* LayersDockDlg::GetTabMenu()
{
    return DockMenus::NamedMenu(CString(u"DornelDockTabLayers"));
}

void LayersDockDlg::OnViewActivate(CView* view)
{
    m_pList->SetView(dynamic_cast<DornelView*>(view));
}

void LayersDockDlg::OnViewDeactivate(CView* view)
{
    // Another view's deactivation is ignored, so it cannot empty a list that already shows the
    // newly activated view.
    if (!view || m_pList->GetView() == view)
        m_pList->SetView(nullptr);
}

void LayersDockDlg::OnHint(int hint, CObject*)
{
    m_pList->OnDocumentUpdate(hint);
}
