#include "model/webinfo/WebEditCommandFormPropertySheet.h"

WebEditCommandFormPropertySheet::WebEditCommandFormPropertySheet(DrawObject* form) : m_pObject(form)
{
}

WebEditCommandFormPropertySheet* WebEditCommandFormPropertySheet::Clone() const
{
    return new WebEditCommandFormPropertySheet(*this);
}

bool WebEditCommandFormPropertySheet::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandFormPropertySheet::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

bool WebEditCommandFormPropertySheet::CanEdit() const
{
    return HasEditor(Editor::FormSheet);
}

void WebEditCommandFormPropertySheet::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::FormSheet;
    request.object = m_pObject;
    Open(navigator, request);
}

bool WebEditCommandFormPropertySheet::CanEditFromWarnings() const
{
    return false;
}

bool WebEditCommandFormPropertySheet::CanEditFromFileTree() const
{
    return false;
}

bool WebEditCommandFormPropertySheet::CanEditResource() const
{
    return false;
}
