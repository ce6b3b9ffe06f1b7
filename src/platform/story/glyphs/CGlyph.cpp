/*
 * Supplies the defaults shared by glyph kinds: equality, and storage that reads and writes
 * nothing.
 */
#include "platform/story/glyphs/CGlyph.h"

#include "platform/kernel/PropertyExchange.h"

namespace Story {

IMPLEMENT_DYNAMIC(CGlyph, VCObject)

bool CGlyph::operator==(const CGlyph& other) const
{
    // The class test must precede IsEqual, whose overrides cast other without checking.
    return this == &other || (GetRuntimeClass() == other.GetRuntimeClass() && IsEqual(other));
}

void CGlyph::Serialize(CArchive&)
{
}

bool CGlyph::ExchangeProperties(PropertyExchange&)
{
    return true;
}

} // namespace Story
