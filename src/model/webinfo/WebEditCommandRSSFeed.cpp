/*
 * Asks for the feed manager with both the feed's name and its pointer in the request. The name is
 * kept as the command's own string.
 */
#include "model/webinfo/WebEditCommandRSSFeed.h"

WebEditCommandRSSFeed::WebEditCommandRSSFeed(const CString& name, ::RSSFeed* feed)
    : WebEditCommand(Edits | EditsFromWarnings | EditsFromFileTree, Editor::RSSFeedManager), m_strName(name),
      m_pFeed(feed)
{
}

WebEditCommandRSSFeed* WebEditCommandRSSFeed::Clone() const
{
    return new WebEditCommandRSSFeed(*this);
}

void WebEditCommandRSSFeed::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::RSSFeedManager;
    request.name = m_strName;
    request.feed = m_pFeed;
    Open(navigator, request);
}
