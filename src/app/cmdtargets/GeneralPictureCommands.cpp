// The picture dialogs of the Format menu (a part of GeneralCmdTarget).
#include "app/cmdtargets/GeneralCmdTarget.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "dialogs/object/ImagePropertiesDlg.h"
#include "dialogs/object/PhotoTransDlg.h"
#include "dialogs/object/PictureFramePropertiesDlg.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/PictureObject.h"
#include "platform/gdi/LumiraServer.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr UINT ID_FORMAT_PICTUREFRAME_PROPERTIES = 34525;
constexpr UINT ID_FORMAT_PICTURETRANS = 34527;
constexpr UINT ID_PICTURE_PROPERTIES = 31315;
constexpr UINT ID_EDIT_CROPIMAGE = 34229;

// The numbers are part of the interface: GetEditorAvailability returns them as a plain int, so
// they must keep agreeing with its description in the class.
enum EditorAvailability
{
    kEditorMissing = 0,
    kEditorReached = 1,
    kEditorNotTried = 2,
};
// A single value shared by every GeneralCmdTarget in the process. It starts at 2 and
// OnEditInLumira sets it to 1 or 0. At 0 CanEditInLumira is false, so the handler returns before
// it could connect again and the value stays 0 until the process ends.
int editorAvailability = kEditorNotTried;

bool MetafileHasColours(MetaFileObject& picture)
{
    VorelGDI::CGDIMetafile* metafile = picture.GetMetafile();
    // The colours have to be read before the metafile is released on the next line; the result is
    // kept in a bool for that reason.
    const bool coloured = metafile && !metafile->GetColours().empty();
    // Called on every path, also when GetMetafile gave null, so there is one release for each
    // request.
    picture.ReleaseMetafile(metafile);
    return coloured;
}

} // namespace

// Accepts two kinds of picture, each with its own condition. Example: a metafile with an empty
// colour list gives null, and so does a bitmap without its resource.
PictureObject* GeneralCmdTarget::GetTransparencyPicture() const
{
    DrawObject* object = GetSingleSelectedObject();
    if (auto* bitmap = dynamic_cast<BitmapObject*>(object))
        return bitmap->GetBitmapResource() ? bitmap : nullptr;
    if (auto* metafile = dynamic_cast<MetaFileObject*>(object))
        return MetafileHasColours(*metafile) ? metafile : nullptr;
    return nullptr;
}

// Narrower than GetTransparencyPicture: a metafile is refused here even when it has colours.
BitmapObject* GeneralCmdTarget::GetPropertiesPicture() const
{
    auto* bitmap = dynamic_cast<BitmapObject*>(GetSingleSelectedObject());
    return bitmap && bitmap->GetBitmapResource() ? bitmap : nullptr;
}

PictureObject* GeneralCmdTarget::GetFramedPicture() const
{
    auto* picture = dynamic_cast<PictureObject*>(GetSingleSelectedObject());
    // Any kind of picture will do, as long as it reports itself as a frame object.
    return picture && picture->IsFrameObject() ? picture : nullptr;
}

// Each dialog command uses the same Get method for its enabled state and for its own check, so the
// two cannot drift apart.
void GeneralCmdTarget::MapPictureDialogCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_FORMAT_PICTUREFRAME_PROPERTIES, [this] {
        if (!GetFramedPicture())
            return;
        auto* view = dynamic_cast<DornelView*>(GetView());
        // The dialog works from the selection; the picture found above only decides whether it
        // opens.
        PictureFramePropertiesDlg dialog(GetSelection(), view ? view->GetWidget() : nullptr);
        dialog.DoModal();
    });
    map.OnUpdate(ID_FORMAT_PICTUREFRAME_PROPERTIES, [this](CCmdUI* ui) { ui->Enable(GetFramedPicture() != nullptr); });
    map.OnCommand(ID_FORMAT_PICTURETRANS, [this] {
        PictureObject* picture = GetTransparencyPicture();
        if (!picture)
            return;
        auto* view = dynamic_cast<DornelView*>(GetView());
        PhotoTransDlg dialog(picture, GetSelection(), view ? view->GetWidget() : nullptr);
        dialog.DoModal();
    });
    map.OnUpdate(ID_FORMAT_PICTURETRANS, [this](CCmdUI* ui) { ui->Enable(GetTransparencyPicture() != nullptr); });
    map.OnCommand(ID_PICTURE_PROPERTIES, [this] {
        BitmapObject* picture = GetPropertiesPicture();
        if (!picture)
            return;
        auto* view = dynamic_cast<DornelView*>(GetView());
        ImagePropertiesDlg dialog(picture, view ? view->GetWidget() : nullptr);
        dialog.DoModal();
    });
    map.OnUpdate(ID_PICTURE_PROPERTIES, [this](CCmdUI* ui) { ui->Enable(GetPropertiesPicture() != nullptr); });
    map.OnCommand(ID_EDIT_IN_LUMIRA, [this] { OnEditInLumira(); });
    map.OnUpdate(ID_EDIT_IN_LUMIRA, [this](CCmdUI* ui) { ui->Enable(CanEditInLumira()); });
    // The cropping library is not part of this platform: the button stays
    // and says so, and nothing runs.
    map.OnUpdate(ID_EDIT_CROPIMAGE, [](CCmdUI* ui) { ui->Enable(FALSE); });
}

int GeneralCmdTarget::GetEditorAvailability()
{
    return editorAvailability;
}

bool GeneralCmdTarget::CanEditInLumira() const
{
    // Not yet tried counts as available, so the command is offered until a first attempt has
    // failed.
    return DornelApp::IsLumiraEnabled() && editorAvailability != kEditorMissing && GetPropertiesPicture();
}

void GeneralCmdTarget::OnEditInLumira()
{
    if (!CanEditInLumira())
        return;
    // The editor is asked first: with none to take the picture, nothing
    // needs preparing and no question about its adjustments is due.
    VorelGDI::LumiraServer* server = VorelGDI::LumiraServer::Instance(GetMainFrame());
    if (!server->Connect()) {
        // Set before the message is shown, so the command is already unavailable while the box is
        // open and the message does not come a second time.
        editorAvailability = kEditorMissing;
        MessageBoxService::Show(IDS_NO_LUMIRA, MB_OK | MB_ICONERROR, GetMainFrame());
        return;
    }
    editorAvailability = kEditorReached;
    server->Disconnect();
}
