// The site map's edit and convert commands (a part of InsertCmdTarget).
#include "app/cmdtargets/InsertCmdTarget.h"

#include <vector>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/EditObjectCmd.h"
#include "commands/objects/InsertObject.h"
#include "dialogs/SiteMapNavBarDlg.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {

constexpr UINT ID_EDIT_SITE_MAP = 34288;
constexpr UINT ID_CONVERT_TO_FRAMES = 35030;
constexpr UINT IDS_EDIT_SITE_MAP = 5469;
constexpr UINT IDS_CONVERT_TO_FRAMES = 1834;

} // namespace

// Null unless the single selected object is a site map; the handlers and the update state all rely
// on this one test.
SiteMapNavBarObject* InsertCmdTarget::GetSelectedSiteMap() const
{
    return dynamic_cast<SiteMapNavBarObject*>(GetSingleSelectedObject());
}

void InsertCmdTarget::OnEditSiteMap()
{
    SiteMapNavBarObject* map = GetSelectedSiteMap();
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!map || !document)
        return;
    SiteMapNavBarDlg dialog(document, dynamic_cast<Spread*>(map->GetSpread()), 1, view ? view->GetWidget() : nullptr,
                            map);
    if (dialog.DoModal() != IDOK)
        return;
    {
        // The inner block closes the transaction before the frames are rebuilt below, so the
        // rebuilding is not part of the undo step.
        Selection only(document, map);
        CmdTransaction transaction(document, CString());
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new EditObjectCmd(dialog.CreateObject(), map, IDS_EDIT_SITE_MAP)), &only);
    }
    // The swapped-in settings make their frames anew.
    map->ResetGenerated();
    // The map pointer is still used after the edit: the command changes the settings of the object
    // on the page, which stays in place.
    map->UpdateGenerated();
}

void InsertCmdTarget::OnConvertSiteMapToFrames()
{
    SiteMapNavBarObject* map = GetSelectedSiteMap();
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // The layer is null when the view or the spread is, so testing the layer below covers all
    // three.
    Layer* layer = view && spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!map || !document || !layer)
        return;
    // The frames are brought up to date first, since the loop moves out whatever children the map
    // holds at that moment.
    map->UpdateGenerated();
    std::vector<DrawObject*> frames;
    {
        CmdTransaction transaction(document, LoadResString(IDS_CONVERT_TO_FRAMES));
        const V2DLtGeneral placement = map->GetLocalTransform();
        // Unlinking makes the next child the first one, so asking for the first again walks them
        // all: three frames take three passes, and the fourth request finds none.
        while (auto* child = dynamic_cast<DrawObject*>(map->GetFirstChild())) {
            child->Unlink();
            // Inside the map the frame was placed through the map's transform. Outside it that no
            // longer applies, so it is applied to the frame itself to keep its position.
            child->ApplyTransform(placement, 0);
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(child, layer, false)));
            frames.push_back(child);
        }
        // Brought back by Undo, the bar makes its frames again.
        map->ResetGenerated();
        // This deletes the view's selection, which is still the map alone; selecting the new
        // frames any earlier would delete them instead.
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd), view->GetSelection());
    }
    // The selection moves to the converted frames only after the transaction has closed.
    view->ClearSelection(false);
    for (DrawObject* frame : frames)
        view->SelectObject(frame, false);
}

void InsertCmdTarget::MapSiteMapCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_EDIT_SITE_MAP, [this] { OnEditSiteMap(); });
    map.OnCommand(ID_CONVERT_TO_FRAMES, [this] { OnConvertSiteMapToFrames(); });
    // Both commands need just a selected site map to be enabled; the handlers check the document
    // and layer themselves.
    for (const UINT id : {ID_EDIT_SITE_MAP, ID_CONVERT_TO_FRAMES})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetSelectedSiteMap() != nullptr); });
}
