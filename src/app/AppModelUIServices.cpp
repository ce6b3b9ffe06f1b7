/*
 * Lets the model reach the user interface without knowing its windows. Queries walk from the main
 * frame to the active page view and on to its tool, layer or selection, and a missing link gives
 * false or null. Links, programs and warnings go to the platform services instead and need no
 * view.
 */
#include "app/AppModelUIServices.h"

#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/MessageBoxService.h"

void AppModelUIServices::ShowAdjustingImageStatus()
{
    if (CMainFrame* frame = m_App.GetMainFrame())
        frame->BeginImageAdjustProgress();
}

bool AppModelUIServices::IsToolBusy()
{
    CMainFrame* frame = m_App.GetMainFrame();
    DornelView* view = frame ? frame->GetActiveDornelView() : nullptr;
    Tool* tool = view ? view->GetCurrentTool() : nullptr;
    // With no window, view or tool there is nothing to wait for, so the answer is false.
    return tool && tool->IsBusy();
}

const LayerInfo* AppModelUIServices::GetActiveLayerInfo()
{
    CMainFrame* frame = m_App.GetMainFrame();
    DornelView* view = frame ? frame->GetActiveDornelView() : nullptr;
    // Callers have to expect null, which is the answer whenever no page view is active.
    return view ? view->GetPrimaryLayerInfo() : nullptr;
}

bool AppModelUIServices::IsSelectedInActiveView(const DrawObject* object)
{
    CMainFrame* frame = m_App.GetMainFrame();
    DornelView* view = frame ? frame->GetActiveDornelView() : nullptr;
    const Selection* selection = view ? view->GetSelection() : nullptr;
    // A null object is never selected, and Contains is not asked about it.
    return object && selection && selection->Contains(object);
}

bool AppModelUIServices::OpenUrl(const CString& url, const std::function<void()>& whenItFails)
{
    // The failure callback is handed on to the service along with the address.
    return DesktopService::OpenUrl(QUrl(url.ToQString()), whenItFails);
}

bool AppModelUIServices::StartProgram(const CString& program, const QStringList& arguments,
                                      const std::function<void()>& whenItFails)
{
    return DesktopService::StartDetached(program.ToQString(), arguments, whenItFails);
}

void AppModelUIServices::ShowWarning(UINT stringId, const CString& text)
{
    MessageBoxService::ShowText(stringId, text, MB_OK | MB_ICONWARNING);
}
