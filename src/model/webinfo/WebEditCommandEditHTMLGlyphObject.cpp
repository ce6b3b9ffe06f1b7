#include "model/webinfo/WebEditCommandEditHTMLGlyphObject.h"

WebEditCommandEditHTMLGlyphObject::WebEditCommandEditHTMLGlyphObject(const Story::CLogPos& position)
    : m_position(position)
{
}

WebEditCommandEditHTMLGlyphObject* WebEditCommandEditHTMLGlyphObject::Clone() const
{
    return new WebEditCommandEditHTMLGlyphObject(*this);
}

bool WebEditCommandEditHTMLGlyphObject::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandEditHTMLGlyphObject::Display(StoryNavigator* navigator)
{
    if (IWebEditHost* host = GetHost())
        host->GoToPosition(navigator, m_position);
}

bool WebEditCommandEditHTMLGlyphObject::CanEdit() const
{
    return HasEditor(Editor::InlineHtmlCode);
}

void WebEditCommandEditHTMLGlyphObject::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::InlineHtmlCode;
    request.from = m_position;
    Open(navigator, request);
}

bool WebEditCommandEditHTMLGlyphObject::CanEditFromWarnings() const
{
    return HasEditor(Editor::InlineHtmlCode);
}

bool WebEditCommandEditHTMLGlyphObject::CanEditFromFileTree() const
{
    return HasEditor(Editor::InlineHtmlCode);
}

bool WebEditCommandEditHTMLGlyphObject::CanEditResource() const
{
    return HasEditor(Editor::InlineHtmlCode);
}
