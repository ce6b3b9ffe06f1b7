#include "model/webinfo/WebEditCommandRobotsFile.h"

WebEditCommandRobotsFile::WebEditCommandRobotsFile(DornelDoc* document) : m_pDocument(document)
{
}

WebEditCommandRobotsFile* WebEditCommandRobotsFile::Clone() const
{
    return new WebEditCommandRobotsFile(*this);
}

bool WebEditCommandRobotsFile::CanDisplay() const
{
    return false;
}

bool WebEditCommandRobotsFile::CanEdit() const
{
    return HasEditor(Editor::SiteProperties);
}

void WebEditCommandRobotsFile::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::SiteProperties;
    request.index = kSearchEnginePage;
    Open(navigator, request);
}

bool WebEditCommandRobotsFile::CanEditFromWarnings() const
{
    return HasEditor(Editor::SiteProperties);
}

bool WebEditCommandRobotsFile::CanEditFromFileTree() const
{
    return HasEditor(Editor::SiteProperties);
}

bool WebEditCommandRobotsFile::CanEditResource() const
{
    return false;
}
