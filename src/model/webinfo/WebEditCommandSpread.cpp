/*
 * Shows a spread and asks for the page sheet at one of its pages; the visitor is given the whole
 * spread.
 */
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebFileVisitor.h"

WebEditCommandSpread::WebEditCommandSpread(::Spread* spread, int page)
    : WebEditCommand(Shows | EditsEverywhere, Editor::PageSheet), m_pSpread(spread), m_nPage(page)
{
}

WebEditCommandSpread* WebEditCommandSpread::Clone() const
{
    return new WebEditCommandSpread(*this);
}

void WebEditCommandSpread::Display(StoryNavigator* navigator)
{
    // Nothing is shown unless there are both a host and a spread.
    if (IWebEditHost* host = GetHost(); host && m_pSpread)
        host->ShowSpread(navigator, m_pSpread);
}

void WebEditCommandSpread::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::PageSheet;
    request.spread = m_pSpread;
    // The page goes in index, beside the spread it belongs to.
    request.index = m_nPage;
    Open(navigator, request);
}

void WebEditCommandSpread::EditFromFileTree(StoryNavigator* navigator)
{
    // An edit from the file tree also shows the spread first.
    Edit(navigator);
}

void WebEditCommandSpread::AddOutputFiles(WebFileVisitor& visitor)
{
    visitor.AddPageFiles(m_pSpread);
}
