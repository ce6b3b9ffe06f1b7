#include "model/webinfo/WebEditCommandHyperlink.h"

WebEditCommandHyperlink::WebEditCommandHyperlink(DrawObject* object) : m_pObject(object)
{
}

WebEditCommandHyperlink* WebEditCommandHyperlink::Clone() const
{
    return new WebEditCommandHyperlink(*this);
}

bool WebEditCommandHyperlink::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandHyperlink::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

bool WebEditCommandHyperlink::CanEdit() const
{
    return HasEditor(Editor::ObjectHyperlink);
}

void WebEditCommandHyperlink::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::ObjectHyperlink;
    request.object = m_pObject;
    Open(navigator, request);
}

bool WebEditCommandHyperlink::CanEditFromWarnings() const
{
    return HasEditor(Editor::ObjectHyperlink);
}

bool WebEditCommandHyperlink::CanEditFromFileTree() const
{
    return HasEditor(Editor::ObjectHyperlink);
}

bool WebEditCommandHyperlink::CanEditResource() const
{
    return HasEditor(Editor::ObjectHyperlink);
}
