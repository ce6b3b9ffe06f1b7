/*
 * Builds a row from an inline object's web export settings, its resource and its position in the
 * text. The position goes into the edit action as well as the row, while the object supplies the
 * description.
 */
#include "web/publish/WebFileTreeItemGlyphObject.h"

#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandGlyphObjectExportOptions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemGlyphObject, WebFileTreeItemExportInfo)

WebFileTreeItemGlyphObject::WebFileTreeItemGlyphObject(DornelDoc* document, const Story::CLogPos& position,
                                                       DrawObject* object, VorelGDI::DocResource* resource)
    : WebFileTreeItemExportInfo(document, object ? object->GetWebExportInfo(false) : nullptr, resource),
      m_Position(position), m_pObject(object)
{
    SetEditAction(new WebEditCommandGlyphObjectExportOptions(position));
}

CString WebFileTreeItemGlyphObject::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pObject ? m_pObject->GetDescription() : CString());
    return text;
}

// Asks the object again, passing true where the constructor passed false, instead of reusing the
// pointer given to the base. Without an object the result is null.
WebExportInfo* WebFileTreeItemGlyphObject::GetSettingsToChange()
{
    return m_pObject ? m_pObject->GetWebExportInfo(true) : nullptr;
}
