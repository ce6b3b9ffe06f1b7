/*
 * Ties a row to one entry of the video's own file list. The entry is looked up by index at each
 * call, so the row follows the list's present content.
 */
#include "web/sitemanager/WebResourceListItemVideoResource.h"

#include "commands/CmdTransaction.h"
#include "model/resources/FileResource.h"
#include "web/objects/VideoEditCmd.h"
#include "web/objects/VideoObject.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemVideoResource, WebResourceListItemObjectResource)

WebResourceListItemVideoResource::WebResourceListItemVideoResource(DornelDoc* document, VideoObject* object, int index)
    : WebResourceListItemObjectResource(document, object, index, IdsUsage), m_pVideo(object)
{
}

VorelGDI::DocResource* WebResourceListItemVideoResource::GetResource() const
{
    return ListEntry(GetVideo() ? &GetVideo()->GetVideoResources() : nullptr, GetIndex());
}

void WebResourceListItemVideoResource::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource, WebResourceVisitor& visitor)
{
    // Null or a resource that is not a file runs no command, but the row below is added in either
    // case.
    if (dynamic_cast<FileResource*>(resource))
        RunOnObject(transaction, new VideoEditCmd(GetIndex(), Kernel::CPtr<VorelGDI::DocResource>(resource)));
    visitor.AddRow(new WebResourceListItemVideoResource(GetDocument(), m_pVideo, GetIndex()));
}
