/*
 * Runs the HTML id dialog for one object and turns its answers into document commands. The id must
 * exist before the dialog is built, both commands share one transaction, and the export name is
 * recorded only after that transaction's scope has ended.
 */
#include "web/export/ui/EditObjectHtmlId.h"

#include "commands/CmdTransaction.h"
#include "commands/web/EditHtmlAttributesCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "web/export/ui/HtmlObjectIDDlg.h"

namespace {

// Inline frames are always written with their id: links name them by it.
bool IsInlineFrameObject(const DrawObject& object)
{
    // Looked up by runtime class name; if no such class is registered, the object counts as not
    // inline.
    const CRuntimeClass* cls = CRuntimeClass::FromName("IFrameObject");
    return cls && object.IsKindOf(cls);
}

// An HTML frame is a Frame too, but falls through to the general object template; only other
// frames get the text frame one.
UINT TemplateFor(const DrawObject& object)
{
    if (dynamic_cast<const TableObject*>(&object))
        return HtmlObjectIDDlg::IDD_TABLE;
    if (const auto* frame = dynamic_cast<const Frame*>(&object); frame && !frame->IsHtmlFrame())
        return HtmlObjectIDDlg::IDD_TEXT_FRAME;
    return HtmlObjectIDDlg::IDD_OBJECT;
}

} // namespace

bool EditObjectHtmlId(DornelDoc* document, DrawObject* object, QWidget* parent)
{
    if (!document || !object)
        return false;
    // The id is assigned outside the transaction below, so it is not part of the undo step. A
    // document without an allocator skips this and the recording at the end.
    HtmlIdAllocator* ids = document->GetHtmlIds();
    if (ids && object->GetObjectID().IsEmpty())
        ids->AssignId(object);
    HtmlObjectIDDlg dialog(*object, TemplateFor(*object), IsInlineFrameObject(*object), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    {
        CmdTransaction transaction(document, CString());
        auto* id = new EditHtmlAttributesCmd;
        id->SetObjectId(object, dialog.GetId());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(id));
        LONG writeObject = 0, writeColumn = 0, writeRow = 0, writeCell = 0;
        dialog.GetWriteIds(writeObject, writeColumn, writeRow, writeCell);
        auto* writes = new EditHtmlAttributesCmd;
        writes->SetWriteIds(object, writeObject, writeColumn, writeRow, writeCell);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(writes));
    }
    if (ids)
        ids->RecordExportName(object);
    return true;
}
