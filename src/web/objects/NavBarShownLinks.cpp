/*
 * Takes a flat picture of what a link iterator shows, so that two states of a site can be compared
 * without keeping the tree. The constructor walks the iterator to its end and copies the text,
 * link and flags of each entry and of its descendants; the equality operators then compare two
 * such lists element by element, order and depth included.
 */
#include "web/objects/NavBarShownLinks.h"

#include <utility>

#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"

NavBarShownLinks::NavBarShownLinks(HyperlinkTreeIterator& links)
{
    HyperlinkTree* const current = links.GetCurrentEntry();
    const auto add = [&](HyperlinkTree& entry, int depth, const CString& label, bool hasTarget) {
        Entry shown;
        shown.depth = depth;
        shown.label = label;
        shown.description = entry.GetDescription();
        shown.link = entry.GetHyperlink();
        shown.hasTarget = hasTarget;
        shown.current = &entry == current;
        shown.inNavigation = entry.IsInNavigation();
        shown.separatorBefore = entry.GetSeparatorBefore();
        shown.separatorAfter = entry.GetSeparatorAfter();
        shown.external = entry.IsExternal();
        m_entries.push_back(std::move(shown));
    };
    for (; HyperlinkTree* entry = links.Current(); links.Next()) {
        add(*entry, 0, links.GetLabel(), links.HasTarget());
        // The entries below, depth first: some kinds show them too.
        std::vector<std::pair<HyperlinkTree*, int>> below;
        if (HyperlinkTree* child = entry->GetFirstItem())
            below.emplace_back(child, 1);
        while (!below.empty()) {
            auto [node, depth] = below.back();
            below.pop_back();
            // The next sibling goes on the stack before the first child, so the child is taken
            // first. With A (child A1) followed by B, popping A pushes B and then A1, which gives
            // A at depth 1, A1 at 2 and B at 1.
            if (HyperlinkTree* next = node->GetNextItem())
                below.emplace_back(next, depth);
            add(*node, depth, node->GetTitle(), true);
            if (HyperlinkTree* child = node->GetFirstItem())
                below.emplace_back(child, depth + 1);
        }
    }
}

bool NavBarShownLinks::Entry::operator==(const Entry& other) const
{
    return depth == other.depth && label == other.label && description == other.description &&
           hasTarget == other.hasTarget && current == other.current && inNavigation == other.inNavigation &&
           separatorBefore == other.separatorBefore && separatorAfter == other.separatorAfter &&
           external == other.external && link.IsEqual(other.link);
}

bool NavBarShownLinks::operator==(const NavBarShownLinks& other) const
{
    return m_entries == other.m_entries;
}
