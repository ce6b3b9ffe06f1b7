#include "model/webinfo/WebEditCommandFileManager.h"

WebEditCommandFileManager::WebEditCommandFileManager(const CString& path) : m_strPath(path)
{
}

WebEditCommandFileManager* WebEditCommandFileManager::Clone() const
{
    return new WebEditCommandFileManager(*this);
}

bool WebEditCommandFileManager::CanDisplay() const
{
    return false;
}

bool WebEditCommandFileManager::CanEdit() const
{
    return HasEditor(Editor::SiteManager);
}

void WebEditCommandFileManager::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::SiteManager;
    request.index = kSiteManagerPage;
    Open(navigator, request);
}

bool WebEditCommandFileManager::CanEditFromWarnings() const
{
    return HasEditor(Editor::SiteManager);
}

bool WebEditCommandFileManager::CanEditFromFileTree() const
{
    return false;
}

bool WebEditCommandFileManager::CanEditResource() const
{
    return false;
}
