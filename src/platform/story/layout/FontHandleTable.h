#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/story/layout/FontTypes.h"

namespace Story {

// The fonts a provider has handed out: a handle is the index of its entry.
// Entry has a `request` member; equal requests share an entry. The code
// both providers share.
template <typename Entry>
class FontHandleTable
{
public:
    // The request as entries keep it: no negative size.
    static FontRequest Normal(FontRequest request)
    {
        request.size = std::max(request.size, 0);
        return request;
    }

    // The handle of the entry for the (normal) request; invalid when none.
    FontHandle Lookup(const FontRequest& request) const
    {
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                        [&](const Entry& entry) { return entry.request == request; });
        return found == m_entries.end() ? FontHandle() : FontHandle(static_cast<int>(found - m_entries.begin()));
    }
    FontHandle Add(Entry entry)
    {
        m_entries.push_back(std::move(entry));
        return FontHandle(static_cast<int>(m_entries.size()) - 1);
    }
    // Null for a handle not from this table.
    const Entry* Find(FontHandle font) const
    {
        if (!font.IsValid() || font.GetId() >= static_cast<int>(m_entries.size()))
            return nullptr;
        return &m_entries[static_cast<size_t>(font.GetId())];
    }
    Entry* Find(FontHandle font) { return const_cast<Entry*>(std::as_const(*this).Find(font)); }

private:
    std::vector<Entry> m_entries;
};

} // namespace Story
