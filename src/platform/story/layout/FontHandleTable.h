#pragma once

#include <QHashFunctions>

#include <algorithm>
#include <unordered_map>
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
        const auto found = m_index.find(request);
        return found == m_index.end() ? FontHandle() : FontHandle(found->second);
    }
    FontHandle Add(Entry entry)
    {
        const int id = static_cast<int>(m_entries.size());
        m_index.emplace(entry.request, id);
        m_entries.push_back(std::move(entry));
        return FontHandle(id);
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
    struct RequestHash
    {
        size_t operator()(const FontRequest& r) const { return qHashMulti(0, r.face, r.size, r.weight, r.italic); }
    };

    std::vector<Entry> m_entries;
    // Composition resolves a font for every run.
    std::unordered_map<FontRequest, int, RequestHash> m_index;
};

} // namespace Story
