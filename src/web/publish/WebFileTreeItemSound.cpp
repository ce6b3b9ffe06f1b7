/*
 * Row for the sound file a drawing object links to. The file is the target of the object's own
 * hyperlink, so no path is kept here; the object also gives the description and the edit target.
 */
#include "web/publish/WebFileTreeItemSound.h"

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemSound, WebFileTreeItemHyperlink)

WebFileTreeItemSound::WebFileTreeItemSound(DornelDoc* document, DrawObject* object)
    : WebFileTreeItemHyperlink(document), m_pObject(object)
{
    SetEditAction(new WebEditCommandDrawObject(object));
}

Hyperlink* WebFileTreeItemSound::GetHyperlink() const
{
    // Null without an object; the description then has an empty name.
    return m_pObject ? m_pObject->GetHyperlink() : nullptr;
}

CString WebFileTreeItemSound::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pObject ? m_pObject->GetDescription() : CString());
    return text;
}
