/*
 * Row for one of the extra files a video object carries. The constructor pairs the resource at the
 * given index with the output file of the media link, so both files share one folder setting.
 */
#include "web/publish/WebFileTreeItemVideoResource.h"

#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebOutputFile.h"
#include "web/objects/VideoObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemVideoResource, WebFileTreeItemNamedResource)

namespace {

// Null without a video or for an index outside the list: with 2 resources, 0 and 1 are valid and 2
// gives null.
VorelGDI::DocResource* ResourceOf(VideoObject* video, int index)
{
    if (!video || index < 0 || index >= video->GetVideoResources().GetSize())
        return nullptr;
    return video->GetVideoResources()[index].get();
}

// The resources go where the media file goes.
WebOutputFile* MediaOutputFileOf(VideoObject* video)
{
    const Hyperlink* link = video ? video->GetHyperlink() : nullptr;
    // The link is read as const but the base class takes a writable output file, hence the cast.
    // The file still belongs to the link.
    return link ? const_cast<WebOutputFile*>(&link->GetOutputFile()) : nullptr;
}

} // namespace

WebFileTreeItemVideoResource::WebFileTreeItemVideoResource(DornelDoc* document, VideoObject* video, int index)
    : WebFileTreeItemNamedResource(document, MediaOutputFileOf(video), ResourceOf(video, index)),
      m_pVideo(video), m_nIndex(index)
{
    SetEditAction(new WebEditCommandDrawObject(video));
}

CString WebFileTreeItemVideoResource::GetDescription() const
{
    return DescriptionOf(IdsDescription, m_pVideo ? m_pVideo->GetDescription() : CString());
}
