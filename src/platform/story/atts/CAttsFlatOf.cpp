/*
 * Passes the work of a writable attribute set on to the CAttsValues it holds: deltas test and
 * change those values, and the archive and property forms are theirs.
 */
#include "platform/story/atts/CAttsFlatOf.h"

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"

namespace Story {

template <typename Family>
CAttsFlatOf<Family>::CAttsFlatOf(const Atts& atts) : m_values(atts.GetValues())
{
}

template <typename Family>
bool CAttsFlatOf<Family>::Contains(const Delta& delta) const
{
    return delta.IsContainedIn(m_values);
}

template <typename Family>
void CAttsFlatOf<Family>::Apply(const Delta& delta)
{
    delta.ApplyTo(m_values);
}

template <typename Family>
void CAttsFlatOf<Family>::Serialize(CArchive& ar)
{
    // Works on a copy that is assigned back last, so an exception while loading leaves the held
    // values as they were; when storing, the same values come back.
    CAttsValues values = m_values;
    values.Serialize(ar);
    m_values = values;
}

template <typename Family>
bool CAttsFlatOf<Family>::GetProperties(IClassProperty* node)
{
    m_values.WriteProperties(node);
    return true;
}

template <typename Family>
bool CAttsFlatOf<Family>::SetProperties(IClassProperty* node)
{
    return m_values.ReadProperties(node);
}

template class CAttsFlatOf<GlyphAttsFamily>;
template class CAttsFlatOf<ParaAttsFamily>;

} // namespace Story
