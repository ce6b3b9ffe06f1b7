/*
 * Opens the site properties at a fixed page and reports the site map and robots files as its
 * output. The site map command inherits all of this.
 */
#include "model/webinfo/WebEditCommandRobotsFile.h"
#include "model/webinfo/WebFileVisitor.h"

WebEditCommandRobotsFile::WebEditCommandRobotsFile(DornelDoc* document)
    : WebEditCommand(Edits | EditsFromWarnings | EditsFromFileTree, Editor::SiteProperties),
      m_pDocument(document)
{
}

WebEditCommandRobotsFile* WebEditCommandRobotsFile::Clone() const
{
    return new WebEditCommandRobotsFile(*this);
}

void WebEditCommandRobotsFile::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::SiteProperties;
    // The index picks the page of the sheet to open, here 6.
    request.index = kSearchEnginePage;
    Open(navigator, request);
}

void WebEditCommandRobotsFile::AddOutputFiles(WebFileVisitor& visitor)
{
    // Both files are set on the same page of the site's settings.
    visitor.AddSitemap();
    visitor.AddRobots();
}
