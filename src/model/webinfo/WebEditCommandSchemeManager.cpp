/*
 * Opens the scheme designer and reports the scheme background as output. The document pointer is
 * stored for callers to read and is not sent along.
 */
#include "model/webinfo/WebEditCommandSchemeManager.h"
#include "model/webinfo/WebFileVisitor.h"

WebEditCommandSchemeManager::WebEditCommandSchemeManager(DornelDoc* document)
    : WebEditCommand(EditsEverywhere, Editor::SchemeDesigner), m_pDocument(document)
{
}

WebEditCommandSchemeManager* WebEditCommandSchemeManager::Clone() const
{
    return new WebEditCommandSchemeManager(*this);
}

void WebEditCommandSchemeManager::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    // The editor alone is enough here; no object or page is named.
    request.editor = Editor::SchemeDesigner;
    Open(navigator, request);
}

void WebEditCommandSchemeManager::AddOutputFiles(WebFileVisitor& visitor)
{
    visitor.AddSchemeBackground();
}
