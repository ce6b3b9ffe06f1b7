#include "model/webinfo/WebEditCommandCurrentAnimatedMarquee.h"

WebEditCommandCurrentAnimatedMarquee::WebEditCommandCurrentAnimatedMarquee(DornelDoc* document,
                                                                           DrawObject* marquee, int line)
    : m_pDocument(document), m_pMarquee(marquee), m_nLine(line)
{
}

WebEditCommandCurrentAnimatedMarquee* WebEditCommandCurrentAnimatedMarquee::Clone() const
{
    return new WebEditCommandCurrentAnimatedMarquee(*this);
}

bool WebEditCommandCurrentAnimatedMarquee::CanDisplay() const
{
    return GetHost() != nullptr;
}

void WebEditCommandCurrentAnimatedMarquee::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pMarquee);
}

bool WebEditCommandCurrentAnimatedMarquee::CanEdit() const
{
    return HasEditor(Editor::CurrentMarquee);
}

void WebEditCommandCurrentAnimatedMarquee::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::CurrentMarquee;
    request.object = m_pMarquee;
    Open(navigator, request);
}

bool WebEditCommandCurrentAnimatedMarquee::CanEditFromWarnings() const
{
    return false;
}

bool WebEditCommandCurrentAnimatedMarquee::CanEditFromFileTree() const
{
    return false;
}

bool WebEditCommandCurrentAnimatedMarquee::CanEditResource() const
{
    return false;
}
