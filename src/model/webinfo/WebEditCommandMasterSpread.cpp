#include "model/webinfo/WebEditCommandMasterSpread.h"

WebEditCommandMasterSpread::WebEditCommandMasterSpread(Spread* spread) : m_pSpread(spread)
{
}

WebEditCommandMasterSpread* WebEditCommandMasterSpread::Clone() const
{
    return new WebEditCommandMasterSpread(*this);
}

bool WebEditCommandMasterSpread::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandMasterSpread::Display(StoryNavigator* navigator)
{
    if (IWebEditHost* host = GetHost(); host && m_pSpread)
        host->ShowSpread(navigator, m_pSpread);
}

bool WebEditCommandMasterSpread::CanEdit() const
{
    return HasEditor(Editor::MasterPageSheet);
}

void WebEditCommandMasterSpread::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::MasterPageSheet;
    request.spread = m_pSpread;
    Open(navigator, request);
}

bool WebEditCommandMasterSpread::CanEditFromWarnings() const
{
    return HasEditor(Editor::MasterPageSheet);
}

bool WebEditCommandMasterSpread::CanEditFromFileTree() const
{
    return HasEditor(Editor::MasterPageSheet);
}

void WebEditCommandMasterSpread::EditFromFileTree(StoryNavigator* navigator)
{
    Edit(navigator);
}

bool WebEditCommandMasterSpread::CanEditResource() const
{
    return HasEditor(Editor::MasterPageSheet);
}
