/*
 * Shows the object that carries HTML code, then opens the code editor for the code's owner. File
 * tree and resource edits come through the base class and end in the same Edit.
 */
#include "model/webinfo/WebEditCommandEditHTML.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/WebFileVisitor.h"
#include "platform/mfc/CObject.h"

WebEditCommandEditHTML::WebEditCommandEditHTML(DrawObject* object, CObject* owner)
    : WebEditCommand(Shows | EditsEverywhere, Editor::HtmlCode), m_pObject(object), m_pOwner(owner)
{
}

WebEditCommandEditHTML* WebEditCommandEditHTML::Clone() const
{
    return new WebEditCommandEditHTML(*this);
}

void WebEditCommandEditHTML::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

void WebEditCommandEditHTML::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::HtmlCode;
    request.object = m_pObject;
    // Object and owner are passed separately because they differ for a table cell, whose object is
    // the table.
    request.owner = m_pOwner;
    Open(navigator, request);
}

void WebEditCommandEditHTML::AddOutputFiles(WebFileVisitor& visitor)
{
    visitor.AddHtmlCodeResources(m_pObject, DrawObjectAnnotations::OwnerOf(m_pOwner));
}
