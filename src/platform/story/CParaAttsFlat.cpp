/*
 * Moves paragraph values between a writable set, deltas, archives and property nodes, leaving the
 * work to CAttsValues.
 */
#include "platform/story/CParaAttsFlat.h"

#include "platform/story/CParaAtts.h"
#include "platform/story/CParaAttsDelta.h"

namespace Story {

IMPLEMENT_SERIAL(CParaAttsFlat, VCObject, 0)

CParaAttsFlat::CParaAttsFlat(const CParaAtts& atts) : m_values(atts.GetValues())
{
}

bool CParaAttsFlat::Contains(const CParaAttsDelta& delta) const
{
    return delta.IsContainedIn(m_values);
}

void CParaAttsFlat::Apply(const CParaAttsDelta& delta)
{
    delta.ApplyTo(m_values);
}

void CParaAttsFlat::Serialize(CArchive& ar)
{
    // Loads into a copy, so an archive exception part way leaves the current values untouched.
    CAttsValues values = m_values;
    values.Serialize(ar);
    m_values = values;
}

// Gets the properties out of this object, into the node.
bool CParaAttsFlat::GetProperties(IClassProperty* node)
{
    m_values.WriteProperties(node);
    return true;
}

bool CParaAttsFlat::SetProperties(IClassProperty* node)
{
    return m_values.ReadProperties(node);
}

} // namespace Story
