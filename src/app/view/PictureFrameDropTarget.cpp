/*
 * Replaces a picture by importing the dropped image, building a changed clone of the frame and
 * swapping the two in one transaction. The import and the clone come first, so a failure there
 * ends before any command runs. The insert runs before the delete because the old object is the
 * insert's target, and the new object is selected last, once it is in the document.
 */
#include "app/view/PictureFrameDropTarget.h"

#include <memory>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "gallery/albums/CAlbumImage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr UINT IDS_IMAGE_NOT_PLACED = 1433;
constexpr UINT IDS_REPLACE_PICTURE = 5040;
constexpr LONG kHintObjectChanged = 8;

} // namespace

bool PictureFrameDropTarget::CanDrop(DrawObject* object, int, int)
{
    if (!object)
        return false;
    // The kind test for pictures is a broad one, so the two kinds that take no drop have to be
    // ruled out by name.
    if (DrawObject::IsKindOfNamed(object, "PictureObject"))
        return !DrawObject::IsKindOfNamed(object, "RemotePictureObject") &&
               !DrawObject::IsKindOfNamed(object, "PictureFieldObject");
    return DrawObject::IsKindOfNamed(object, "AnimatedGIFObject");
}

void PictureFrameDropTarget::Drop(DrawObject* object, CAlbumImage& image, int, int)
{
    DornelDoc* document = GetDocument();
    if (!object || !document)
        return;
    object->SetDropHighlight(false);
    Kernel::CPtr<VorelGDI::DocResource> resource = ImportImage(image);
    if (!resource)
        return;
    // The replacement is built on a copy, so that the frame itself comes
    // back unchanged when the step is undone.
    std::unique_ptr<DrawObject> stand(object->Clone());
    DrawObject* replacement = stand ? stand->ReplaceResource(resource.get()) : nullptr;
    // ReplaceResource may return the clone itself or another object. Only when it is the clone
    // does the unique_ptr give up ownership; otherwise the clone is deleted on return.
    if (replacement == stand.get())
        stand.release();
    if (!replacement) {
        // No command has run on this path, so the views are told about the object directly.
        Selection changed(document, object);
        document->UpdateAllViews(nullptr, kHintObjectChanged, &changed);
        CString text;
        text.Format(LoadResString(IDS_IMAGE_NOT_PLACED), image.GetPath());
        MessageBoxService::ShowText(IDS_IMAGE_NOT_PLACED, text, MB_OK | MB_ICONWARNING);
        return;
    }
    CmdTransaction transaction(document, LoadResString(IDS_REPLACE_PICTURE));
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new InsertObject(replacement, object, InsertObject::AfterTarget, false)));
    Selection old(document, object);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(false)), &old);
    transaction.FullUpdate(true);
    if (DornelView* view = GetView())
        view->SelectObject(replacement, true);
}
