#include "model/webinfo/WebEditCommandExportOptions.h"

WebEditCommandExportOptions::WebEditCommandExportOptions(DrawObject* object, int page)
    : WebEditCommandDrawObject(object), m_nPage(page)
{
}

WebEditCommandExportOptions* WebEditCommandExportOptions::Clone() const
{
    auto* copy = new WebEditCommandExportOptions(*this);
    copy->m_nPage = -1;
    return copy;
}

bool WebEditCommandExportOptions::CanEdit() const
{
    return HasEditor(Editor::ObjectSheet);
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

bool WebEditCommandExportOptions::CanEditFromWarnings() const
{
    return HasEditor(Editor::ObjectSheet);
}

bool WebEditCommandExportOptions::CanEditFromFileTree() const
{
    return HasEditor(Editor::ObjectSheet);
}

void WebEditCommandExportOptions::EditFromFileTree(StoryNavigator* navigator)
{
    Edit(navigator);
}

bool WebEditCommandExportOptions::CanEditResource() const
{
    return false;
}
