#pragma once

// The rows of the line styles' tables and the two stored forms they share:
// the line style's rows, then the kind's own; a read either succeeds as a
// whole or leaves the style as it was.

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI::LineStyleRows {

// A value of the kernel's property values, archived as the stored type. A
// number that is not finite, or a negative one where the value is a length,
// refuses the read.
template <typename T, typename Stored = T> struct LineValue : Attr::PlainValue<T>
{
    bool nonNegative = false;

    bool Valid(const T& value) const
    {
        if constexpr (std::is_floating_point_v<T>)
            return std::isfinite(value);
        else if constexpr (std::is_same_v<T, bool>)
            return true;
        else
            return !nonNegative || value >= 0;
    }
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T& def) const
    {
        T read = value;
        if (!Props::Exchange(ex, key, read, def))
            return false;
        if (!ex.IsLoading())
            return true;
        if (!Valid(read))
            return false;
        value = read;
        return true;
    }
    void Serialize(CArchive& ar, T& value) const
    {
        if (ar.IsStoring()) {
            ar << Stored(value);
            return;
        }
        Stored stored{};
        ar >> stored;
        T read;
        if constexpr (std::is_same_v<T, bool>)
            read = stored != 0;
        else
            read = T(stored);
        if (!Valid(read))
            throw CArchiveException(CArchiveException::genericException);
        value = read;
    }
    T Other(const T& def, int seed) const
    {
        if constexpr (std::is_same_v<T, bool>)
            return !def;
        else
            return T(def + 1 + seed);
    }
};


// Both directions of the property form: when reading, the rows are read
// into a copy that the style takes only when every value was accepted.
template <typename Kind> bool Exchange(PropertyExchange& ex, Kind& style, const AttributeTable<Kind>* own)
{
    const AttributeTable<CLineStyle>& shared = CLineStyle::GetAttributeTable();
    if (ex.IsStoring()) {
        Attributes::Exchange(shared, ex, static_cast<CLineStyle&>(style));
        if (own)
            Attributes::Exchange(*own, ex, style);
        return true;
    }
    std::unique_ptr<Kind> read(style.Clone());
    if (own && !Attributes::Exchange(*own, ex, *read))
        return false;
    if (!Attributes::Exchange(shared, ex, static_cast<CLineStyle&>(*read)))
        return false;
    Attributes::Copy(shared, static_cast<CLineStyle&>(style), static_cast<const CLineStyle&>(*read));
    if (own)
        Attributes::Copy(*own, style, *read);
    return true;
}

// The archive: a version byte, the width, the shape only when it is not
// the default (plain styles keep their first form), then the kind's rows.
template <typename Kind> void Serialize(CArchive& ar, Kind& style, const AttributeTable<Kind>* own)
{
    // The first form held the width alone; the second adds the shape.
    constexpr BYTE kWidthOnly = 1;
    constexpr BYTE kWithShape = 2;
    const AttributeTable<CLineStyle>& shared = CLineStyle::GetAttributeTable();
    const std::size_t all = shared.GetCount();
    if (ar.IsStoring()) {
        const bool plain = Attributes::AtDefaults(shared, static_cast<const CLineStyle&>(style), 1, all);
        ar << (plain ? kWidthOnly : kWithShape);
        Attributes::Serialize(shared, ar, static_cast<CLineStyle&>(style), 0, plain ? 1 : all);
        if (own)
            Attributes::Serialize(*own, ar, style);
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != kWidthOnly && version != kWithShape)
        throw CArchiveException(CArchiveException::badSchema);
    std::unique_ptr<Kind> read(style.Clone());
    Attributes::Reset(shared, static_cast<CLineStyle&>(*read));
    Attributes::Serialize(shared, ar, static_cast<CLineStyle&>(*read), 0, version == kWithShape ? all : 1);
    if (own)
        Attributes::Serialize(*own, ar, *read);
    Attributes::Copy(shared, static_cast<CLineStyle&>(style), static_cast<const CLineStyle&>(*read));
    if (own)
        Attributes::Copy(*own, style, *read);
}

} // namespace VorelGDI::LineStyleRows
