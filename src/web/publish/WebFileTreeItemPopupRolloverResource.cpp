/*
 * Row for a picture that a pop-up rollover exports. The caller picks the export settings and the
 * resource, which go to the base class as given; the rollover supplies the description and the
 * target of the edit action.
 */
#include "web/publish/WebFileTreeItemPopupRolloverResource.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "web/objects/PopupRolloverObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemPopupRolloverResource, WebFileTreeItemExportInfo)

WebFileTreeItemPopupRolloverResource::WebFileTreeItemPopupRolloverResource(DornelDoc* document,
                                                                           PopupRolloverObject* rollover,
                                                                           WebExportInfo* exportInfo,
                                                                           VorelGDI::DocResource* resource)
    : WebFileTreeItemExportInfo(document, exportInfo, resource), m_pRollover(rollover)
{
    SetEditAction(new WebEditCommandDrawObject(rollover));
}

CString WebFileTreeItemPopupRolloverResource::GetDescription() const
{
    // Without a rollover the text is built with an empty name.
    return DescriptionOf(IdsDescription, m_pRollover ? m_pRollover->GetDescription() : CString());
}
