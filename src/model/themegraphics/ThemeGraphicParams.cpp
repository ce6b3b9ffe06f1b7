/*
 * Keeps parameter values in six maps, one per kind of value, and stores, compares and looks them
 * up. Both stored forms run through the attribute table, whose MapRow rows hand each map to
 * ArchiveMap or ExchangeMap; these leave the treatment of a single value to ValueKind. A set can
 * hold further sets, so reading recurses and is bounded by ThemeGraphicNesting. Fallback pointers
 * are written to neither form, but they do count in comparisons and travel with copies and swaps.
 */
#include "model/themegraphics/ThemeGraphicParams.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/themegraphics/ThemeGraphicItems.h"
#include "model/themegraphics/ThemeGraphicNesting.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

IMPLEMENT_SERIAL(ThemeGraphicParams, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

using namespace ThemeGraphicItems;
// The smallest stored entry: an empty key and a one-byte value.
constexpr ULONGLONG kMinEntrySize = 2;

using ColourPtr = ThemeGraphicParams::ColourPtr;
using FillPtr = ThemeGraphicParams::FillPtr;
using DeltaPtr = ThemeGraphicParams::DeltaPtr;

// What each kind of value does in the stored forms, in comparisons and as
// the value other than none that the tests of stored classes set.
template <typename T> struct ValueKind;

template <> struct ValueKind<CString>
{
    static void Archive(CArchive& ar, CString& value) { VCFF::Serialize(ar, value); }
    static void Write(IClassProperty* item, const CString& value) { WriteValue(item, CVariant(value)); }
    // Leaves the value as it was when the item holds none; ExchangeMap passes in a fresh one, so
    // the result is then an empty string.
    static void Read(IClassProperty* item, CString& value)
    {
        if (CVariant stored; ReadValue(item, stored))
            stored.ToString(value);
    }
    static bool Equal(const CString& a, const CString& b) { return a == b; }
    static CString Other(int seed) { return CString(u"value ") + CString(QString::number(seed)); }
    static void Translate(CString& value) { VCTranslate::Translate(value, kThemeGraphicTranslation); }
};

template <> struct ValueKind<bool>
{
    static void Archive(CArchive& ar, bool& value)
    {
        // Goes through a BYTE so that the stored size does not hang on the size of bool. On load,
        // any byte other than 0 reads as true.
        BYTE byte = value ? 1 : 0;
        VCFF::Serialize(ar, byte);
        value = byte != 0;
    }
    static void Write(IClassProperty* item, bool value) { WriteValue(item, CVariant(int(value ? 1 : 0))); }
    static void Read(IClassProperty* item, bool& value)
    {
        if (CVariant stored; ReadValue(item, stored))
            stored.ToBool(value);
    }
    static bool Equal(bool a, bool b) { return a == b; }
    // Ignores the seed, since true is the one value that differs from the default; maps made from
    // different seeds still differ by their key.
    static bool Other(int) { return true; }
    static void Translate(bool&) {}
};

// Colours and fills: class-tagged objects, shared between the levels.
template <typename Object, typename Ptr> struct SharedObjectKind
{
    static void Archive(CArchive& ar, Ptr& value)
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        // The new shared pointer becomes the owner of the object just read.
        value = Ptr(static_cast<Object*>(ar.ReadNewObject(RUNTIME_CLASS(Object))));
    }
    static void Write(IClassProperty* item, const Ptr& value)
    {
        WriteObjectProperty(item, kSecondKey, value.get(), kWriteObjectAlways);
    }
    static void Read(IClassProperty* item, Ptr& value)
    {
        Object* read = nullptr;
        if (ReadObjectProperty(item, kSecondKey, read))
            value = Ptr(read);
    }
    static bool Equal(const Ptr& a, const Ptr& b)
    {
        // Two null pointers are equal and a null differs from any object; past this test both can
        // be dereferenced, and the objects are compared by value, not by address.
        if (!a || !b)
            return !a && !b;
        return *a == *b;
    }
    static void Translate(Ptr&) {}
};

template <> struct ValueKind<ColourPtr> : SharedObjectKind<VorelGDI::CColour, ColourPtr>
{
    static ColourPtr Other(int seed) { return ColourPtr(new VorelGDI::CRGBColour(BYTE(40 + seed), 80, 120)); }
};

template <> struct ValueKind<FillPtr> : SharedObjectKind<VorelGDI::CFill, FillPtr>
{
    static FillPtr Other(int seed) { return FillPtr(new VorelGDI::CFillSolid(DWORD(0x102030 + seed))); }
};

// Works as SharedObjectKind does, but with the intrusive-style CPtr replaced by nothing shared
// between the kinds: it keeps its own copies of the steps and compares through a base class.
template <> struct ValueKind<DeltaPtr>
{
    static void Archive(CArchive& ar, DeltaPtr& value)
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        value = DeltaPtr(static_cast<Story::CGlyphAttsDelta*>(ar.ReadNewObject(RUNTIME_CLASS(Story::CGlyphAttsDelta))));
    }
    static void Write(IClassProperty* item, const DeltaPtr& value)
    {
        WriteObjectProperty(item, kSecondKey, value.get(), kWriteObjectAlways);
    }
    static void Read(IClassProperty* item, DeltaPtr& value)
    {
        Story::CGlyphAttsDelta* read = nullptr;
        if (ReadObjectProperty(item, kSecondKey, read))
            value = DeltaPtr(read);
    }
    static bool Equal(const DeltaPtr& a, const DeltaPtr& b)
    {
        if (!a || !b)
            return !a && !b;
        // The casts select the comparison that CAttsDeltaBase offers.
        return static_cast<const Story::CAttsDeltaBase&>(*a) == static_cast<const Story::CAttsDeltaBase&>(*b);
    }
    static DeltaPtr Other(int seed)
    {
        DeltaPtr delta(new Story::CGlyphAttsDelta);
        // Bold is set on for even seeds and off for odd ones, so seeds 1 and 2 give different
        // deltas while 1 and 3 give equal ones.
        delta->Add(Story::GlyphBool::Bold, seed % 2 == 0);
        return delta;
    }
    static void Translate(DeltaPtr&) {}
};

// A nested set reads itself; deeper than the readers' limit it is refused.
template <> struct ValueKind<ThemeGraphicParams>
{
    // The nesting limit is applied inside Serialize, which throws when a load goes too deep.
    static void Archive(CArchive& ar, ThemeGraphicParams& value) { value.Serialize(ar); }
    static void Write(IClassProperty* item, ThemeGraphicParams& value)
    {
        WriteEmbeddedProperties(item, &value, kSecondKey);
    }
    static void Read(IClassProperty* item, ThemeGraphicParams& value)
    {
        // The level object stays alive across the recursive read below. Past the limit the value
        // remains the empty set that ExchangeMap made, and its name still gets an entry; the
        // archive form throws instead, since unread bytes of a skipped set would be taken for the
        // next entry.
        const ThemeGraphicNesting::Level level;
        if (!level.Allowed())
            return;
        ReadEmbeddedProperties(item, &value, kSecondKey);
    }
    static bool Equal(const ThemeGraphicParams& a, const ThemeGraphicParams& b) { return a == b; }
    static ThemeGraphicParams Other(int seed)
    {
        ThemeGraphicParams nested;
        nested.GetTextMap()[u"Nested"] = ValueKind<CString>::Other(seed);
        return nested;
    }
    static void Translate(ThemeGraphicParams&) {}
};

// Fallbacks are compared by address, so maps with the same entries but different parents are
// unequal. For nested sets the comparison recurses and applies the same rule to their maps.
template <typename T> bool MapsEqual(const ThemeGraphicParamMap<T>& a, const ThemeGraphicParamMap<T>& b)
{
    if (a.GetFallback() != b.GetFallback() || a.GetEntries().size() != b.GetEntries().size())
        return false;
    // Both maps sort their keys the same way, so equal maps match pair by pair. The size test
    // above is what lets the loop check the end of one map alone.
    auto x = a.GetEntries().begin();
    for (auto y = b.GetEntries().begin(); y != b.GetEntries().end(); ++x, ++y)
        if (x->first != y->first || !ValueKind<T>::Equal(x->second, y->second))
            return false;
    return true;
}

// Keys (and text values) become their localised form; of two keys that
// translate alike the later one wins.
template <typename T> void TranslateMap(ThemeGraphicParamMap<T>& map)
{
    // Keys in a std::map cannot be changed in place, so the entries are rebuilt under their
    // translated names, with the values moved across.
    typename ThemeGraphicParamMap<T>::Entries translated;
    for (auto& [key, value] : map.GetEntries()) {
        ValueKind<T>::Translate(value);
        CString name = key;
        VCTranslate::Translate(name, kThemeGraphicTranslation);
        // Assignment through operator[] is what lets a later key replace an earlier one; emplace
        // would keep the first.
        translated[name] = std::move(value);
    }
    // Swaps the entries alone, so the map keeps its fallback.
    map.GetEntries().swap(translated);
}

// The archive form is a DWORD count followed by that many pairs of key and value. Loading replaces
// the entries and does not touch the fallback.
template <typename T> void ArchiveMap(CArchive& ar, ThemeGraphicParamMap<T>& map)
{
    if (ar.IsStoring()) {
        ar << DWORD(map.GetEntries().size());
        for (auto& [key, value] : map.GetEntries()) {
            ar << key;
            ValueKind<T>::Archive(ar, value);
        }
    } else {
        map.GetEntries().clear();
        DWORD count = 0;
        ar >> count;
        // Refuses an impossible count before the loop starts: with 10 bytes left at most 5 entries
        // can follow, so a count of 6 throws.
        if (count > ar.GetRemaining() / kMinEntrySize)
            throw CArchiveException(CArchiveException::badIndex);
        for (DWORD i = 0; i < count; ++i) {
            CString key;
            ar >> key;
            // Starts as an empty string, false, a null pointer or an empty set, depending on the
            // kind.
            T value{};
            ValueKind<T>::Archive(ar, value);
            // If a key occurs twice in the archive the last value stays, whereas the property form
            // keeps the first.
            map.GetEntries()[key] = std::move(value);
        }
    }
    // Reached after a store too, so a map that has been written holds translated names from then
    // on.
    TranslateMap(map);
}

template <typename T> void ExchangeMap(PropertyExchange& ex, const char16_t* key, ThemeGraphicParamMap<T>& map)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // An empty map normally leaves no child behind, which loading reads back as an empty map.
        if (map.IsEmpty() && !node->WritesAllValues())
            return;
        IClassProperty* child = node->AddChild(key);
        for (auto& [name, value] : map.GetEntries())
            ValueKind<T>::Write(AddItem(child, name), value);
        return;
    }
    // Cleared before the child is looked for, so that a missing child yields an empty map and not
    // the previous entries.
    map.GetEntries().clear();
    IClassProperty* child = node->FindChild(key);
    if (!child)
        return;
    QVector<IClassProperty*> items;
    child->GetChildren(kItemKey, items);
    for (IClassProperty* item : items) {
        CString name;
        // An item whose name cannot be read is skipped, and the rest still load.
        if (!ReadKey(item, name))
            continue;
        T value{};
        // An item with a name but no readable value still becomes an entry with the default value,
        // and that entry hides any fallback value of the same name.
        ValueKind<T>::Read(item, value);
        // The first item of a name wins.
        map.GetEntries().emplace(name, std::move(value));
    }
    TranslateMap(map);
}

// One map as a row of the table.
template <typename T> struct MapRow
{
    using Value = ThemeGraphicParamMap<T>;
    // The default passed as the last argument is not used, because ExchangeMap itself decides what
    // an absent or empty map means.
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        ExchangeMap(ex, key, value);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const { ArchiveMap(ar, value); }
    bool Equal(const Value& a, const Value& b) const { return MapsEqual(a, b); }
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        Value other;
        // Key and value both come from the seed: for a text map, seed 1 gives "Param 1" with
        // "value 1".
        other[u"Param " + CString(QString::number(seed))] = ValueKind<T>::Other(seed);
        return other;
    }
};

} // namespace

ThemeGraphicParams::ThemeGraphicParams() = default;

ThemeGraphicParams::ThemeGraphicParams(const ThemeGraphicParams& other)
    : VCObject(other), m_text(other.m_text), m_colours(other.m_colours), m_fills(other.m_fills),
      m_params(other.m_params), m_deltas(other.m_deltas), m_flags(other.m_flags)
{
}

// Copies first and swaps afterwards, so if copying throws this set is unchanged. The old entries
// are released with the local copy.
ThemeGraphicParams& ThemeGraphicParams::operator=(const ThemeGraphicParams& other)
{
    if (this != &other) {
        ThemeGraphicParams copy(other);
        Swap(copy);
    }
    return *this;
}

ThemeGraphicParams::~ThemeGraphicParams() = default;

const AttributeTable<ThemeGraphicParams>& ThemeGraphicParams::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicParams;
    // Rows in the order of both forms; each schema added one map.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicParams), nullptr,
        Field(&Self::m_text, u"TextParams", MapRow<CString>{}, TextMap{}, Stored).Stored(0),
        Field(&Self::m_colours, u"ColourParams", MapRow<ColourPtr>{}, ColourMap{}, Stored).Stored(0),
        Field(&Self::m_params, u"ParamParams", MapRow<ThemeGraphicParams>{}, ParamsMap{}, Stored).Stored(1),
        Field(&Self::m_fills, u"FillParams", MapRow<FillPtr>{}, FillMap{}, Stored).Stored(2),
        Field(&Self::m_deltas, u"GlyphAttsDeltaParams", MapRow<DeltaPtr>{}, DeltaMap{}, Stored).Stored(3),
        Field(&Self::m_flags, u"BoolParams", MapRow<bool>{}, BoolMap{}, Stored).Stored(4));
    return table;
}

// Exchanges entries and fallbacks. Sets that fall back on either side point at its map members,
// not at the entries, so they see the swapped-in values afterwards.
void ThemeGraphicParams::Swap(ThemeGraphicParams& other)
{
    m_text.Swap(other.m_text);
    m_colours.Swap(other.m_colours);
    m_fills.Swap(other.m_fills);
    m_params.Swap(other.m_params);
    m_deltas.Swap(other.m_deltas);
    m_flags.Swap(other.m_flags);
}

// Stores the addresses of the parent's maps, so the parent must stay alive and in place while
// look-ups may follow them. Nothing is copied: later changes to the parent show through, and its
// own fallback continues the chain. Sets nested inside this one keep the fallbacks they had.
void ThemeGraphicParams::SetFallback(const ThemeGraphicParams& parent)
{
    m_text.SetFallback(&parent.m_text);
    m_colours.SetFallback(&parent.m_colours);
    m_fills.SetFallback(&parent.m_fills);
    m_params.SetFallback(&parent.m_params);
    m_deltas.SetFallback(&parent.m_deltas);
    m_flags.SetFallback(&parent.m_flags);
}

// The other set does not join the chain itself; this set becomes its sibling, falling back on
// whatever the other falls back on.
void ThemeGraphicParams::CopyFallback(const ThemeGraphicParams& other)
{
    m_text.SetFallback(other.m_text.GetFallback());
    m_colours.SetFallback(other.m_colours.GetFallback());
    m_fills.SetFallback(other.m_fills.GetFallback());
    m_params.SetFallback(other.m_params.GetFallback());
    m_deltas.SetFallback(other.m_deltas.GetFallback());
    m_flags.SetFallback(other.m_flags.GetFallback());
}

void ThemeGraphicParams::ClearFallback()
{
    m_text.SetFallback(nullptr);
    m_colours.SetFallback(nullptr);
    m_fills.SetFallback(nullptr);
    m_params.SetFallback(nullptr);
    m_deltas.SetFallback(nullptr);
    m_flags.SetFallback(nullptr);
}

bool ThemeGraphicParams::operator==(const ThemeGraphicParams& other) const
{
    return MapsEqual(m_text, other.m_text) && MapsEqual(m_colours, other.m_colours) &&
           MapsEqual(m_fills, other.m_fills) && MapsEqual(m_params, other.m_params) &&
           MapsEqual(m_deltas, other.m_deltas) && MapsEqual(m_flags, other.m_flags);
}

// Looks at this level's own entries; a set that is empty here may still find values through its
// fallback.
bool ThemeGraphicParams::IsEmpty() const
{
    return m_text.IsEmpty() && m_colours.IsEmpty() && m_fills.IsEmpty() && m_params.IsEmpty() &&
           m_deltas.IsEmpty() && m_flags.IsEmpty();
}

// With follow false the search ends at this level, which tells a value set here from an inherited
// one.
bool ThemeGraphicParams::LookupText(const CString& name, CString& out, bool follow) const
{
    return m_text.Lookup(name, out, follow);
}

// True may come with a null pointer, because an entry that holds null still ends the search; test
// the pointer before using it.
bool ThemeGraphicParams::LookupColour(const CString& name, ColourPtr& out, bool follow) const
{
    return m_colours.Lookup(name, out, follow);
}

bool ThemeGraphicParams::LookupFill(const CString& name, FillPtr& out, bool follow) const
{
    return m_fills.Lookup(name, out, follow);
}

bool ThemeGraphicParams::LookupGlyphAttsDelta(const CString& name, DeltaPtr& out, bool follow) const
{
    return m_deltas.Lookup(name, out, follow);
}

void ThemeGraphicParams::Serialize(CArchive& ar)
{
    // Counts this set as one level of nesting until the function returns, covering the nested sets
    // read further down. The limit applies to loading; a store goes ahead at any depth.
    const ThemeGraphicNesting::Level level;
    if (ar.IsLoading() && !level.Allowed())
        throw CArchiveException(CArchiveException::genericException);
    // On load this is the schema found in the archive. At schema 2, for example, the text, colour,
    // nested and fill maps are present, while the delta and bool maps are reset.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    const AttributeTable<ThemeGraphicParams>& table = GetAttributeTable();
    // Maps an older schema lacks stay empty.
    if (ar.IsLoading())
        for (const auto& row : table.Rows())
            if (!row->InSchema(schema))
                row->Reset(*this);
    Attributes::Serialize(table, ar, *this, schema);
}

// Needs no reset before a load, since ExchangeMap clears each map itself.
bool ThemeGraphicParams::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
