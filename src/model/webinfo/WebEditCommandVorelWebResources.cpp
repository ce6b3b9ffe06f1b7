#include "model/webinfo/WebEditCommandVorelWebResources.h"

WebEditCommandVorelWebResources::WebEditCommandVorelWebResources(DornelDoc* document, DrawObject* object)
    : WebEditCommandDrawObject(object), m_pDocument(document)
{
}

WebEditCommandVorelWebResources* WebEditCommandVorelWebResources::Clone() const
{
    return new WebEditCommandVorelWebResources(*this);
}

bool WebEditCommandVorelWebResources::CanEdit() const
{
    return HasEditor(Editor::WebService);
}

void WebEditCommandVorelWebResources::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::WebService;
    request.object = GetObject();
    Open(navigator, request);
}
