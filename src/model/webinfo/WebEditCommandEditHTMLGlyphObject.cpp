/*
 * Reaches HTML code in text by its position, since no object pointer is kept. Edit goes to the
 * place first and then hands the same position to the code editor.
 */
#include "model/webinfo/WebEditCommandEditHTMLGlyphObject.h"
#include "model/webinfo/WebFileVisitor.h"

WebEditCommandEditHTMLGlyphObject::WebEditCommandEditHTMLGlyphObject(const Story::CLogPos& position)
    : WebEditCommand(Shows | EditsEverywhere, Editor::InlineHtmlCode), m_position(position)
{
}

WebEditCommandEditHTMLGlyphObject* WebEditCommandEditHTMLGlyphObject::Clone() const
{
    return new WebEditCommandEditHTMLGlyphObject(*this);
}

void WebEditCommandEditHTMLGlyphObject::Display(StoryNavigator* navigator)
{
    if (IWebEditHost* host = GetHost())
        host->GoToPosition(navigator, m_position);
}

void WebEditCommandEditHTMLGlyphObject::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::InlineHtmlCode;
    // The place alone tells the host which code to open; no object is set in the request.
    request.from = m_position;
    Open(navigator, request);
}

void WebEditCommandEditHTMLGlyphObject::AddOutputFiles(WebFileVisitor& visitor)
{
    visitor.AddGlyphHtmlCodeResources(m_position);
}
