/*
 * Shows a feed's own output file as a publish row. The base takes name and folder from the feed's
 * output file, and the description comes from its first channel.
 */
#include "web/publish/rss/WebFileTreeItemRSSFeed.h"

#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandRSSFeed.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemRSSFeed, WebFileTreeItemNameAndDir)

WebFileTreeItemRSSFeed::WebFileTreeItemRSSFeed(DornelDoc* document, RSSFeed* feed)
    : WebFileTreeItemNameAndDir(document, feed ? &feed->GetOutputFile() : nullptr, CString()), m_pFeed(feed)
{
    // GetName can be called here because the base was built first, with the feed's output file or
    // null.
    SetEditAction(new WebEditCommandRSSFeed(GetName(), feed));
}

CString WebFileTreeItemRSSFeed::GetDescription() const
{
    // A null feed or a null first channel leaves the title empty.
    const RSSChannel* channel = m_pFeed ? m_pFeed->GetChannel(0) : nullptr;
    CString text;
    text.Format(LoadResString(IdsDescription), channel ? channel->GetTitle() : CString());
    return text;
}

void WebFileTreeItemRSSFeed::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    // One resource string serves as both the list and the default extension.
    list = LoadResString(IdsExtensions);
    defaultExtension = list;
}

bool WebFileTreeItemRSSFeed::IsSame(const WebFileTreeItem& other) const
{
    return IsSameKind(other) && GetName() == other.GetName();
}
