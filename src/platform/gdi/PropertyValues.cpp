/*
 * Stores or loads a colour list as children of the exchange's node; only a load can answer false.
 */
#include "platform/gdi/PropertyValues.h"

#include "platform/gdi/colour/ColourIntPairs.h"

namespace VorelGDI::Props {

bool Exchange(PropertyExchange& ex, const CString& key, ColourIntPairs& pairs)
{
    if (ex.IsStoring()) {
        pairs.WriteProperties(ex.GetNode(), key);
        return true;
    }
    return pairs.ReadProperties(ex.GetNode(), key);
}

} // namespace VorelGDI::Props
