#pragma once

#include <utility>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The characters the page writers always write as entities, and the display
// names of the code pages a site can be written in. One object for the
// process, built on first use and never changed afterwards.
class HtmlEntityMap
{
public:
    // The entity of a character, or null when it has none.
    const char16_t* GetEntity(char16_t ch) const;
    // The entities in their fixed order (decoding tries them in this order).
    const std::vector<std::pair<char16_t, CString>>& GetEntities() const { return m_entities; }
    // The string number of a code page's display name; 0 when not listed.
    UINT GetCodePageNameId(UINT codePage) const;
    // The code pages of the site settings' list, in the list's order.
    const std::vector<std::pair<UINT, UINT>>& GetCodePageNames() const { return m_codePageNames; }

private:
    friend const HtmlEntityMap& GetHtmlEntityMap();
    HtmlEntityMap();

    std::vector<std::pair<char16_t, CString>> m_entities;
    std::vector<std::pair<UINT, UINT>> m_codePageNames;
};

const HtmlEntityMap& GetHtmlEntityMap();
