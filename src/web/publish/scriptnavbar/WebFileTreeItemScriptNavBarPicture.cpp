/*
 * Common part of the rows for a script navigation bar's option pictures. Derived rows pass a
 * description id, the export settings and resource go to the base, and the bar supplies the edit
 * target and the description.
 */
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarPicture.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "web/navbars/ScriptNavBarObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemScriptNavBarPicture, WebFileTreeItemExportInfo)

WebFileTreeItemScriptNavBarPicture::WebFileTreeItemScriptNavBarPicture(DornelDoc* document,
                                                                       ScriptNavBarObject* bar,
                                                                       WebExportInfo* exportInfo,
                                                                       VorelGDI::DocResource* resource,
                                                                       UINT descriptionId)
    : WebFileTreeItemExportInfo(document, exportInfo, resource), m_pBar(bar), m_nDescriptionId(descriptionId)
{
    // The bar is held as a plain pointer and read again in GetDescription, so it must outlive the
    // row.
    SetEditAction(new WebEditCommandDrawObject(bar));
}

CString WebFileTreeItemScriptNavBarPicture::GetDescription() const
{
    return DescriptionOf(m_nDescriptionId, m_pBar ? m_pBar->GetDescription() : CString());
}
