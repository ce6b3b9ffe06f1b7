#include "platform/story/glyphs/CGlyph.h"

namespace Story {

IMPLEMENT_DYNAMIC(CGlyph, VCObject)

bool CGlyph::operator==(const CGlyph& other) const
{
    return this == &other || (GetRuntimeClass() == other.GetRuntimeClass() && IsEqual(other));
}

void CGlyph::Serialize(CArchive&)
{
}

bool CGlyph::GetProperties(IClassProperty*)
{
    return true;
}

bool CGlyph::SetProperties(IClassProperty*)
{
    return true;
}

} // namespace Story
