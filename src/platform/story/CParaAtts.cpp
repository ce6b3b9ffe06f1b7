/*
 * Builds paragraph attribute sets and hands them out shared. Loading, scaling and applying a delta
 * each fill a plain CAttsValues first and end in Make, which interns the result in the one table
 * of this file. No set is changed once made.
 */
#include "platform/story/CParaAtts.h"

#include <stdexcept>

#include "platform/mfc/CArchive.h"
#include "platform/story/CAttsInternTable.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CParaAttsFlat.h"

namespace Story {

namespace {

// A function-local static is built on first use, so other static initialisers may already make
// sets.
CAttsInternTable<CParaAtts>& Table()
{
    static CAttsInternTable<CParaAtts> table;
    return table;
}

} // namespace

Kernel::CPtr<const CParaAtts> CParaAtts::GetDefault()
{
    // This static reference keeps the default set out of reach of PurgeUnused.
    static const Kernel::CPtr<const CParaAtts> defaults = Make(CAttsValues(false));
    return defaults;
}

Kernel::CPtr<const CParaAtts> CParaAtts::Make(const CParaAttsFlat& flat)
{
    return Make(flat.GetValues());
}

Kernel::CPtr<const CParaAtts> CParaAtts::Make(const CAttsValues& values)
{
    if (values.IsGlyph())
        throw std::invalid_argument("glyph values for a paragraph set");
    // Interning makes pointer comparison valid, so new sets must come through here.
    return Table().Intern(new CParaAtts(values));
}

Kernel::CPtr<const CParaAtts> CParaAtts::ApplyToCopy(const CParaAttsDelta& delta) const
{
    CAttsValues values = m_values;
    delta.ApplyTo(values);
    // A delta that changes nothing skips the table and allocates no set.
    if (values == m_values)
        return Kernel::CPtr<const CParaAtts>(this);
    return Make(values);
}

Kernel::CPtr<CParaAttsDelta> CParaAtts::GetDelta() const
{
    Kernel::CPtr<CParaAttsDelta> delta(new CParaAttsDelta);
    delta->SetToDifference(m_values, CAttsValues(false));
    return delta;
}

Kernel::CPtr<const CParaAtts> CParaAtts::MakeScaled(double sx, double sy) const
{
    return Make(m_values.MakeScaled(sx, sy));
}

void CParaAtts::Write(CArchive& ar, const CParaAtts& atts)
{
    // Serialize works in both directions and may write to its object, so it gets a copy; the
    // archive must be a storing one.
    CAttsValues values = atts.m_values;
    values.Serialize(ar);
}

Kernel::CPtr<const CParaAtts> CParaAtts::Read(CArchive& ar)
{
    CAttsValues values(false);
    values.Serialize(ar);
    return Make(values);
}

void CParaAtts::WriteProperties(IClassProperty* node, const CParaAtts& atts)
{
    atts.m_values.WriteProperties(node);
}

Kernel::CPtr<const CParaAtts> CParaAtts::ReadProperties(IClassProperty* node)
{
    CAttsValues values(false);
    if (!values.ReadProperties(node))
        return nullptr;
    return Make(values);
}

size_t CParaAtts::GetInternedCount()
{
    return Table().GetSize();
}

size_t CParaAtts::PurgeUnused()
{
    return Table().Purge();
}

} // namespace Story
