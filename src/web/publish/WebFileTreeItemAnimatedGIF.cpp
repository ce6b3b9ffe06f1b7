/*
 * Makes a row for the file an animated GIF object publishes, with naming and moving left to the
 * export settings row it derives from. The constructor reads the object's settings with false,
 * while a change asks for them with true through GetSettingsToChange.
 */
#include "web/publish/WebFileTreeItemAnimatedGIF.h"

#include "model/resources/AnimatedGIFResource.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandExportOptions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/AnimatedGIFObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemAnimatedGIF, WebFileTreeItemExportInfo)

WebFileTreeItemAnimatedGIF::WebFileTreeItemAnimatedGIF(DornelDoc* document, AnimatedGIFObject* object)
    : WebFileTreeItemExportInfo(document, object ? object->GetWebExportInfo(false) : nullptr,
                                object ? object->GetResource() : nullptr),
      m_pObject(object)
{
    SetEditAction(new WebEditCommandExportOptions(object, -1));
}

CString WebFileTreeItemAnimatedGIF::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pObject ? m_pObject->GetDescription() : CString());
    return text;
}

void WebFileTreeItemAnimatedGIF::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    // List and default are the same single entry, so the site's picture format plays no part here.
    list = CString(u"gif");
    defaultExtension = list;
}

WebExportInfo* WebFileTreeItemAnimatedGIF::GetSettingsToChange()
{
    // With no object there are no settings, and the base class then refuses the rename or move.
    return m_pObject ? m_pObject->GetWebExportInfo(true) : nullptr;
}
