#include "model/webinfo/WebEditCommandSpread.h"

WebEditCommandSpread::WebEditCommandSpread(::Spread* spread, int page) : m_pSpread(spread), m_nPage(page)
{
}

WebEditCommandSpread* WebEditCommandSpread::Clone() const
{
    return new WebEditCommandSpread(*this);
}

bool WebEditCommandSpread::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandSpread::Display(StoryNavigator* navigator)
{
    if (IWebEditHost* host = GetHost(); host && m_pSpread)
        host->ShowSpread(navigator, m_pSpread);
}

bool WebEditCommandSpread::CanEdit() const
{
    return HasEditor(Editor::PageSheet);
}

void WebEditCommandSpread::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::PageSheet;
    request.spread = m_pSpread;
    request.index = m_nPage;
    Open(navigator, request);
}

bool WebEditCommandSpread::CanEditFromWarnings() const
{
    return HasEditor(Editor::PageSheet);
}

bool WebEditCommandSpread::CanEditFromFileTree() const
{
    return HasEditor(Editor::PageSheet);
}

void WebEditCommandSpread::EditFromFileTree(StoryNavigator* navigator)
{
    Edit(navigator);
}

bool WebEditCommandSpread::CanEditResource() const
{
    return HasEditor(Editor::PageSheet);
}
