/*
 * Edits a web-service object by displaying it through the base command first and then opening the
 * service's editor with that object in the request. Clones share the same document and object
 * pointers.
 */
#include "model/webinfo/WebEditCommandVorelWebResources.h"

WebEditCommandVorelWebResources::WebEditCommandVorelWebResources(DornelDoc* document, DrawObject* object)
    : WebEditCommandDrawObject(object, Shows | Edits | EditsResource, Editor::WebService),
      m_pDocument(document)
{
}

WebEditCommandVorelWebResources* WebEditCommandVorelWebResources::Clone() const
{
    return new WebEditCommandVorelWebResources(*this);
}

void WebEditCommandVorelWebResources::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::WebService;
    request.object = GetObject();
    Open(navigator, request);
}
