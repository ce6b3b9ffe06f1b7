/*
 * Keeps a sorted map from 24-bit source words to owned colour objects and answers what a colour
 * word is drawn as. Each access by source masks off the high byte first, so the keys stay within
 * 0xFFFFFF. Comparison, archive and property exchange all go through one attribute table, whose
 * map row uses the Replacements type below. A read builds a separate map and moves it into place
 * only once each entry has been accepted.
 */
#include "platform/gdi/colour/CColourMapper.h"

#include <QVector>
#include <algorithm>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/PaintRows.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CColourMapper, VCObject, 1)

namespace {
constexpr BYTE kMapperVersion = 1;
// A source word and the smallest inline colour.
constexpr UINT kMinEntryBytes = 8;
} // namespace

// Copying and destroying the map need the complete CColour, which the header only declares, so
// these are defined here.
CColourMapper::CColourMapper(const CColourMapper& other) = default;
CColourMapper& CColourMapper::operator=(const CColourMapper& other) = default;
CColourMapper::~CColourMapper() = default;

void CColourMapper::SetMapping(DWORD source, const CColour& replacement)
{
    // The map owns a clone, so the caller's colour may change or go away afterwards. Setting a
    // source again destroys its earlier replacement, and with it the object a pointer from
    // GetMapping refers to.
    m_map[source & 0xFFFFFF] = Kernel::ClonePtr<CColour>(replacement.Clone());
}

void CColourMapper::RemoveMapping(DWORD source)
{
    m_map.erase(source & 0xFFFFFF);
}

void CColourMapper::RemoveAll()
{
    m_map.clear();
}

const CColour* CColourMapper::GetMapping(DWORD source) const
{
    const auto found = m_map.find(source & 0xFFFFFF);
    return found == m_map.end() ? nullptr : found->second.get();
}

DWORD CColourMapper::MapRGB(DWORD word) const
{
    // One lookup only, with no chaining: if A maps to B and B to C, A still gives B. An unmapped
    // 0xFF102030 comes back as 0x102030.
    const CColour* replacement = GetMapping(word);
    return (replacement ? replacement->GetTintedRGB() : word) & 0xFFFFFF;
}

namespace {

using Map = std::map<DWORD, Kernel::ClonePtr<CColour>>;

// The replacements: an item child each holding its "Source" word and its
// "Colour"; in the archive a count and each source word (in increasing
// order) with its colour inline. A read replaces them as a whole and
// refuses a source wider than 24 bits or given twice.
struct Replacements : Attr::PlainValue<Map>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Map& value, const Map&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            for (const auto& [source, colour] : value) {
                IClassProperty* child = node->AddChild(CString(key));
                PropertyExchange entry = ex.Child(child);
                DWORD word = source;
                Props::ExchangeRequired(entry, u"Source", word);
                Props::WriteObject(child, u"Colour", colour.get());
            }
            return true;
        }
        QVector<IClassProperty*> children;
        node->GetChildren(CString(key), children);
        Map read;
        for (IClassProperty* child : children) {
            PropertyExchange entry = ex.Child(child);
            // This start value is itself out of range, so a source that was never filled in cannot
            // pass as a real one.
            DWORD source = 0xFFFFFFFF;
            // Children may come in any order here, unlike in the archive, so a repeat is looked up
            // in the entries read so far.
            if (!Props::ExchangeRequired(entry, u"Source", source) || source > 0xFFFFFF || read.count(source))
                return false;
            bool found = false;
            std::unique_ptr<CColour> colour = Props::ReadOwnedObject<CColour>(child, u"Colour", found);
            if (!colour)
                return false;
            read.emplace(source, Kernel::ClonePtr<CColour>(colour.release()));
        }
        // Reached only when each child was accepted; an early return leaves the old map alone. No
        // children at all gives an empty map.
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, Map& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (const auto& [source, colour] : value) {
                ar << ULONG(source);
                // The colour is dereferenced without a test, here and in Equal, so an entry must
                // not hold null.
                CColour::WriteInline(ar, *colour);
            }
            return;
        }
        const ULONGLONG count = ar.ReadCount(kMinEntryBytes);
        Map read;
        for (ULONGLONG i = 0; i < count; ++i) {
            ULONG source = 0;
            ar >> source;
            // The last key read is the largest, so one comparison catches both disorder and
            // repeats: after 0x000010, a second 0x000010 or a 0x00000F throws. It also makes end()
            // the right insertion hint below.
            if (source > 0xFFFFFF || (!read.empty() && source <= read.rbegin()->first))
                throw CArchiveException(CArchiveException::genericException);
            read.emplace_hint(read.end(), DWORD(source), Kernel::ClonePtr<CColour>(CColour::ReadInline(ar)));
        }
        value = std::move(read);
    }
    bool Equal(const Map& a, const Map& b) const
    {
        // Both maps are sorted by source, so equal maps pair up entry by entry. Passing both end
        // iterators makes maps of different length unequal. Colours are compared by value, not by
        // pointer.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return x.first == y.first && *x.second == *y.second; });
    }
    Map Other(const Map& def, int seed) const
    {
        // Gives a value unlike the empty default: seed 1 adds one entry, from 0x102031 to
        // 0x405061.
        Map other = def;
        other[DWORD(0x102030 + seed)] = Kernel::ClonePtr<CColour>(new CRGBColour(DWORD(0x405060 + seed)));
        return other;
    }
};

} // namespace

// Version 1: the version byte, then the replacements.
const AttributeTable<CColourMapper>& CColourMapper::GetAttributeTable()
{
    using namespace Attr;
    using Self = CColourMapper;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CColourMapper), nullptr,
                                            Step<Self>(u"MapperVersion", 0, &VersionByte<Self, kMapperVersion>),
                                            Field(&Self::m_map, u"_item", Replacements{}, Map(), Stored));
    return table;
}

bool CColourMapper::operator==(const CColourMapper& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void CColourMapper::Serialize(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CColourMapper::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

CArchive& operator>>(CArchive& ar, CColourMapper*& mapper)
{
    mapper = static_cast<CColourMapper*>(ar.ReadNewObject(RUNTIME_CLASS(CColourMapper)));
    return ar;
}

} // namespace VorelGDI
