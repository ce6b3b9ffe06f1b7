/*
 * Makes a row for an object that is published as a picture. The caller supplies the resource, and
 * the object supplies the settings and description. Settings are read with false at construction
 * and asked for with true when a rename or move needs them.
 */
#include "web/publish/WebFileTreeItemDrawObject.h"

#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandExportOptions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemDrawObject, WebFileTreeItemExportInfo)

WebFileTreeItemDrawObject::WebFileTreeItemDrawObject(DornelDoc* document, DrawObject* object,
                                                     VorelGDI::DocResource* resource)
    : WebFileTreeItemExportInfo(document, object ? object->GetWebExportInfo(false) : nullptr, resource),
      m_pObject(object)
{
    // The export options open on their first page.
    SetEditAction(new WebEditCommandExportOptions(object, -1));
}

CString WebFileTreeItemDrawObject::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pObject ? m_pObject->GetDescription() : CString());
    return text;
}

WebExportInfo* WebFileTreeItemDrawObject::GetSettingsToChange()
{
    // A null result makes the base class leave everything unchanged and return false.
    return m_pObject ? m_pObject->GetWebExportInfo(true) : nullptr;
}
