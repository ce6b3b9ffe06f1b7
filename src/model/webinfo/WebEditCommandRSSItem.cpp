#include "model/webinfo/WebEditCommandRSSItem.h"

WebEditCommandRSSItem::WebEditCommandRSSItem(::RSSItem* item, int part)
    : WebEditCommand(EditsEverywhere), m_pItem(item), m_nPart(part)
{
}

WebEditCommandRSSItem* WebEditCommandRSSItem::Clone() const
{
    return new WebEditCommandRSSItem(*this);
}

void WebEditCommandRSSItem::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    if (!GetEditor(request.editor))
        return;
    request.item = m_pItem;
    Open(navigator, request);
}

bool WebEditCommandRSSItem::GetEditor(Editor& editor) const
{
    // A part without an editor still answers as the kind does: its edit
    // does nothing.
    if (m_nPart != LinkPart && m_nPart != EnclosurePart)
        return false;
    editor = m_nPart == LinkPart ? Editor::RSSLink : Editor::RSSEnclosure;
    return true;
}
