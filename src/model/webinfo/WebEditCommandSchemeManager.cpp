#include "model/webinfo/WebEditCommandSchemeManager.h"

WebEditCommandSchemeManager::WebEditCommandSchemeManager(DornelDoc* document) : m_pDocument(document)
{
}

WebEditCommandSchemeManager* WebEditCommandSchemeManager::Clone() const
{
    return new WebEditCommandSchemeManager(*this);
}

bool WebEditCommandSchemeManager::CanDisplay() const
{
    return false;
}

bool WebEditCommandSchemeManager::CanEdit() const
{
    return HasEditor(Editor::SchemeDesigner);
}

void WebEditCommandSchemeManager::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::SchemeDesigner;
    Open(navigator, request);
}

bool WebEditCommandSchemeManager::CanEditFromWarnings() const
{
    return HasEditor(Editor::SchemeDesigner);
}

bool WebEditCommandSchemeManager::CanEditFromFileTree() const
{
    return HasEditor(Editor::SchemeDesigner);
}

bool WebEditCommandSchemeManager::CanEditResource() const
{
    return HasEditor(Editor::SchemeDesigner);
}
