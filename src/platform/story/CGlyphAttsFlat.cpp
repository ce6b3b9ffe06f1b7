#include "platform/story/CGlyphAttsFlat.h"

#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphAttsFlat, VCObject, 0)

CGlyphAttsFlat::CGlyphAttsFlat(const CGlyphAtts& atts) : m_values(atts.GetValues())
{
}

bool CGlyphAttsFlat::Contains(const CGlyphAttsDelta& delta) const
{
    return delta.IsContainedIn(m_values);
}

void CGlyphAttsFlat::Apply(const CGlyphAttsDelta& delta)
{
    delta.ApplyTo(m_values);
}

void CGlyphAttsFlat::Serialize(CArchive& ar)
{
    CAttsValues values = m_values;
    values.Serialize(ar);
    m_values = values;
}

bool CGlyphAttsFlat::GetProperties(IClassProperty* node)
{
    m_values.WriteProperties(node);
    return true;
}

bool CGlyphAttsFlat::SetProperties(IClassProperty* node)
{
    return m_values.ReadProperties(node);
}

} // namespace Story
