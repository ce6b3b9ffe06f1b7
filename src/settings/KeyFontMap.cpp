/*
 * Stores a font map in an archive or as named properties. Both forms pass through a plain list of
 * entries, each a font with its substitutes: EntriesOf flattens the map and MapOf builds a new
 * one. When loading, the held map is replaced only after everything was read, so a failure leaves
 * the former map in place.
 */
#include "settings/KeyFontMap.h"

#include <vector>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(KeyFontMap, VCObject, 1)

namespace {

constexpr int kSchema = 10;
// The smallest stored font (three LONGs, three BYTEs, an empty string, the
// kind), against which counts read are checked.
constexpr UINT kMinFontBytes = 3 * 4 + 3 + 4 + 4;

struct FontEntry
{
    VCMappedFont font;
    std::vector<VCMappedFont> substitutes;
};

std::vector<FontEntry> EntriesOf(const VCFontMap& map)
{
    std::vector<FontEntry> entries;
    for (int i = 0; i < map.GetCount(); ++i) {
        const VCMappedFonts& fonts = map.Get(i);
        FontEntry entry{fonts.GetFont(), {}};
        for (int j = 0; j < fonts.GetCount(); ++j)
            entry.substitutes.push_back(fonts.Get(j));
        entries.push_back(std::move(entry));
    }
    return entries;
}

Kernel::CPtr<VCFontMap> MapOf(const std::vector<FontEntry>& entries)
{
    Kernel::CPtr<VCFontMap> map(new VCFontMap);
    for (const FontEntry& entry : entries) {
        VCMappedFonts fonts(entry.font);
        for (const VCMappedFont& substitute : entry.substitutes)
            fonts.Add(substitute);
        map->SetMap(fonts);
    }
    return map;
}

// The values carry no tags, so their order and types must match ReadFont exactly. LOGFONT members
// not listed here are not stored.
void WriteFont(CArchive& ar, const VCMappedFont& font)
{
    const LOGFONT& log = font.GetLogFont();
    ar << log.lfHeight << log.lfWidth << log.lfWeight << log.lfItalic << log.lfUnderline << log.lfCharSet
       << log.lfFaceName << LONG(font.GetKind());
}

VCMappedFont ReadFont(CArchive& ar)
{
    LOGFONT log;
    LONG kind = 0;
    ar >> log.lfHeight >> log.lfWidth >> log.lfWeight >> log.lfItalic >> log.lfUnderline >> log.lfCharSet >>
        log.lfFaceName >> kind;
    // The kind comes from the archive as a plain number, so it is held to the range from KindUser
    // to KindEmbedded, both included, before a font is made of it.
    if (kind < VCMappedFont::KindUser || kind > VCMappedFont::KindEmbedded)
        throw CArchiveException(CArchiveException::badIndex);
    return VCMappedFont(log, int(kind));
}

// A font takes at least 12 + 3 + 4 + 4 = 23 bytes, which lets a count be checked before a vector
// is sized by it.
ULONGLONG ReadCheckedCount(CArchive& ar)
{
    return ar.ReadCount(kMinFontBytes);
}

// Serves both directions. Height, width and weight travel through int locals and are put back at
// the end. The font is assigned only after every value and the kind were accepted, so a false
// answer leaves it untouched.
bool ExchangeFont(PropertyExchange& ex, VCMappedFont& font)
{
    LOGFONT log = font.GetLogFont();
    int kind = font.GetKind();
    int height = log.lfHeight, width = log.lfWidth, weight = log.lfWeight;
    if (!Kernel::Props::Exchange(ex, u"Face", log.lfFaceName) || !Kernel::Props::Exchange(ex, u"Height", height, 0) ||
        !Kernel::Props::Exchange(ex, u"Width", width, 0) ||
        !Kernel::Props::Exchange(ex, u"Weight", weight, int(FW_NORMAL)) ||
        !Kernel::Props::Exchange(ex, u"Italic", log.lfItalic, BYTE(0)) ||
        !Kernel::Props::Exchange(ex, u"Underline", log.lfUnderline, BYTE(0)) ||
        !Kernel::Props::Exchange(ex, u"CharSet", log.lfCharSet, BYTE(DEFAULT_CHARSET)) ||
        !Kernel::Props::Exchange(ex, u"Kind", kind, int(VCMappedFont::KindUser)))
        return false;
    if (kind < VCMappedFont::KindUser || kind > VCMappedFont::KindEmbedded)
        return false;
    log.lfHeight = height;
    log.lfWidth = width;
    log.lfWeight = weight;
    font = VCMappedFont(log, kind);
    return true;
}

} // namespace

KeyFontMap::KeyFontMap() : m_fontMap(new VCFontMap)
{
}

// Going through SetFontMap gives the copy a map of its own, without embedded fonts.
KeyFontMap::KeyFontMap(const KeyFontMap& other) : VCObject(other), m_fontMap(new VCFontMap)
{
    SetFontMap(*other.m_fontMap);
}

// Embedded fonts are removed from the clone, so the caller's map keeps its own.
void KeyFontMap::SetFontMap(const VCFontMap& map)
{
    Kernel::CPtr<VCFontMap> copy(map.Clone());
    copy->RemoveEmbeddedFonts();
    m_fontMap = copy;
}

void KeyFontMap::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    if (ar.IsStoring()) {
        const std::vector<FontEntry> entries = EntriesOf(*m_fontMap);
        ar.WriteCount(entries.size());
        // Each font is followed by the count of its substitutes and then by those, which is the
        // nesting the reading loop below expects.
        for (const FontEntry& entry : entries) {
            WriteFont(ar, entry.font);
            ar.WriteCount(entry.substitutes.size());
            for (const VCMappedFont& substitute : entry.substitutes)
                WriteFont(ar, substitute);
        }
        return;
    }
    std::vector<FontEntry> entries(ReadCheckedCount(ar));
    for (FontEntry& entry : entries) {
        entry.font = ReadFont(ar);
        entry.substitutes.resize(ReadCheckedCount(ar));
        for (VCMappedFont& substitute : entry.substitutes)
            substitute = ReadFont(ar);
    }
    m_fontMap = MapOf(entries);
}

bool KeyFontMap::ExchangeProperties(PropertyExchange& ex)
{
    std::vector<FontEntry> entries = EntriesOf(*m_fontMap);
    IClassProperty* mapNode = ex.IsStoring() ? ex.GetNode()->AddChild(u"FontMap") : ex.GetNode()->FindChild(u"FontMap");
    // When loading, a missing node leaves the held map as it is, which is empty in a newly made
    // object.
    if (!mapNode)
        return true; // an empty map
    PropertyExchange mapEx = ex.Child(mapNode);
    const bool accepted = Kernel::Props::ExchangeItems(mapEx, u"Map", entries, [](PropertyExchange& item, FontEntry& entry) {
        return ExchangeFont(item, entry.font) &&
               Kernel::Props::ExchangeItems(item, u"Substitute", entry.substitutes, ExchangeFont);
    });
    if (!accepted)
        return false;
    // Storing has changed nothing, so only loading builds a new map.
    if (ex.IsLoading())
        m_fontMap = MapOf(entries);
    return true;
}
