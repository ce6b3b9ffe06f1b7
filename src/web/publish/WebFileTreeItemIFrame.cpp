/*
 * Lets the hyperlink row work on the link of an inline frame, so the row's name, rename and move
 * concern that link's output file.
 */
#include "web/publish/WebFileTreeItemIFrame.h"

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemIFrame, WebFileTreeItemHyperlink)

WebFileTreeItemIFrame::WebFileTreeItemIFrame(DornelDoc* document, DrawObject* object)
    : WebFileTreeItemHyperlink(document), m_pObject(object)
{
    // The action is built for the object itself, not for its hyperlink as in the linked file and
    // linked image rows.
    SetEditAction(new WebEditCommandDrawObject(object));
}

Hyperlink* WebFileTreeItemIFrame::GetHyperlink() const
{
    return m_pObject ? m_pObject->GetHyperlink() : nullptr;
}

CString WebFileTreeItemIFrame::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pObject ? m_pObject->GetDescription() : CString());
    return text;
}
