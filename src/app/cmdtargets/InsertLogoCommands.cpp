// The logo commands of the Insert menu (a part of InsertCmdTarget).
#include "app/cmdtargets/InsertCmdTarget.h"

#include <memory>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/IPlacementTool.h"
#include "app/LogoForSite.h"
#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/logo/LogoObject.h"
#include "model/logo/LogoVisitor.h"
#include "model/visitors/InfoVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "wizard/CLogoParamsDlg.h"
#include "wizard/InsertLogoDlg.h"

namespace {

constexpr UINT ID_INSERT_LOGO = 34657;
constexpr UINT ID_LOGO_FLYOUT = 34658;
constexpr UINT kNotALogoTemplate = 3525;
constexpr int kInstallationRegistry = 2;

// The logo templates are registered with the installation.
bool HasLogoTemplates()
{
    // Without an installation registry there are no templates to offer, and the update handler
    // then greys the commands.
    const VCRegistry* install = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry);
    return install && !install->GetKeyList(CString(u"LogoWizard")).empty();
}

// The one logo of the template page, or null when it holds none or more.
LogoObject* TheLogoOf(DornelDoc& document, Spread* spread)
{
    if (!spread)
        return nullptr;
    InfoVisitor objects(&document, true, false);
    objects.VisitSpread(spread);
    LogoObject* found = nullptr;
    for (int i = 0; i < objects.Objects.GetCount(); ++i) {
        if (auto* logo = dynamic_cast<LogoObject*>(objects.Objects.GetAt(i))) {
            // A second logo makes the choice ambiguous, so the search stops at once: with logos at
            // positions 1 and 4, the first is remembered and position 4 returns null.
            if (found)
                return nullptr;
            found = logo;
        }
    }
    return found;
}

} // namespace

void InsertCmdTarget::MapLogoCommands()
{
    CMessageMap& map = GetMessageMap();
    // Both ids share one handler and one state, so the menu item and the flyout cannot differ.
    for (UINT id : {ID_INSERT_LOGO, ID_LOGO_FLYOUT}) {
        map.OnCommand(id, [this] { OnInsertLogo(); });
        map.OnUpdate(id, [this](CCmdUI* ui) {
            ui->Enable(GetPageView() && GetDornelDocument() && HasLogoTemplates());
            ui->SetCheck(IsPlacingObjectOfClass(RUNTIME_CLASS(LogoObject)) ? 1 : 0);
        });
    }
}

// Runs from template choice to placing tool on a private copy of the logo. The copy is held by a
// unique_ptr until the very end, so every early return after copying deletes it and leaves nothing
// on the page.
void InsertCmdTarget::OnInsertLogo()
{
    DornelDoc* site = GetDornelDocument();
    DornelView* view = GetPageView();
    DornelApp* app = DornelApp::Get();
    if (!site || !view)
        return;
    InsertLogoDlg dialog(site, CString(u"LogoWizard"), app ? app->GetMainFrame() : nullptr);
    if (dialog.DoModal() != IDOK || !dialog.GetTemplateDocument())
        return;
    DornelDoc& logos = *dialog.GetTemplateDocument();
    LogoObject* chosen = TheLogoOf(logos, dialog.GetChosenSpread());
    if (!chosen) {
        MessageBoxService::ShowText(kNotALogoTemplate, LoadResString(kNotALogoTemplate),
                                    MB_OK | MB_ICONWARNING, app ? app->GetMainFrame() : nullptr);
        return;
    }
    // From here on the work is done on the copy; the logo in the template document is left as it
    // was.
    std::unique_ptr<LogoObject> logo = CopyLogoForSite(*site, logos, *chosen);
    if (!logo) {
        // A failed copy gives the same message as a page without exactly one logo.
        MessageBoxService::ShowText(kNotALogoTemplate, LoadResString(kNotALogoTemplate),
                                    MB_OK | MB_ICONWARNING, app ? app->GetMainFrame() : nullptr);
        return;
    }
    logo->InvalidateBounds(DrawObject::InvalidateDelay);
    // The site's scheme colours give way to the chosen set's.
    if (ColourScheme* scheme = dialog.GetChosenScheme())
        ReplaceSiteSchemeColours(*site, *logo, *scheme);
    // The dialog writes straight into the copy, which needs no undo since it is not in the
    // document yet; Cancel simply drops it.
    if (HasLogoParameters(logo.get())) {
        CLogoParamsDlg parameters(logo.get(), site, app ? app->GetMainFrame() : nullptr);
        if (parameters.DoModal() != IDOK)
            return;
    }
    // Recolouring and the parameters dialog may have changed the logo since the first
    // invalidation, so the bounds are dropped again before the box is measured.
    logo->InvalidateBounds(DrawObject::InvalidateDelay);
    const VCRect box = logo->GetBBox(true);
    // The natural size is the finished logo's own box: one 300 wide and 120 high gets 300 by 120.
    // Measuring before the parameters were set could record the size of the template's texts
    // instead.
    logo->SetNaturalSize(box.Width(), box.Height());

    const CRuntimeClass* toolClass = CRuntimeClass::FromName("LogoPlacementTool");
    if (!toolClass)
        return;
    view->SetCurrentToolByClass(toolClass, true, true);
    // The current tool is read back because the switch is not taken for granted. The class must
    // match exactly, a derived tool does not count, and the cast then reaches the placement
    // interface.
    Tool* current = view->GetCurrentTool();
    auto* placement =
        current && current->GetRuntimeClass() == toolClass ? dynamic_cast<IPlacementTool*>(current) : nullptr;
    // Ownership is given up only once there is a tool to receive the logo; otherwise the
    // unique_ptr deletes it.
    if (placement)
        placement->SetPlacementObject(logo.release());
}
