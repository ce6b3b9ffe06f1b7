/*
 * Shows an object and, if it is a text object, asks for the text style editor at a stored page.
 */
#include "model/webinfo/WebEditCommandFormatText.h"

#include "model/DrawObject.h"

WebEditCommandFormatText::WebEditCommandFormatText(DrawObject* text, UINT page, DornelDoc* document)
    : WebEditCommand(Shows | Edits, Editor::TextStyle), m_pObject(text), m_nPage(page), m_pDocument(document)
{
}

WebEditCommandFormatText* WebEditCommandFormatText::Clone() const
{
    return new WebEditCommandFormatText(*this);
}

void WebEditCommandFormatText::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

void WebEditCommandFormatText::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    // The kind is tested after Display, so an object of another kind is still shown but no request
    // is sent.
    if (!DrawObject::IsKindOfNamed(m_pObject, "TextObject"))
        return;
    IWebEditHost::Request request;
    request.editor = Editor::TextStyle;
    request.object = m_pObject;
    // The page travels in the request's index field.
    request.index = int(m_nPage);
    Open(navigator, request);
}
