#include "model/webinfo/WebEditCommandFormWizard.h"

WebEditCommandFormWizard::WebEditCommandFormWizard(DrawObject* control) : m_pObject(control)
{
}

WebEditCommandFormWizard* WebEditCommandFormWizard::Clone() const
{
    return new WebEditCommandFormWizard(*this);
}

bool WebEditCommandFormWizard::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandFormWizard::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

bool WebEditCommandFormWizard::CanEdit() const
{
    return HasEditor(Editor::FormWizard);
}

void WebEditCommandFormWizard::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::FormWizard;
    request.object = m_pObject;
    Open(navigator, request);
}

bool WebEditCommandFormWizard::CanEditFromWarnings() const
{
    return false;
}

bool WebEditCommandFormWizard::CanEditFromFileTree() const
{
    return false;
}

bool WebEditCommandFormWizard::CanEditResource() const
{
    return false;
}
