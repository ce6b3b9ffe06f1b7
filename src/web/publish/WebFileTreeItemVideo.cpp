/*
 * Row for the media file a drawing object links to. The link and the description need just a
 * DrawObject; CanMove looks at it as a VideoObject, to see whether other files depend on its
 * place.
 */
#include "web/publish/WebFileTreeItemVideo.h"

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/VideoObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemVideo, WebFileTreeItemHyperlink)

WebFileTreeItemVideo::WebFileTreeItemVideo(DornelDoc* document, DrawObject* object)
    : WebFileTreeItemHyperlink(document), m_pObject(object)
{
    SetEditAction(new WebEditCommandDrawObject(object));
}

Hyperlink* WebFileTreeItemVideo::GetHyperlink() const
{
    return m_pObject ? m_pObject->GetHyperlink() : nullptr;
}

CString WebFileTreeItemVideo::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pObject ? m_pObject->GetDescription() : CString());
    return text;
}

bool WebFileTreeItemVideo::CanMove() const
{
    // The cast gives null for a null pointer or another kind of object, and the row can then move.
    // A Shockwave file with 0 resources can move too, one with 1 or more cannot.
    const auto* video = dynamic_cast<const VideoObject*>(m_pObject);
    return !(video && video->GetIsShockwaveFile() && video->GetVideoResources().GetSize() > 0);
}
