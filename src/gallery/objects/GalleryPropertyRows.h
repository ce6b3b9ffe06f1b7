#pragma once

// Value handlers the gallery classes share for their attribute tables.

#include "model/AttributeRows.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"

namespace GalleryRows {

// A size written even at its default (the galleries' sizes are always
// stored); a missing one reads as the other sizes do.
struct AlwaysSize : Attr::Size
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CSize& value, const CSize& def) const
    {
        if (!ex.IsStoring())
            return Attr::Size::Exchange(ex, key, value, def);
        ex.GetNode()->SetValue(key, CVariant(static_cast<const SIZE&>(value)));
        return true;
    }
};

// A bool written even when false.
struct AlwaysBool : Attr::Bool
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        ::ExchangeAlways(ex, key, value, def);
        return true;
    }
};

} // namespace GalleryRows
