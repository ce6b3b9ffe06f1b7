/*
 * Keeps two process-wide lists of font items, each made on first use, and fills them without
 * repeating a face name. Enumerate adds to what is there, while SetEmbeddedFonts replaces the
 * content.
 */
#include "ui/FontList.h"

#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"

FontList& FontList::Installed()
{
    static FontList list;
    return list;
}

FontList& FontList::Embedded()
{
    static FontList list;
    return list;
}

void FontList::Enumerate()
{
    // Items store a cut name, so the lookup cuts too; otherwise a 40-character family would never
    // match its own entry.
    for (const VCFont& font : VCInstalledFonts::GetAll())
        if (!FindItemByFaceName(font.GetFaceName().Left(FontListItem::kMaxFaceName)))
            m_items.push_back(FontListItem::FromFaceName(font.GetFaceName()));
}

bool FontList::SetEmbeddedFonts(const VCFontMap* map)
{
    // False means nothing changed; emptying a filled list still answers true.
    if ((!map || !map->HasEmbedded()) && m_items.empty())
        return false;
    m_items.clear();
    for (int i = 0; map && i < map->GetEmbeddedCount(); ++i)
        Add(FontListItem::FromFaceName(map->GetEmbeddedFace(i)));
    return true;
}

const FontListItem* FontList::FindItemByFaceName(const CString& faceName) const
{
    for (const FontListItem& item : m_items)
        if (item.GetFaceName() == faceName)
            return &item;
    return nullptr;
}

void FontList::Add(const FontListItem& item)
{
    if (!FindItemByFaceName(item.GetFaceName()))
        m_items.push_back(item);
}
