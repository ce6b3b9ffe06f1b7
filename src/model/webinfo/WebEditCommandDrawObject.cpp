/*
 * Shows an object and edits it by one of two roads. Edit posts the menu command that the host
 * names for the object and returns, while the file tree and the resource list open the in-place
 * editor directly through EditInPlace. That editor may put another object in the old one's place,
 * so EditResource walks whichever stands afterwards.
 */
#include "model/webinfo/WebEditCommandDrawObject.h"

#include "model/DrawObject.h"
#include "model/webinfo/WebFileVisitor.h"

WebEditCommandDrawObject::WebEditCommandDrawObject(DrawObject* object)
    : WebEditCommand(Shows | Edits | EditsResource), m_pObject(object)
{
}

WebEditCommandDrawObject::WebEditCommandDrawObject(DrawObject* object, unsigned tests, Editor editor)
    : WebEditCommand(tests, editor), m_pObject(object)
{
}

WebEditCommandDrawObject* WebEditCommandDrawObject::Clone() const
{
    return new WebEditCommandDrawObject(*this);
}

bool WebEditCommandDrawObject::IsEditedInPlace(const DrawObject* object)
{
    static const char* const kClasses[] = {
        "PVRolloverObject",    "AnimatedMarqueeObject", "JavaAppletObject", "WebFormObject", "RolloverObject",
        "PopupRolloverObject", "SoundObject",           "VideoObject",      "IFrameObject",  "NavBarObject",
    };
    // An action without an object is thus not offered for editing in the file tree.
    if (!object)
        return false;
    for (const char* name : kClasses)
        if (DrawObject::IsKindOfNamed(object, name))
            return true;
    return false;
}

void WebEditCommandDrawObject::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pObject);
}

void WebEditCommandDrawObject::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost* host = GetHost();
    // Zero, from a missing host or an object without a command, ends the edit with the object
    // merely shown.
    const UINT command = host ? host->GetEditCommandId(m_pObject) : 0;
    if (command == 0)
        return;
    // Shown again: the command acts on the selection as it stands when it
    // runs.
    Display(navigator);
    host->PostCommand(command);
}

bool WebEditCommandDrawObject::CanEditFromFileTree() const
{
    return IsEditedInPlace(m_pObject) && HasEditor(Editor::ObjectInPlace);
}

void WebEditCommandDrawObject::EditFromFileTree(StoryNavigator* navigator)
{
    EditInPlace(navigator);
}

bool WebEditCommandDrawObject::CanEditResource() const
{
    // The object's class is not tested here, unlike for the file tree.
    return HasEditor(Editor::ObjectInPlace);
}

void WebEditCommandDrawObject::EditResource(StoryNavigator* navigator, WebFileVisitor& visitor)
{
    DrawObject* made = nullptr;
    EditInPlace(navigator, &made);
    // Walked whether or not an editor ran; null is left only when there is neither a replacement
    // nor an object.
    if (DrawObject* walked = made ? made : m_pObject)
        visitor.Walk(walked);
}

void WebEditCommandDrawObject::AddOutputFiles(WebFileVisitor& visitor)
{
    if (m_pObject)
        visitor.Walk(m_pObject);
}

bool WebEditCommandDrawObject::EditInPlace(StoryNavigator* navigator, DrawObject** made)
{
    IWebEditHost::Request request;
    request.editor = Editor::ObjectInPlace;
    request.object = m_pObject;
    const bool ran = Open(navigator, request);
    if (made)
        *made = request.made ? request.made : m_pObject;
    return ran;
}
