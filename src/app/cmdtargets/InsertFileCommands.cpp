/*
 * Two menu commands get content from outside the document and hand it to the placing tool as an
 * object to put on the page. One reads a table from an object file the user picks; the other takes
 * the picture found by the Photo CD overview and imports it through the filter manager. Both menu
 * items stay enabled, so each handler tests its own preconditions and returns quietly when one
 * fails. Nothing here changes the page itself: that waits until the user places the object.
 */
#include "app/cmdtargets/InsertCmdTarget.h"

#include <memory>

#include "app/DornelApp.h"
#include "app/cmdtargets/WaitCursor.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "import/ObjectFiles.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/pictures/BitmapObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/PhotoCDDisc.h"

namespace {

constexpr UINT kLoadTablePreset = 31420;
constexpr UINT kInsertPhotoCD = 34675;
constexpr UINT kPresetExtension = 5647;
constexpr UINT kHtmlPresetExtension = 5648;
constexpr UINT kPresetFiles = 5649;

} // namespace

void InsertCmdTarget::MapFileObjectCommands()
{
    CMessageMap& map = GetMessageMap();
    const auto always = [](CCmdUI* ui) { ui->Enable(TRUE); };
    // Outside the wizard mode the command does nothing.
    map.OnCommand(kLoadTablePreset, [this] { OnLoadTablePreset(); });
    map.OnUpdate(kLoadTablePreset, always);
    map.OnCommand(kInsertPhotoCD, [this] { OnInsertPhotoCD(); });
    map.OnUpdate(kInsertPhotoCD, always);
}

void InsertCmdTarget::OnLoadTablePreset()
{
    const DornelApp* app = DornelApp::Get();
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!app || !app->IsWizardMode() || !document || !view)
        return;
    // OFN_FILEMUSTEXIST keeps the dialog from accepting a typed name that has no file behind it.
    VCFileDialog open(true, CString(), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    for (UINT id : {kPresetExtension, kHtmlPresetExtension})
        open.AddFilter(LoadResString(kPresetFiles), CString(u"*") + LoadResString(id));
    if (open.DoModal() != IDOK)
        return;
    // The result is owned here until its type is known, so an object of another kind is deleted on
    // return, after the message below.
    std::unique_ptr<VCObject> read = ObjectFiles::LoadObjectFile(open.GetPathName(), document);
    if (auto* table = dynamic_cast<TableObject*>(read.get())) {
        read.release();
        PlaceNewObject(table);
        return;
    }
    if (auto* proxy = dynamic_cast<CTableProxy*>(read.get())) {
        // The new object holds the table's one reference.
        read.release();
        PlaceNewObject(new TableObject(proxy));
        return;
    }
    MessageBoxService::ShowText(0, CString(u"Preset format not currently handled"), MB_OK | MB_ICONWARNING,
                                view->GetWidget());
}

void InsertCmdTarget::OnInsertPhotoCD()
{
    DornelDoc* document = GetDornelDocument();
    IFilterManager* filters = ModelServices::GetFilterManager();
    QString path;
    // A missing document, filter manager or overview ends the command without a message.
    if (!document || !filters || !PhotoCDDisc::FindPhotoCDOverview(path))
        return;
    Kernel::CPtr<VorelGDI::DocResource> resource;
    {
        // The inner block limits the wait cursor to the import; it is gone before the placing tool
        // starts.
        WaitCursor wait;
        resource = filters->ImportResource(CString(path), document->GetResourceManager(), true);
    }
    // A failed import leaves the resource null, and no object is made.
    if (resource)
        PlaceNewObject(new BitmapObject(resource.get()));
}
