#pragma once

// The value handlers of the text attributes' tables.

#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story::AttRows {

constexpr DWORD kColourMask = 0xFFFFFF;

// What an archive read does with a colour word wider than 24 bits.
enum class WideColour
{
    Cut,
    Refused
};

// A colour word of 24 bits: an unsigned long property (a wider one refuses
// the read) and a double word in the archive.
template <WideColour OnRead> struct ColourWord : VorelGDI::PaintRows::Word<kColourMask>
{
    void Serialize(CArchive& ar, DWORD& value) const
    {
        if (ar.IsStoring()) {
            ar << value;
            return;
        }
        DWORD word = 0;
        ar >> word;
        if constexpr (OnRead == WideColour::Refused) {
            if ((word & ~kColourMask) != 0)
                throw CArchiveException(CArchiveException::badIndex);
        }
        value = word & kColourMask;
    }
};

// A length in twips: an int property and a long in the archive.
struct Length : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        return VorelGDI::Props::Exchange(ex, CString(key), value, def);
    }
    void Serialize(CArchive& ar, int& value) const
    {
        if (ar.IsStoring()) {
            ar << LONG(value);
            return;
        }
        LONG read = 0;
        ar >> read;
        value = int(read);
    }
    int Other(const int& def, int seed) const { return def + 250 + seed; }
};

// A kind by number: an int property and a long in the archive; both forms
// refuse a number IsKind does not know. The owner gives Other.
template <bool (*IsKind)(int)> struct Kind : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        int kind = value;
        if (!VorelGDI::Props::Exchange(ex, CString(key), kind, def) || (ex.IsLoading() && !IsKind(kind)))
            return false;
        value = kind;
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        if (ar.IsStoring()) {
            ar << LONG(value);
            return;
        }
        LONG kind = 0;
        ar >> kind;
        if (!IsKind(int(kind)))
            throw CArchiveException(CArchiveException::badIndex);
        value = int(kind);
    }
};

// The same kind held in a byte of the archive.
template <bool (*IsKind)(int)> struct ByteKind : Kind<IsKind>
{
    void Serialize(CArchive& ar, int& value) const
    {
        if (ar.IsStoring()) {
            ar << BYTE(value);
            return;
        }
        BYTE kind = 0;
        ar >> kind;
        if (!IsKind(int(kind)))
            throw CArchiveException(CArchiveException::badIndex);
        value = int(kind);
    }
};

} // namespace Story::AttRows
