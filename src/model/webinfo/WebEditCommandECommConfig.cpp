/*
 * Opens the e-commerce wizard from a warning or an ordinary edit; with no source to show, it
 * leaves out the display test.
 */
#include "model/webinfo/WebEditCommandECommConfig.h"

WebEditCommandECommConfig::WebEditCommandECommConfig()
    : WebEditCommand(Edits | EditsFromWarnings, Editor::ECommerceWizard)
{
}

WebEditCommandECommConfig* WebEditCommandECommConfig::Clone() const
{
    return new WebEditCommandECommConfig(*this);
}

void WebEditCommandECommConfig::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::ECommerceWizard;
    Open(navigator, request);
}
