/*
 * Uses one object pointer for three things: showing the object, asking for its link editor, and
 * adding the files its link leads to in the output.
 */
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebFileVisitor.h"

WebEditCommandHyperlink::WebEditCommandHyperlink(DrawObject* object)
    : WebEditCommand(Shows | EditsEverywhere, Editor::ObjectHyperlink), m_pObject(object)
{
}

WebEditCommandHyperlink* WebEditCommandHyperlink::Clone() const
{
    return new WebEditCommandHyperlink(*this);
}

void WebEditCommandHyperlink::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

void WebEditCommandHyperlink::Edit(StoryNavigator* navigator)
{
    // Display runs first so that the object is shown before its link editor is requested.
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::ObjectHyperlink;
    request.object = m_pObject;
    Open(navigator, request);
}

void WebEditCommandHyperlink::AddOutputFiles(WebFileVisitor& visitor)
{
    visitor.AddObjectLinkFiles(m_pObject);
}
