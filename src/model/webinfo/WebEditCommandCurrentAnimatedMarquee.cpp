/*
 * Shows a marquee and then opens its property sheet through the edit host.
 */
#include "model/webinfo/WebEditCommandCurrentAnimatedMarquee.h"

WebEditCommandCurrentAnimatedMarquee::WebEditCommandCurrentAnimatedMarquee(DornelDoc* document,
                                                                           DrawObject* marquee, int line)
    : WebEditCommand(Shows | Edits, Editor::CurrentMarquee), m_pDocument(document), m_pMarquee(marquee),
      m_nLine(line)
{
}

WebEditCommandCurrentAnimatedMarquee* WebEditCommandCurrentAnimatedMarquee::Clone() const
{
    return new WebEditCommandCurrentAnimatedMarquee(*this);
}

void WebEditCommandCurrentAnimatedMarquee::Display(StoryNavigator* navigator)
{
    ShowObject(navigator, m_pMarquee);
}

void WebEditCommandCurrentAnimatedMarquee::Edit(StoryNavigator* navigator)
{
    // The result of showing is not looked at: the sheet is requested even if the marquee could not
    // be shown.
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::CurrentMarquee;
    request.object = m_pMarquee;
    Open(navigator, request);
}
