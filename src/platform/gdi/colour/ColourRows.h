#pragma once

// The value handlers of the colours' attribute tables. Each value a colour
// refuses (a tint out of range, a colour word wider than 24 bits) refuses
// the property read and fails the archive read.

#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI::ColourRows {

// The version byte before each level's values.
template <typename Owner, BYTE Version> void PartVersion(CArchive& ar, Owner&, int)
{
    if (ar.IsStoring()) {
        ar << Version;
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != Version)
        throw CArchiveException(CArchiveException::badSchema);
}

// A tint, an int property and a long in the archive, within its range.
template <short Min, short Max> struct Tint : Attr::PlainValue<short>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, short& value, const short& def) const
    {
        int tint = value;
        if (!Props::Exchange(ex, key, tint, int(def)))
            return false;
        if (ex.IsStoring())
            return true;
        if (tint < Min || tint > Max)
            return false;
        value = short(tint);
        return true;
    }
    void Serialize(CArchive& ar, short& value) const
    {
        if (ar.IsStoring()) {
            ar << LONG(value);
            return;
        }
        LONG tint = 0;
        ar >> tint;
        if (tint < Min || tint > Max)
            throw CArchiveException(CArchiveException::genericException);
        value = short(tint);
    }
    short Other(const short& def, int seed) const { return short(def < Max - 10 ? def + 3 + seed % 5 : Min); }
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

} // namespace VorelGDI::ColourRows
