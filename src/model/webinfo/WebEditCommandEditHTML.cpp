#include "model/webinfo/WebEditCommandEditHTML.h"

WebEditCommandEditHTML::WebEditCommandEditHTML(DrawObject* object, CObject* owner)
    : m_pObject(object), m_pOwner(owner)
{
}

WebEditCommandEditHTML* WebEditCommandEditHTML::Clone() const
{
    return new WebEditCommandEditHTML(*this);
}

bool WebEditCommandEditHTML::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandEditHTML::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

bool WebEditCommandEditHTML::CanEdit() const
{
    return HasEditor(Editor::HtmlCode);
}

void WebEditCommandEditHTML::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::HtmlCode;
    request.object = m_pObject;
    request.owner = m_pOwner;
    Open(navigator, request);
}

bool WebEditCommandEditHTML::CanEditFromWarnings() const
{
    return HasEditor(Editor::HtmlCode);
}

bool WebEditCommandEditHTML::CanEditFromFileTree() const
{
    return HasEditor(Editor::HtmlCode);
}

bool WebEditCommandEditHTML::CanEditResource() const
{
    return HasEditor(Editor::HtmlCode);
}
