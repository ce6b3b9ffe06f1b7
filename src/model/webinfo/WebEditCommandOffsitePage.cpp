#include "model/webinfo/WebEditCommandOffsitePage.h"

WebEditCommandOffsitePage::WebEditCommandOffsitePage(WebTreeExternalLink* node) : m_pNode(node)
{
}

WebEditCommandOffsitePage* WebEditCommandOffsitePage::Clone() const
{
    return new WebEditCommandOffsitePage(*this);
}

bool WebEditCommandOffsitePage::CanDisplay() const
{
    return false;
}

bool WebEditCommandOffsitePage::CanEdit() const
{
    return HasEditor(Editor::OffsiteLink);
}

void WebEditCommandOffsitePage::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::OffsiteLink;
    request.externalLink = m_pNode;
    Open(navigator, request);
}

bool WebEditCommandOffsitePage::CanEditFromWarnings() const
{
    return HasEditor(Editor::OffsiteLink);
}

bool WebEditCommandOffsitePage::CanEditFromFileTree() const
{
    return HasEditor(Editor::OffsiteLink);
}

bool WebEditCommandOffsitePage::CanEditResource() const
{
    return HasEditor(Editor::OffsiteLink);
}
