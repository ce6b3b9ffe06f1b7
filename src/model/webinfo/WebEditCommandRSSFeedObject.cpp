#include "model/webinfo/WebEditCommandRSSFeedObject.h"

WebEditCommandRSSFeedObject::WebEditCommandRSSFeedObject(DornelDoc* document, DrawObject* object)
    : WebEditCommandDrawObject(object), m_pDocument(document)
{
}

WebEditCommandRSSFeedObject* WebEditCommandRSSFeedObject::Clone() const
{
    return new WebEditCommandRSSFeedObject(*this);
}

bool WebEditCommandRSSFeedObject::CanEdit() const
{
    return HasEditor(Editor::RSSFeedObject);
}

void WebEditCommandRSSFeedObject::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::RSSFeedObject;
    request.object = GetObject();
    Open(navigator, request);
}
