#include "model/webinfo/WebEditCommandSiteProperties.h"

WebEditCommandSiteProperties::WebEditCommandSiteProperties(int page) : m_nPage(page)
{
}

WebEditCommandSiteProperties* WebEditCommandSiteProperties::Clone() const
{
    return new WebEditCommandSiteProperties(*this);
}

bool WebEditCommandSiteProperties::CanDisplay() const
{
    return false;
}

bool WebEditCommandSiteProperties::CanEdit() const
{
    return HasEditor(Editor::SiteProperties);
}

void WebEditCommandSiteProperties::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::SiteProperties;
    request.index = m_nPage;
    Open(navigator, request);
}

bool WebEditCommandSiteProperties::CanEditFromWarnings() const
{
    return HasEditor(Editor::SiteProperties);
}

bool WebEditCommandSiteProperties::CanEditFromFileTree() const
{
    return HasEditor(Editor::SiteProperties);
}

bool WebEditCommandSiteProperties::CanEditResource() const
{
    return HasEditor(Editor::SiteProperties);
}
