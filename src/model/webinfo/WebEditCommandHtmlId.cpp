/*
 * Opens the HTML attributes editor for one object: Edit calls Display to show the object, then
 * sends a request holding the same pointer.
 */
#include "model/webinfo/WebEditCommandHtmlId.h"

WebEditCommandHtmlId::WebEditCommandHtmlId(DrawObject* object)
    : WebEditCommand(Shows | Edits | EditsFromWarnings, Editor::HtmlAttributes), m_pObject(object)
{
}

WebEditCommandHtmlId* WebEditCommandHtmlId::Clone() const
{
    // Original and copy point to the same object.
    return new WebEditCommandHtmlId(*this);
}

void WebEditCommandHtmlId::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

void WebEditCommandHtmlId::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::HtmlAttributes;
    request.object = m_pObject;
    Open(navigator, request);
}
