#include "app/cmdtargets/ViewCmdTarget.h"

#include "app/view/DornelView.h"
#include "platform/mfc/CCmdUI.h"
#include "ui/RulerMan.h"

IMPLEMENT_DYNCREATE(ViewCmdTarget, BaseCmdTarget)

ViewCmdTarget::ViewCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_VIEW_RULERS, [this] { OnViewRulers(); });
    map.OnUpdate(ID_VIEW_RULERS, [this](CCmdUI* ui) { OnUpdateViewRulers(ui); });
}

DornelView* ViewCmdTarget::GetPageView() const
{
    return dynamic_cast<DornelView*>(GetView());
}

void ViewCmdTarget::OnViewRulers()
{
    DornelView* view = GetPageView();
    RulerMan* rulers = view ? view->GetRulerManager() : nullptr;
    if (!rulers)
        return;
    // Whether the view was fitted is judged on the area it had before.
    const bool fitted = view->IsZoomedToFit();
    rulers->Show(!rulers->IsShown());
    if (fitted)
        view->ZoomToFit(true);
    else
        view->RecalcLayout();
}

void ViewCmdTarget::OnUpdateViewRulers(CCmdUI* ui)
{
    const DornelView* view = GetPageView();
    const RulerMan* rulers = view ? view->GetRulerManager() : nullptr;
    ui->Enable(rulers != nullptr);
    ui->SetCheck(rulers && rulers->IsShown() ? 1 : 0);
}
