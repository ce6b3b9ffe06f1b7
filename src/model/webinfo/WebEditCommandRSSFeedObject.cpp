/*
 * Shows the object held by the base class, then asks for the RSS feed object editor on it.
 */
#include "model/webinfo/WebEditCommandRSSFeedObject.h"

WebEditCommandRSSFeedObject::WebEditCommandRSSFeedObject(DornelDoc* document, DrawObject* object)
    : WebEditCommandDrawObject(object, Shows | Edits | EditsResource, Editor::RSSFeedObject),
      m_pDocument(document)
{
}

WebEditCommandRSSFeedObject* WebEditCommandRSSFeedObject::Clone() const
{
    // The copy points to the same object and document.
    return new WebEditCommandRSSFeedObject(*this);
}

void WebEditCommandRSSFeedObject::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::RSSFeedObject;
    request.object = GetObject();
    Open(navigator, request);
}
