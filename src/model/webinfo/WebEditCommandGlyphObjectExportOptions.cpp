/*
 * Works from a text position alone: the same position is used to go to the object, to ask for its
 * sheet and to collect its output files. The object itself is not looked up here.
 */
#include "model/webinfo/WebEditCommandGlyphObjectExportOptions.h"
#include "model/webinfo/WebFileVisitor.h"

WebEditCommandGlyphObjectExportOptions::WebEditCommandGlyphObjectExportOptions(const Story::CLogPos& position)
    : WebEditCommand(Shows | Edits | EditsFromWarnings | EditsFromFileTree, Editor::InlineObjectSheet),
      m_position(position)
{
}

WebEditCommandGlyphObjectExportOptions* WebEditCommandGlyphObjectExportOptions::Clone() const
{
    return new WebEditCommandGlyphObjectExportOptions(*this);
}

void WebEditCommandGlyphObjectExportOptions::Display(StoryNavigator* navigator)
{
    // Without a host there is nothing to navigate, and Display does nothing.
    if (IWebEditHost* host = GetHost())
        host->GoToPosition(navigator, m_position);
}

void WebEditCommandGlyphObjectExportOptions::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::InlineObjectSheet;
    // An inline object is named by its place in the text, so from is filled in and not object.
    request.from = m_position;
    Open(navigator, request);
}

void WebEditCommandGlyphObjectExportOptions::AddOutputFiles(WebFileVisitor& visitor)
{
    visitor.AddGlyphObjectFiles(m_position);
}
