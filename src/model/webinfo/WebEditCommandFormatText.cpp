#include "model/webinfo/WebEditCommandFormatText.h"

#include "model/DrawObject.h"

WebEditCommandFormatText::WebEditCommandFormatText(DrawObject* text, UINT page, DornelDoc* document)
    : m_pObject(text), m_nPage(page), m_pDocument(document)
{
}

WebEditCommandFormatText* WebEditCommandFormatText::Clone() const
{
    return new WebEditCommandFormatText(*this);
}

bool WebEditCommandFormatText::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandFormatText::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

bool WebEditCommandFormatText::CanEdit() const
{
    return HasEditor(Editor::TextStyle);
}

void WebEditCommandFormatText::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    if (!DrawObject::IsKindOfNamed(m_pObject, "TextObject"))
        return;
    IWebEditHost::Request request;
    request.editor = Editor::TextStyle;
    request.object = m_pObject;
    request.index = int(m_nPage);
    Open(navigator, request);
}

bool WebEditCommandFormatText::CanEditFromWarnings() const
{
    return false;
}

bool WebEditCommandFormatText::CanEditFromFileTree() const
{
    return false;
}

bool WebEditCommandFormatText::CanEditResource() const
{
    return false;
}
