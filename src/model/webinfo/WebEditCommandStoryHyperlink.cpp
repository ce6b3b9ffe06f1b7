#include "model/webinfo/WebEditCommandStoryHyperlink.h"

WebEditCommandStoryHyperlink::WebEditCommandStoryHyperlink(DrawObject* object, const Story::CLogPos& from,
                                                           const Story::CLogPos& to)
    : m_pObject(object), m_from(from), m_to(to)
{
}

WebEditCommandStoryHyperlink* WebEditCommandStoryHyperlink::Clone() const
{
    return new WebEditCommandStoryHyperlink(*this);
}

bool WebEditCommandStoryHyperlink::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandStoryHyperlink::Display(StoryNavigator* navigator)
{
    if (IWebEditHost* host = GetHost())
        host->GoToPosition(navigator, m_from);
}

bool WebEditCommandStoryHyperlink::CanEdit() const
{
    return HasEditor(Editor::TextHyperlink);
}

void WebEditCommandStoryHyperlink::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::TextHyperlink;
    request.object = m_pObject;
    request.from = m_from;
    request.to = m_to;
    Open(navigator, request);
}

bool WebEditCommandStoryHyperlink::CanEditFromWarnings() const
{
    return HasEditor(Editor::TextHyperlink);
}

bool WebEditCommandStoryHyperlink::CanEditFromFileTree() const
{
    return HasEditor(Editor::TextHyperlink);
}

bool WebEditCommandStoryHyperlink::CanEditResource() const
{
    return HasEditor(Editor::TextHyperlink);
}
