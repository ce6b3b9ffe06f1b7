#pragma once

// The value handler of a theme-graphic part held by value and stored as its
// own forms: in a child of the key in the property form (a missing child
// leaves it as it was), by its own Serialize in the archive.

#include "model/PropertyFunctions.h"
#include "model/themegraphics/ThemeGraphicNesting.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

namespace ThemeGraphicRows {

// Counted parts nest (conditions in conditions): past the readers' limit
// the property form leaves them at their default.
template <typename T, T (*MakeOther)(int), bool Counted = false> struct EmbeddedPart
{
    using Value = T;
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T&) const
    {
        if (ex.IsStoring()) {
            ExchangeEmbedded(ex, key, &value);
            return true;
        }
        if (!ex.GetNode()->FindChild(key))
            return true;
        const ThemeGraphicNesting::Level level;
        if (Counted && !level.Allowed())
            return true;
        T read;
        ExchangeEmbedded(ex, key, &read);
        value = read;
        return true;
    }
    void Serialize(CArchive& ar, T& value) const { value.Serialize(ar); }
    bool Equal(const T& a, const T& b) const { return a == b; }
    T Clone(const T& value) const { return value; }
    T Other(const T&, int seed) const { return MakeOther(seed); }
};

} // namespace ThemeGraphicRows
