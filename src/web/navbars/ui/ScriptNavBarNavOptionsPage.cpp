/*
 * Shows the working bar's options and keeps a preview of the bar in step with them. The base class
 * supplies the option controls; this page tells it which tree to show and answers its callbacks. A
 * change of bar comes in two steps, OnBarChanging to empty the controls and OnBarChanged to refill
 * them.
 */
#include "web/navbars/ui/ScriptNavBarNavOptionsPage.h"

#include <QLabel>

#include "document/IDocumentHost.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/ui/ScriptNavBarPropSheet.h"

ScriptNavBarNavOptionsPage::ScriptNavBarNavOptionsPage(ScriptNavBarPropSheet* sheet)
    : ScriptNavBarOptionTreeDlg<ScriptNavBarPropPage>(sheet ? sheet->GetDocument() : nullptr, sheet, IDD,
                                                      CString(u"Options"))
{
    UsePreviewWindow();
}

ScriptNavBarNavOptionsPage::~ScriptNavBarNavOptionsPage()
{
    // Done here rather than left to a base destructor, so that virtual calls during the teardown
    // still reach this class.
    if (IsInitialised())
        HandleDestroy();
}

ScriptNavBarOptionTree* ScriptNavBarNavOptionsPage::GetOptionTree() const
{
    ScriptNavBarObject* bar = GetWorkingBar();
    return bar ? bar->GetOptionTree() : nullptr;
}

int* ScriptNavBarNavOptionsPage::GetColumnWidths(bool flat)
{
    // The arrays are static and handed out for writing, so a width the caller changes lasts beyond
    // this page and is shared by later ones.
    static int flatWidths[2] = {150, 200};
    static int groupedWidths[2] = {100, 150};
    return flat ? flatWidths : groupedWidths;
}

bool ScriptNavBarNavOptionsPage::HasOptions() const
{
    const ScriptNavBarOptionTree* tree = GetOptionTree();
    return tree && tree->HasOptions(IDocumentHost::WizardMode());
}

BOOL ScriptNavBarNavOptionsPage::OnInitDialog()
{
    const BOOL answer = ScriptNavBarOptionTreeDlg<ScriptNavBarPropPage>::OnInitDialog();
    if (CWebBrowser* preview = CreatePreviewWindow()) {
        GetMainLayout()->insertWidget(0, preview, 1);
        RzAddControl(preview, 0x2120);
    } else if (QLabel* note = CreateNoPreviewNote()) {
        GetMainLayout()->insertWidget(0, note, 1);
        RzAddControl(note, 0x2120);
    }
    RzAddControl(GetOptionListCtrl(), 0x2100);
    RzAddControl(GetGroupTree(), 0x2000);
    RzAddControl(GetShowHiddenButton(), 0x20);
    // Set last, because resize events may arrive while the page is still being built.
    m_bInitialised = true;
    return answer;
}

void ScriptNavBarNavOptionsPage::OnGroupShown(bool flag)
{
    // The text for a group without options; the flag says whether to show
    // it now (never with options listed: the message row takes every click).
    GetOptionListCtrl()->SetEmptyMessage(flag, LoadResString(IDS_NO_OPTIONS));
}

void ScriptNavBarNavOptionsPage::OnOptionEdited()
{
    RefreshPreview(false);
}

void ScriptNavBarNavOptionsPage::OnBarChanging()
{
    // The options are edited in place, so the controls must let go of them before the bar changes.
    ClearControls();
}

void ScriptNavBarNavOptionsPage::OnBarChanged()
{
    FillControls();
    RefreshPreview(false);
}

BOOL ScriptNavBarNavOptionsPage::OnSetActive()
{
    ScriptNavBarOptionTreeDlg<ScriptNavBarPropPage>::OnSetActive();
    // Leaving the navigation page writes its choices into the working bar, so the preview may be
    // out of date by now.
    RefreshPreview(true);
    return TRUE;
}

void ScriptNavBarNavOptionsPage::resizeEvent(QResizeEvent* event)
{
    ScriptNavBarOptionTreeDlg<ScriptNavBarPropPage>::resizeEvent(event);
    // A page that is not in front needs no refresh, since OnSetActive makes one when it is shown.
    if (m_bInitialised && GetPreviewWindow() && GetPropSheet() && GetPropSheet()->GetActivePage() == this)
        RefreshPreview(false);
}
