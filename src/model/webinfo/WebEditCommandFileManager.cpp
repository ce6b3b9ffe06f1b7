/*
 * Opens the Site Manager from a warning or an ordinary edit.
 */
#include "model/webinfo/WebEditCommandFileManager.h"

WebEditCommandFileManager::WebEditCommandFileManager(const CString& path)
    : WebEditCommand(Edits | EditsFromWarnings, Editor::SiteManager), m_strPath(path)
{
}

WebEditCommandFileManager* WebEditCommandFileManager::Clone() const
{
    return new WebEditCommandFileManager(*this);
}

void WebEditCommandFileManager::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::SiteManager;
    // Only the page goes into the request; the path stays with the action for GetPath.
    request.index = kSiteManagerPage;
    Open(navigator, request);
}
