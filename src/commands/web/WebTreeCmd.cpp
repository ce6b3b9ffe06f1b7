/*
 * Swaps the marked navigation settings between the command and one site-tree node, so a single
 * routine serves doing, undoing and redoing. The setters must run before the first Do; after that
 * the command holds whichever values the node does not. Undo and Redo both go through Do, which
 * calls the virtual Exchange, so settings a subclass adds there travel with these.
 */
#include "commands/web/WebTreeCmd.h"

#include <utility>

#include "document/DornelDoc.h"
#include "model/site/WebTree.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_SET_WEB_PAGE_PROPERTIES = 1745;
// The navigation bars rebuild on this hint.
constexpr LONG kNavigationChanged = 60;
} // namespace

WebTreeCmd::WebTreeCmd(DornelDoc& document, WebTree& node) : m_Document(document), m_Node(node)
{
}

WebTreeCmd::~WebTreeCmd() = default;

void WebTreeCmd::SetInNavigation(bool in)
{
    m_nChanges |= InNavigation;
    m_bInNavigation = in;
}

void WebTreeCmd::SetSeparators(bool before, bool after)
{
    m_nChanges |= Separators;
    m_bSeparatorBefore = before;
    m_bSeparatorAfter = after;
}

void WebTreeCmd::SetNavDescription(const CString& description)
{
    m_nChanges |= NavDescription;
    m_strNavDescription = description;
}

CString WebTreeCmd::GetDescription(int) const
{
    return LoadResString(IDS_SET_WEB_PAGE_PROPERTIES);
}

bool WebTreeCmd::HasChanges() const
{
    return m_nChanges != 0;
}

bool WebTreeCmd::Exchange()
{
    bool navigationChanged = false;
    // Marked with true on a node holding false, the first run leaves the node true and the command
    // false; the second run swaps them back.
    if (m_nChanges & InNavigation) {
        const bool was = m_Node.IsInNavigation();
        m_Node.SetInNavigation(m_bInNavigation);
        m_bInNavigation = was;
        // Set whenever the flag is marked, even if the old and new values are equal.
        navigationChanged = true;
    }
    if (m_nChanges & Separators) {
        const bool before = m_Node.GetSeparatorBefore();
        const bool after = m_Node.GetSeparatorAfter();
        m_Node.SetSeparatorBefore(m_bSeparatorBefore);
        m_Node.SetSeparatorAfter(m_bSeparatorAfter);
        m_bSeparatorBefore = before;
        m_bSeparatorAfter = after;
    }
    if (m_nChanges & NavDescription) {
        CString was = m_Node.GetNavDescription();
        m_Node.SetNavDescription(m_strNavDescription);
        m_strNavDescription = std::move(was);
    }
    return navigationChanged;
}

void WebTreeCmd::Do()
{
    // Separator or description changes alone send no update from here.
    if (Exchange())
        m_Document.UpdateAllViews(nullptr, kNavigationChanged, &m_Document);
}

void WebTreeCmd::Undo()
{
    Do();
}

void WebTreeCmd::Redo()
{
    Do();
}
