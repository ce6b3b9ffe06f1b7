/*
 * Keeps a pointer to one form; Edit shows the form through Display, then sends Open a request
 * naming the editor and that same form.
 */
#include "model/webinfo/WebEditCommandFormPropertySheet.h"

WebEditCommandFormPropertySheet::WebEditCommandFormPropertySheet(DrawObject* form)
    : WebEditCommand(Shows | Edits, Editor::FormSheet), m_pObject(form)
{
}

WebEditCommandFormPropertySheet* WebEditCommandFormPropertySheet::Clone() const
{
    // The copy shares the form pointer; the form itself is not duplicated.
    return new WebEditCommandFormPropertySheet(*this);
}

void WebEditCommandFormPropertySheet::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

void WebEditCommandFormPropertySheet::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::FormSheet;
    request.object = m_pObject;
    Open(navigator, request);
}
