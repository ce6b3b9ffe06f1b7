#pragma once

// The value handlers of the model's stored types, for the rows of attribute
// tables (platform/kernel/AttributeRowKinds.h).

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>
#include <utility>

#include <QStringList>

#include "model/PropertyFunctions.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Attr {

// A value the application's defaults hold as it is.
template <typename T> struct SettingsValue : PlainValue<T>
{
    bool Load(const VCAttributesMgr& attributes, const CString& key, T& value) const
    {
        return attributes.Get(key, value);
    }
    void Store(VCAttributesMgr& attributes, const CString& key, const T& value) const
    {
        attributes.Set(key, value);
    }
};

// An int archived as a long.
inline void SerializeAsLong(CArchive& ar, int& value)
{
    LONG stored = value;
    VCFF::Serialize(ar, stored);
    value = stored;
}

struct Bool : SettingsValue<bool>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        ::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, bool& value) const { VCFF::Serialize(ar, value); }
    bool Other(const bool& def, int seed) const { return !def; }
};

// An int written as an int property and archived as a long.
struct Int : SettingsValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        ::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, int& value) const { SerializeAsLong(ar, value); }
    int Other(const int& def, int seed) const { return def + 7 + seed; }
};

// An int stored by name through a name table; with missingIsDefault a
// missing key reads as the default whatever the pass fills. The archive
// holds the number as a long, a double word or a word; with refusesUnknown an
// archived number outside the table is refused, the value left as it was.
struct Enum : SettingsValue<int>
{
    enum ArchiveForm
    {
        AsLong,
        AsDWord,
        AsWord
    };
    std::span<const Kernel::EnumName> names;
    bool missingIsDefault = false;
    ArchiveForm form = AsLong;
    bool refusesUnknown = false;

    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        if (missingIsDefault)
            ExchangeEnumOrDefault(ex, key, value, def, names);
        else
            ExchangeEnum(ex, key, value, def, names);
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        int stored = value;
        if (form == AsDWord)
            VCFF::SerializeAsDWord(ar, stored);
        else if (form == AsWord)
            VCFF::SerializeAsWord(ar, stored);
        else
            SerializeAsLong(ar, stored);
        if (ar.IsLoading() && refusesUnknown &&
            std::none_of(names.begin(), names.end(),
                         [&](const Kernel::EnumName& n) { return n.value == stored; }))
            throw CArchiveException(CArchiveException::genericException);
        value = stored;
    }
    // Another name of the table.
    int Other(const int& def, int seed) const
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int candidate = names[(i + seed) % names.size()].value;
            if (candidate != def)
                return candidate;
        }
        return def;
    }
};

// A string; the empty string is left out of the property form unless the
// default is another.
struct String : SettingsValue<CString>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        if (def.IsEmpty())
            ::Exchange(ex, key, value);
        else
            ::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, CString& value) const { VCFF::Serialize(ar, value); }
    CString Other(const CString& def, int seed) const { return OtherText(def, seed); }
};

// An int property held in a double word of the archive.
struct DWordInt : Int
{
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsDWord(ar, value); }
};

// The same two, written to the property form even at their defaults.
struct AlwaysInt : Int
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        ::ExchangeAlways(ex, key, value, def);
        return true;
    }
};

struct AlwaysString : String
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        ::ExchangeAlways(ex, key, value, def);
        return true;
    }
};

// A size written as a size property and archived as a SIZE.
struct Size : PlainValue<CSize>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CSize& value, const CSize& def) const
    {
        ::ExchangeSize(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, CSize& value) const { VCFF::Serialize(ar, static_cast<SIZE&>(value)); }
    CSize Other(const CSize& def, int seed) const { return CSize(def.cx + 3 + seed, def.cy + 5); }
};

struct Rect : PlainValue<CRect>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CRect& value, const CRect& def) const
    {
        RECT plain = value;
        ::Exchange(ex, key, plain, def);
        value = plain;
        return true;
    }
    void Serialize(CArchive& ar, CRect& value) const
    {
        RECT plain = value;
        VCFF::Serialize(ar, plain);
        value = plain;
    }
    CRect Other(const CRect& def, int seed) const
    {
        return CRect(def.left + 1 + seed, def.top + 2, def.right + 30 + seed, def.bottom + 40);
    }
    // The application's defaults keep a rectangle as the text
    // "left,top,right,bottom"; a store of plain rectangles is read as well.
    bool Load(const VCAttributesMgr& attributes, const CString& key, CRect& value) const
    {
        RECT plain{};
        if (attributes.Get(key, plain)) {
            value = plain;
            return true;
        }
        CVariant stored;
        if (!attributes.Get(key, stored) || stored.GetType() != CVariant::Type::String)
            return false;
        CString text;
        return stored.ToString(text) && ParseRectText(text, value);
    }
    void Store(VCAttributesMgr& attributes, const CString& key, const CRect& value) const
    {
        CVariant stored;
        if (attributes.Get(key, stored) && stored.GetType() == CVariant::Type::String) {
            const QString text = QStringLiteral("%1,%2,%3,%4")
                                     .arg(value.left)
                                     .arg(value.top)
                                     .arg(value.right)
                                     .arg(value.bottom);
            attributes.Set(key, CString(text));
            return;
        }
        attributes.Set(key, static_cast<const RECT&>(value));
    }
    // Four whole numbers separated by commas, nothing else; false leaves
    // the rectangle as it was.
    static bool ParseRectText(const CString& text, CRect& value)
    {
        const QStringList parts = text.ToQString().split(u',');
        if (parts.size() != 4)
            return false;
        int sides[4] = {};
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            sides[i] = parts[i].trimmed().toInt(&ok);
            if (!ok)
                return false;
        }
        value = CRect(sides[0], sides[1], sides[2], sides[3]);
        return true;
    }
};

// An int stored as a long property (the stored type has its own name).
struct Long : Int
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        ExchangeLong(ex, key, value, def);
        return true;
    }
};

// A double written as a double property (kept in no archive form).
struct Double : PlainValue<double>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, double& value, const double& def) const
    {
        Kernel::Props::Exchange(ex, CString(key), value, def);
        return true;
    }
    double Other(const double& def, int seed) const { return def + 1.5 + seed; }
};

struct Dword : PlainValue<DWORD>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, DWORD& value, const DWORD& def) const
    {
        ::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, DWORD& value) const { VCFF::Serialize(ar, value); }
    DWORD Other(const DWORD& def, int seed) const { return def ^ (0x10203u + DWORD(seed)); }
};

struct Byte : PlainValue<BYTE>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, BYTE& value, const BYTE& def) const
    {
        ::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, BYTE& value) const { VCFF::Serialize(ar, value); }
    BYTE Other(const BYTE& def, int seed) const { return BYTE(def + 1 + seed); }
};

// A value of a type the archive holds in its own form (bool, BYTE, DWORD,
// double), left out of the property form at its default.
template <typename T> struct Plain : PlainValue<T>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T& def) const
    {
        ::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, T& value) const { VCFF::Serialize(ar, value); }
    T Other(const T& def, int seed) const
    {
        if constexpr (std::is_same_v<T, bool>)
            return !def;
        else
            return T(def + 1.5 + seed);
    }
};

// A double whose archive refuses a value that is not finite.
struct FiniteReal : Plain<double>
{
    void Serialize(CArchive& ar, double& value) const
    {
        double stored = value;
        VCFF::Serialize(ar, stored);
        if (ar.IsLoading() && !std::isfinite(stored))
            throw CArchiveException(CArchiveException::badIndex);
        value = stored;
    }
};

// The same, written to the property form even at its default.
template <typename T> struct Always : Plain<T>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T& def) const
    {
        ::ExchangeAlways(ex, key, value, def);
        return true;
    }
};

// An object written as its own properties in a child of the key, left out
// when empty and replaced as a whole only when its child reads. Values
// that follow the object's transform say how.
template <typename T, typename Traits> struct Embedded : PlainValue<T>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T& def) const
    {
        if (ex.IsStoring()) {
            if (!Traits::IsEmpty(value))
                ExchangeEmbedded(ex, key, &value);
            return true;
        }
        if (!ex.GetNode()->FindChild(key))
            return true;
        T read;
        if (!ExchangeEmbedded(ex, key, &read))
            return false;
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, T& value) const { value.Serialize(ar); }
    bool Equal(const T& a, const T& b) const { return Traits::Equal(a, b); }
    T Other(const T& def, int seed) const { return Traits::Other(seed); }
    void Transform(T& value, const V2DLtGeneral& transform) const { Traits::Transform(value, transform); }
};

// An object always written as its own properties in a child of the key and
// read into the object held, a missing child leaving it; inline in the
// archive. The traits make another value.
template <typename T, typename Traits> struct EmbeddedHeld : PlainValue<T>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T&) const
    {
        ExchangeEmbedded(ex, key, &value);
        return true;
    }
    void Serialize(CArchive& ar, T& value) const { value.Serialize(ar); }
    bool Equal(const T& a, const T& b) const { return a.IsEqual(b); }
    T Other(const T&, int seed) const { return Traits::Other(seed); }
};

// An object others share, held by a counted pointer: an object reference in
// the archive, compared by the objects' own equality.
template <typename T> struct SharedObject : PlainValue<Kernel::CPtr<T>>
{
    void Serialize(CArchive& ar, Kernel::CPtr<T>& value) const
    {
        if (ar.IsStoring())
            ar.WriteObject(value.get());
        else
            ar >> value;
    }
    bool Equal(const Kernel::CPtr<T>& a, const Kernel::CPtr<T>& b) const
    {
        if (!a || !b)
            return !a && !b;
        return *a == *b;
    }
};

// The traits of an owned object (Owned) that compares by IsEqual and
// copies by Clone; the owner's traits add another value.
template <typename T> struct ClonedObjectTraits
{
    static bool Equal(const T& a, const T& b) { return a.IsEqual(b); }
    static T* Clone(const T& object) { return object.Clone(); }
};

// A character archived as a long of which only the low word is the
// character.
struct ArchivedCharacter : PlainValue<char16_t>
{
    void Serialize(CArchive& ar, char16_t& value) const
    {
        LONG number = LONG(DWORD(value));
        VCFF::Serialize(ar, number);
        value = char16_t(DWORD(number) & 0xFFFF);
    }
    char16_t Other(const char16_t& def, int seed) const { return char16_t(def + u'A' + seed); }
};

// An owned object held by a holder with deep copies (Kernel::ClonePtr) or
// a unique holder the traits copy; null is the default.
template <typename P, typename Traits> struct Owned
{
    using Value = P;
    bool Exchange(PropertyExchange& ex, const char16_t* key, P& value, const P& def) const
    {
        ExchangeObject(ex, key, value);
        return true;
    }
    bool Equal(const P& a, const P& b) const
    {
        if (!a || !b)
            return !a && !b;
        return Traits::Equal(*a, *b);
    }
    P Clone(const P& value) const { return P(value ? Traits::Clone(*value) : nullptr); }
    P Other(const P& def, int seed) const { return P(Traits::Other(seed)); }
};

} // namespace Attr
