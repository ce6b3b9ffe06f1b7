/*
 * A link row for a video that differs from its base class only in its usage text and in the class
 * of its fresh rows.
 */
#include "web/sitemanager/WebResourceListItemVideo.h"

#include "platform/common/ResourceStrings.h"
#include "web/objects/VideoObject.h"

IMPLEMENT_DYNAMIC(WebResourceListItemVideo, WebResourceListItemObjectHyperlink)

WebResourceListItemVideo::WebResourceListItemVideo(DornelDoc* document, VideoObject* object)
    : WebResourceListItemObjectHyperlink(document, object), m_pVideo(object)
{
}

void WebResourceListItemVideo::GetUsage(CString& usage) const
{
    usage = LoadResString(IdsUsage);
}

// Keeps the row's class, so a fresh row still gives the video usage text.
WebResourceListItemObjectHyperlink* WebResourceListItemVideo::MakeFreshRow() const
{
    return new WebResourceListItemVideo(GetDocument(), m_pVideo);
}
