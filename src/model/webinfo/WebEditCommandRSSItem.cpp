#include "model/webinfo/WebEditCommandRSSItem.h"

WebEditCommandRSSItem::WebEditCommandRSSItem(::RSSItem* item, int part) : m_pItem(item), m_nPart(part)
{
}

WebEditCommandRSSItem* WebEditCommandRSSItem::Clone() const
{
    return new WebEditCommandRSSItem(*this);
}

bool WebEditCommandRSSItem::CanDisplay() const
{
    return false;
}

bool WebEditCommandRSSItem::CanEdit() const
{
    return HasPartEditor();
}

void WebEditCommandRSSItem::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    if (!GetPartEditor(request.editor))
        return;
    request.item = m_pItem;
    Open(navigator, request);
}

bool WebEditCommandRSSItem::CanEditFromWarnings() const
{
    return HasPartEditor();
}

bool WebEditCommandRSSItem::CanEditFromFileTree() const
{
    return HasPartEditor();
}

bool WebEditCommandRSSItem::CanEditResource() const
{
    return HasPartEditor();
}

bool WebEditCommandRSSItem::GetPartEditor(Editor& editor) const
{
    if (m_nPart != LinkPart && m_nPart != EnclosurePart)
        return false;
    editor = m_nPart == LinkPart ? Editor::RSSLink : Editor::RSSEnclosure;
    return true;
}

bool WebEditCommandRSSItem::HasPartEditor() const
{
    // A part without an editor still answers as the kind does: its edit
    // does nothing.
    Editor editor;
    return GetPartEditor(editor) ? HasEditor(editor) : GetHost() != nullptr;
}
