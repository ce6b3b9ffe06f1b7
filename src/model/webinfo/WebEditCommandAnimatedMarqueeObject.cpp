/*
 * Lets the file tree open a marquee's property sheet at one line.
 */
#include "model/webinfo/WebEditCommandAnimatedMarqueeObject.h"

WebEditCommandAnimatedMarqueeObject::WebEditCommandAnimatedMarqueeObject(DrawObject* marquee, int line)
    : WebEditCommandDrawObject(marquee), m_nLine(line)
{
}

WebEditCommandAnimatedMarqueeObject* WebEditCommandAnimatedMarqueeObject::Clone() const
{
    auto* copy = new WebEditCommandAnimatedMarqueeObject(*this);
    // The copy constructor has carried the line over, so it is cleared afterwards.
    copy->m_nLine = -1;
    return copy;
}

bool WebEditCommandAnimatedMarqueeObject::CanEditFromFileTree() const
{
    // Asks for the sheet itself, since the inherited test asks for the in-place editor.
    return HasEditor(Editor::MarqueeSheet);
}

void WebEditCommandAnimatedMarqueeObject::EditFromFileTree(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::MarqueeSheet;
    request.object = GetObject();
    request.index = m_nLine;
    Open(navigator, request);
}
