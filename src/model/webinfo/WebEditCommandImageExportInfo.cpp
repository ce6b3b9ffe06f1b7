/*
 * Builds on the draw object command, which holds the object; Edit shows it and sends it on in the
 * request.
 */
#include "model/webinfo/WebEditCommandImageExportInfo.h"

WebEditCommandImageExportInfo::WebEditCommandImageExportInfo(DornelDoc* document, DrawObject* object)
    : WebEditCommandDrawObject(object, Shows | Edits | EditsResource, Editor::PictureExportInfo),
      m_pDocument(document)
{
}

WebEditCommandImageExportInfo* WebEditCommandImageExportInfo::Clone() const
{
    return new WebEditCommandImageExportInfo(*this);
}

void WebEditCommandImageExportInfo::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::PictureExportInfo;
    // The object comes from the base class; the document pointer is not part of the request.
    request.object = GetObject();
    Open(navigator, request);
}
