/*
 * Supplies a drawn object's link to the hyperlink row, whose naming, renaming and moving then act
 * on that link's output file. The same object feeds the description and the edit action.
 */
#include "web/publish/WebFileTreeItemHyperlinkedFile.h"

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemHyperlinkedFile, WebFileTreeItemHyperlink)

WebFileTreeItemHyperlinkedFile::WebFileTreeItemHyperlinkedFile(DornelDoc* document, DrawObject* object)
    : WebFileTreeItemHyperlink(document), m_pObject(object)
{
    SetEditAction(new WebEditCommandHyperlink(object));
}

Hyperlink* WebFileTreeItemHyperlinkedFile::GetHyperlink() const
{
    return m_pObject ? m_pObject->GetHyperlink() : nullptr;
}

CString WebFileTreeItemHyperlinkedFile::GetDescription() const
{
    CString text;
    // Without an object the placeholder receives an empty string, so the text can still be
    // formatted.
    text.Format(LoadResString(IdsDescription), m_pObject ? m_pObject->GetDescription() : CString());
    return text;
}
