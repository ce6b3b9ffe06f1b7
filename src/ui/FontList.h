#pragma once

#include <vector>

#include "ui/FontListItem.h"

class VCFontMap;

// The fonts the Insert Symbol dialog offers, one entry per face name. The
// program keeps two: the installed families (filled once, on first need)
// and the fonts embedded in the active document.
class FontList
{
public:
    static FontList& Installed();
    static FontList& Embedded();

    // Appends every installed family the list does not hold yet.
    void Enumerate();
    // The map's embedded fonts in its order; false when there were none and
    // the list was already empty.
    bool SetEmbeddedFonts(const VCFontMap* map);
    // The first item of that face name (case-sensitive), or null.
    const FontListItem* FindItemByFaceName(const CString& faceName) const;
    // Appends unless the face is there already; the face cut as items cut it.
    void Add(const FontListItem& item);

    int GetCount() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    const FontListItem& GetAt(int index) const { return m_items[std::size_t(index)]; }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<FontListItem> m_items;
};
