/*
 * Leads the user back to a link in text: Display has the host go to the start of the run, and Edit
 * does the same first, then opens the hyperlink editor on the object with both ends of the run.
 */
#include "model/webinfo/WebEditCommandStoryHyperlink.h"

WebEditCommandStoryHyperlink::WebEditCommandStoryHyperlink(DrawObject* object, const Story::CLogPos& from,
                                                           const Story::CLogPos& to)
    : WebEditCommand(Shows | EditsEverywhere, Editor::TextHyperlink), m_pObject(object), m_from(from),
      m_to(to)
{
}

WebEditCommandStoryHyperlink* WebEditCommandStoryHyperlink::Clone() const
{
    return new WebEditCommandStoryHyperlink(*this);
}

void WebEditCommandStoryHyperlink::Display(StoryNavigator* navigator)
{
    // Without a host there is nowhere to go, and the call does nothing.
    if (IWebEditHost* host = GetHost())
        host->GoToPosition(navigator, m_from);
}

void WebEditCommandStoryHyperlink::Edit(StoryNavigator* navigator)
{
    Display(navigator);
    IWebEditHost::Request request;
    request.editor = Editor::TextHyperlink;
    request.object = m_pObject;
    request.from = m_from;
    request.to = m_to;
    Open(navigator, request);
}
