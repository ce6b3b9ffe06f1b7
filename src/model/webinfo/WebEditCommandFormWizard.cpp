/*
 * Ties the form wizard to one control: Edit brings the control into view through Display and then
 * passes it to Open as the request's object.
 */
#include "model/webinfo/WebEditCommandFormWizard.h"

WebEditCommandFormWizard::WebEditCommandFormWizard(DrawObject* control)
    : WebEditCommand(Shows | Edits, Editor::FormWizard), m_pObject(control)
{
}

WebEditCommandFormWizard* WebEditCommandFormWizard::Clone() const
{
    // Nothing here keeps the new command, so it belongs to the caller.
    return new WebEditCommandFormWizard(*this);
}

void WebEditCommandFormWizard::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

void WebEditCommandFormWizard::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::FormWizard;
    request.object = m_pObject;
    Open(navigator, request);
}
