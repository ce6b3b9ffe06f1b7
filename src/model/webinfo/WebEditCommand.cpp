/*
 * Answers what a row's action can do and passes its work to the edit host. An edit test looks
 * first at the bits the kind was built with, then at whether its editor is present. The file-tree
 * and resource operations repeat their test and then lead to the virtual Edit, so a kind often
 * needs to override only Edit, Display and AddOutputFiles.
 */
#include "model/webinfo/WebEditCommand.h"

WebEditCommand* WebEditCommand::Clone() const
{
    return new WebEditCommand(*this);
}

bool WebEditCommand::CanDisplay() const
{
    return Answers(Shows) && GetHost() != nullptr;
}

void WebEditCommand::Display(StoryNavigator*)
{
}

bool WebEditCommand::CanEdit() const
{
    return Answers(Edits) && CanRunEdit();
}

void WebEditCommand::Edit(StoryNavigator*)
{
}

bool WebEditCommand::CanEditFromWarnings() const
{
    return Answers(EditsFromWarnings) && CanRunEdit();
}

bool WebEditCommand::CanEditFromFileTree() const
{
    return Answers(EditsFromFileTree) && CanRunEdit();
}

void WebEditCommand::EditFromFileTree(StoryNavigator* navigator)
{
    if (CanEditFromFileTree())
        Edit(navigator);
}

void WebEditCommand::AddOutputFiles(WebFileVisitor&)
{
}

bool WebEditCommand::CanEditResource() const
{
    return Answers(EditsResource) && CanRunEdit();
}

void WebEditCommand::EditResource(StoryNavigator* navigator, WebFileVisitor& visitor)
{
    if (!CanEditResource())
        return;
    // Editing comes first so that the rows are collected from the source as the edit left it.
    Edit(navigator);
    AddResources(visitor);
}

void WebEditCommand::AddResources(WebFileVisitor& visitor)
{
    AddOutputFiles(visitor);
}

bool WebEditCommand::GetEditor(Editor& editor) const
{
    // Filled in even when the answer is false, so a caller must check the result before it uses
    // the editor.
    editor = m_editor;
    return m_bUsesEditor;
}

bool WebEditCommand::CanRunEdit() const
{
    Editor editor;
    // A kind without an editor needs only a host; its default editor value is not tested.
    return GetEditor(editor) ? HasEditor(editor) : GetHost() != nullptr;
}

bool WebEditCommand::HasEditor(Editor editor)
{
    const IWebEditHost* host = GetHost();
    return host && host->HasEditor(editor);
}

bool WebEditCommand::Open(StoryNavigator* navigator, IWebEditHost::Request& request)
{
    IWebEditHost* host = GetHost();
    // Stops at the first failure, so OpenEditor is not called for an editor the host lacks.
    return host && host->HasEditor(request.editor) && host->OpenEditor(navigator, request);
}

bool WebEditCommand::Open(StoryNavigator* navigator, Editor editor)
{
    IWebEditHost::Request request;
    request.editor = editor;
    return Open(navigator, request);
}

bool WebEditCommand::ShowObject(StoryNavigator* navigator, DrawObject* object)
{
    IWebEditHost* host = GetHost();
    return host && object && host->ShowObject(navigator, object);
}
