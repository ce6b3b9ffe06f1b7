#include "model/webinfo/WebEditCommandImageExportInfo.h"

WebEditCommandImageExportInfo::WebEditCommandImageExportInfo(DornelDoc* document, DrawObject* object)
    : WebEditCommandDrawObject(object), m_pDocument(document)
{
}

WebEditCommandImageExportInfo* WebEditCommandImageExportInfo::Clone() const
{
    return new WebEditCommandImageExportInfo(*this);
}

bool WebEditCommandImageExportInfo::CanEdit() const
{
    return HasEditor(Editor::PictureExportInfo);
}

void WebEditCommandImageExportInfo::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::PictureExportInfo;
    request.object = GetObject();
    Open(navigator, request);
}
