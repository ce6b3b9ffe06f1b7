/*
 * Chooses the editor for an RSS channel from the stored part number when it is asked for, so the
 * constructor gives the base class no editor.
 */
#include "model/webinfo/WebEditCommandRSSChannel.h"

WebEditCommandRSSChannel::WebEditCommandRSSChannel(::RSSChannel* channel, int part)
    : WebEditCommand(EditsEverywhere), m_pChannel(channel), m_nPart(part)
{
}

WebEditCommandRSSChannel* WebEditCommandRSSChannel::Clone() const
{
    return new WebEditCommandRSSChannel(*this);
}

void WebEditCommandRSSChannel::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    // GetEditor writes straight into the request; on false, Edit leaves before Open.
    if (!GetEditor(request.editor))
        return;
    request.channel = m_pChannel;
    Open(navigator, request);
}

bool WebEditCommandRSSChannel::GetEditor(Editor& editor) const
{
    // A part without an editor still answers as the kind does: its edit
    // does nothing.
    if (m_nPart != LinkPart && m_nPart != ImagePart)
        return false;
    // Only parts 1 and 2 get here, so 2 means the image.
    editor = m_nPart == LinkPart ? Editor::RSSLink : Editor::RSSImage;
    return true;
}
