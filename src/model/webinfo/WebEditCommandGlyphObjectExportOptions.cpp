#include "model/webinfo/WebEditCommandGlyphObjectExportOptions.h"

WebEditCommandGlyphObjectExportOptions::WebEditCommandGlyphObjectExportOptions(const Story::CLogPos& position)
    : m_position(position)
{
}

WebEditCommandGlyphObjectExportOptions* WebEditCommandGlyphObjectExportOptions::Clone() const
{
    return new WebEditCommandGlyphObjectExportOptions(*this);
}

bool WebEditCommandGlyphObjectExportOptions::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandGlyphObjectExportOptions::Display(StoryNavigator* navigator)
{
    if (IWebEditHost* host = GetHost())
        host->GoToPosition(navigator, m_position);
}

bool WebEditCommandGlyphObjectExportOptions::CanEdit() const
{
    return HasEditor(Editor::InlineObjectSheet);
}

void WebEditCommandGlyphObjectExportOptions::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::InlineObjectSheet;
    request.from = m_position;
    Open(navigator, request);
}

bool WebEditCommandGlyphObjectExportOptions::CanEditFromWarnings() const
{
    return HasEditor(Editor::InlineObjectSheet);
}

bool WebEditCommandGlyphObjectExportOptions::CanEditFromFileTree() const
{
    return HasEditor(Editor::InlineObjectSheet);
}

bool WebEditCommandGlyphObjectExportOptions::CanEditResource() const
{
    return false;
}
