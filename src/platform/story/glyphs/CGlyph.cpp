#include "platform/story/glyphs/CGlyph.h"

#include "platform/kernel/PropertyExchange.h"

namespace Story {

IMPLEMENT_DYNAMIC(CGlyph, VCObject)

bool CGlyph::operator==(const CGlyph& other) const
{
    return this == &other || (GetRuntimeClass() == other.GetRuntimeClass() && IsEqual(other));
}

void CGlyph::Serialize(CArchive&)
{
}

bool CGlyph::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeProperties(ex);
}

bool CGlyph::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ExchangeProperties(ex);
}

bool CGlyph::ExchangeProperties(PropertyExchange&)
{
    return true;
}

} // namespace Story
