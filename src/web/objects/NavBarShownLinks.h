#pragma once

#include <vector>

#include "model/Hyperlink.h"
#include "platform/mfc/CString.h"

class HyperlinkTreeIterator;

// What a navigation bar's links show for its page: every entry its walk
// gives, each with the entries below it, by label, link and settings. A bar
// whose links show the same after a site change would be built the same,
// so it keeps its children and its picture.
class NavBarShownLinks
{
public:
    NavBarShownLinks() = default;
    // Walks the links to their end.
    explicit NavBarShownLinks(HyperlinkTreeIterator& links);

    bool operator==(const NavBarShownLinks& other) const;

private:
    struct Entry
    {
        int depth = 0;
        CString label;
        CString description;
        Hyperlink link;
        bool hasTarget = false;
        bool current = false;
        bool inNavigation = false;
        bool separatorBefore = false;
        bool separatorAfter = false;
        bool external = false;

        bool operator==(const Entry& other) const;
    };

    std::vector<Entry> m_entries;
};
