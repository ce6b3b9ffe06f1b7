/*
 * Shows a master spread and asks for the master page sheet on it, whether the edit starts normally
 * or from the file tree. Its output is the page background.
 */
#include "model/webinfo/WebEditCommandMasterSpread.h"
#include "model/webinfo/WebFileVisitor.h"

WebEditCommandMasterSpread::WebEditCommandMasterSpread(Spread* spread)
    : WebEditCommand(Shows | EditsEverywhere, Editor::MasterPageSheet), m_pSpread(spread)
{
}

WebEditCommandMasterSpread* WebEditCommandMasterSpread::Clone() const
{
    return new WebEditCommandMasterSpread(*this);
}

void WebEditCommandMasterSpread::Display(StoryNavigator* navigator)
{
    // Both a host and a spread are needed; if either is null, nothing is shown.
    if (IWebEditHost* host = GetHost(); host && m_pSpread)
        host->ShowSpread(navigator, m_pSpread);
}

void WebEditCommandMasterSpread::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::MasterPageSheet;
    request.spread = m_pSpread;
    Open(navigator, request);
}

void WebEditCommandMasterSpread::EditFromFileTree(StoryNavigator* navigator)
{
    // The file tree takes the full path, Display included.
    Edit(navigator);
}

void WebEditCommandMasterSpread::AddOutputFiles(WebFileVisitor& visitor)
{
    visitor.AddPageBackground(m_pSpread);
}
