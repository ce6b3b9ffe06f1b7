#include "model/webinfo/WebEditCommandRSSFeed.h"

WebEditCommandRSSFeed::WebEditCommandRSSFeed(const CString& name, ::RSSFeed* feed)
    : m_strName(name), m_pFeed(feed)
{
}

WebEditCommandRSSFeed* WebEditCommandRSSFeed::Clone() const
{
    return new WebEditCommandRSSFeed(*this);
}

bool WebEditCommandRSSFeed::CanDisplay() const
{
    return false;
}

bool WebEditCommandRSSFeed::CanEdit() const
{
    return HasEditor(Editor::RSSFeedManager);
}

void WebEditCommandRSSFeed::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::RSSFeedManager;
    request.name = m_strName;
    request.feed = m_pFeed;
    Open(navigator, request);
}

bool WebEditCommandRSSFeed::CanEditFromWarnings() const
{
    return HasEditor(Editor::RSSFeedManager);
}

bool WebEditCommandRSSFeed::CanEditFromFileTree() const
{
    return HasEditor(Editor::RSSFeedManager);
}

bool WebEditCommandRSSFeed::CanEditResource() const
{
    return false;
}
