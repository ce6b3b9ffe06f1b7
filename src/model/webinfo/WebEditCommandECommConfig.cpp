#include "model/webinfo/WebEditCommandECommConfig.h"

WebEditCommandECommConfig* WebEditCommandECommConfig::Clone() const
{
    return new WebEditCommandECommConfig(*this);
}

bool WebEditCommandECommConfig::CanDisplay() const
{
    return false;
}

bool WebEditCommandECommConfig::CanEdit() const
{
    return HasEditor(Editor::ECommerceWizard);
}

void WebEditCommandECommConfig::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::ECommerceWizard;
    Open(navigator, request);
}

bool WebEditCommandECommConfig::CanEditFromWarnings() const
{
    return HasEditor(Editor::ECommerceWizard);
}

bool WebEditCommandECommConfig::CanEditFromFileTree() const
{
    return false;
}

bool WebEditCommandECommConfig::CanEditResource() const
{
    return false;
}
