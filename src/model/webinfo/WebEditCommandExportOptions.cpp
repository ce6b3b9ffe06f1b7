/*
 * Opens an object's options sheet at a chosen page, with one Edit serving rows, warnings and the
 * file tree.
 */
#include "model/webinfo/WebEditCommandExportOptions.h"

WebEditCommandExportOptions::WebEditCommandExportOptions(DrawObject* object, int page)
    : WebEditCommandDrawObject(object, Shows | Edits | EditsFromWarnings | EditsFromFileTree,
                               Editor::ObjectSheet),
      m_nPage(page)
{
}

WebEditCommandExportOptions* WebEditCommandExportOptions::Clone() const
{
    auto* copy = new WebEditCommandExportOptions(*this);
    copy->m_nPage = -1;
    return copy;
}

void WebEditCommandExportOptions::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::ObjectSheet;
    request.object = GetObject();
    request.index = m_nPage;
    Open(navigator, request);
}

bool WebEditCommandExportOptions::CanEditFromFileTree() const
{
    // Passes over the object class, whose test asks for the in-place editor instead of the options
    // sheet.
    return WebEditCommand::CanEditFromFileTree();
}

void WebEditCommandExportOptions::EditFromFileTree(StoryNavigator* navigator)
{
    Edit(navigator);
}

bool WebEditCommandExportOptions::CanEditResource() const
{
    // Answers false, as this kind leaves out EditsResource; the object class would offer its
    // in-place editor.
    return WebEditCommand::CanEditResource();
}
