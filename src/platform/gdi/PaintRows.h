#pragma once

// The value handlers of the colours' and fills' attribute tables. Each
// value a kind refuses (a tint or shade out of range, a colour word wider
// than 24 bits) refuses the property read and fails the archive read.

#include <memory>

#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI::PaintRows {

// A number within its range (a tint, a shade): an int property and a long
// in the archive.
template <typename T, int Min, int Max> struct Ranged : Attr::PlainValue<T>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T& def) const
    {
        int number = value;
        if (!Props::Exchange(ex, key, number, int(def)))
            return false;
        if (ex.IsStoring())
            return true;
        if (number < Min || number > Max)
            return false;
        value = T(number);
        return true;
    }
    void Serialize(CArchive& ar, T& value) const
    {
        if (ar.IsStoring()) {
            ar << LONG(value);
            return;
        }
        LONG number = 0;
        ar >> number;
        if (number < Min || number > Max)
            throw CArchiveException(CArchiveException::genericException);
        value = T(number);
    }
    T Other(const T& def, int seed) const { return T(def < Max - 10 ? def + 3 + seed % 5 : Min); }
};

// A flag: a bool property and a bool in the archive.
struct Flag : Attr::PlainValue<bool>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        return Props::Exchange(ex, key, value, def);
    }
    void Serialize(CArchive& ar, bool& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    bool Other(const bool& def, int) const { return !def; }
};

struct Octet : Attr::PlainValue<BYTE>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, BYTE& value, const BYTE& def) const
    {
        return Props::Exchange(ex, key, value, def);
    }
    void Serialize(CArchive& ar, BYTE& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    BYTE Other(const BYTE& def, int seed) const { return BYTE(def + 17 + seed); }
};

// A long long in the archive, such as a time in milliseconds; each kind
// gives its own property form.
struct LongLong : Attr::PlainValue<qint64>
{
    void Serialize(CArchive& ar, qint64& value) const
    {
        if (ar.IsStoring()) {
            ar << LONGLONG(value);
            return;
        }
        LONGLONG stored = 0;
        ar >> stored;
        value = stored;
    }
    qint64 Other(const qint64& def, int seed) const { return def + 1000 * (seed + 1); }
};

// A colour word of at most the bits of the mask.
template <DWORD Mask> struct Word : Attr::PlainValue<DWORD>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, DWORD& value, const DWORD& def) const
    {
        DWORD word = value;
        if (!Props::Exchange(ex, key, word, def) || (word & ~Mask) != 0)
            return false;
        if (ex.IsLoading())
            value = word;
        return true;
    }
    void Serialize(CArchive& ar, DWORD& value) const
    {
        if (ar.IsStoring()) {
            ar << value;
            return;
        }
        DWORD word = 0;
        ar >> word;
        if ((word & ~Mask) != 0)
            throw CArchiveException(CArchiveException::genericException);
        value = word;
    }
    DWORD Other(const DWORD& def, int seed) const { return (def ^ (0x10203u + DWORD(seed))) & Mask; }
};

// A colour held by its owner: in the property form a child of the key, in
// the archive inline with its class name.
struct OwnedColour
{
    using Value = Kernel::ClonePtr<CColour>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        std::unique_ptr<CColour> loaded;
        if (!Props::ExchangeObject(ex, key, value.get(), loaded, [] { return new CRGBColour(); }))
            return false;
        if (loaded)
            value.reset(loaded.release());
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring())
            CColour::WriteInline(ar, *value);
        else
            value.reset(CColour::ReadInline(ar));
    }
    bool Equal(const Value& a, const Value& b) const { return a && b ? *a == *b : a.get() == b.get(); }
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const { return Value(new CRGBColour(DWORD(0x102030 + seed), u"other")); }
};

// A control point, a point property and a point in the archive.
struct Point : Attr::PlainValue<CPoint>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CPoint& value, const CPoint& def) const
    {
        return Props::Exchange(ex, key, value, def);
    }
    void Serialize(CArchive& ar, CPoint& value) const
    {
        if (ar.IsStoring()) {
            ar << value;
            return;
        }
        CPoint point;
        ar >> point;
        value = point;
    }
    CPoint Other(const CPoint& def, int seed) const { return CPoint(def.x + 3 + seed, def.y + 5); }
};

// A gradient's stops: a "Pair" child each, replaced as a whole by a read.
struct Stops : Attr::PlainValue<ColourIntPairs>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, ColourIntPairs& value, const ColourIntPairs&) const
    {
        if (ex.IsStoring())
            return Props::Exchange(ex, CString(key), value);
        ColourIntPairs read;
        if (!Props::Exchange(ex, CString(key), read))
            return false;
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, ColourIntPairs& value) const
    {
        if (ar.IsStoring()) {
            value.Serialize(ar);
            return;
        }
        ColourIntPairs read;
        read.Serialize(ar);
        value = std::move(read);
    }
    ColourIntPairs Other(const ColourIntPairs& def, int seed) const
    {
        ColourIntPairs stops = def;
        stops.Add(50 + seed % 40, CRGBColour(DWORD(0x204060 + seed)));
        return stops;
    }
};

} // namespace VorelGDI::PaintRows
