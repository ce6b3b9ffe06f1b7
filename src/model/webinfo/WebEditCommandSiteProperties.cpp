/*
 * Opens the site properties at the page number given to the constructor, and reports the site icon
 * as output.
 */
#include "model/webinfo/WebEditCommandSiteProperties.h"
#include "model/webinfo/WebFileVisitor.h"

WebEditCommandSiteProperties::WebEditCommandSiteProperties(int page)
    : WebEditCommand(EditsEverywhere, Editor::SiteProperties), m_nPage(page)
{
}

WebEditCommandSiteProperties* WebEditCommandSiteProperties::Clone() const
{
    return new WebEditCommandSiteProperties(*this);
}

void WebEditCommandSiteProperties::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::SiteProperties;
    // The page number is passed on as it was given, with no range check here.
    request.index = m_nPage;
    Open(navigator, request);
}

void WebEditCommandSiteProperties::AddOutputFiles(WebFileVisitor& visitor)
{
    visitor.AddFavIcon();
}
