#include "model/webinfo/WebEditCommandHtmlId.h"

WebEditCommandHtmlId::WebEditCommandHtmlId(DrawObject* object) : m_pObject(object)
{
}

WebEditCommandHtmlId* WebEditCommandHtmlId::Clone() const
{
    return new WebEditCommandHtmlId(*this);
}

bool WebEditCommandHtmlId::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandHtmlId::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

bool WebEditCommandHtmlId::CanEdit() const
{
    return HasEditor(Editor::HtmlAttributes);
}

void WebEditCommandHtmlId::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::HtmlAttributes;
    request.object = m_pObject;
    Open(navigator, request);
}

bool WebEditCommandHtmlId::CanEditFromWarnings() const
{
    return HasEditor(Editor::HtmlAttributes);
}

bool WebEditCommandHtmlId::CanEditFromFileTree() const
{
    return false;
}

bool WebEditCommandHtmlId::CanEditResource() const
{
    return false;
}
