#include "model/webinfo/WebEditCommandRSSChannel.h"

WebEditCommandRSSChannel::WebEditCommandRSSChannel(::RSSChannel* channel, int part)
    : m_pChannel(channel), m_nPart(part)
{
}

WebEditCommandRSSChannel* WebEditCommandRSSChannel::Clone() const
{
    return new WebEditCommandRSSChannel(*this);
}

bool WebEditCommandRSSChannel::CanDisplay() const
{
    return false;
}

bool WebEditCommandRSSChannel::CanEdit() const
{
    return HasPartEditor();
}

void WebEditCommandRSSChannel::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    if (!GetPartEditor(request.editor))
        return;
    request.channel = m_pChannel;
    Open(navigator, request);
}

bool WebEditCommandRSSChannel::CanEditFromWarnings() const
{
    return HasPartEditor();
}

bool WebEditCommandRSSChannel::CanEditFromFileTree() const
{
    return HasPartEditor();
}

bool WebEditCommandRSSChannel::CanEditResource() const
{
    return HasPartEditor();
}

bool WebEditCommandRSSChannel::GetPartEditor(Editor& editor) const
{
    if (m_nPart != LinkPart && m_nPart != ImagePart)
        return false;
    editor = m_nPart == LinkPart ? Editor::RSSLink : Editor::RSSImage;
    return true;
}

bool WebEditCommandRSSChannel::HasPartEditor() const
{
    // A part without an editor still answers as the kind does: its edit
    // does nothing.
    Editor editor;
    return GetPartEditor(editor) ? HasEditor(editor) : GetHost() != nullptr;
}
