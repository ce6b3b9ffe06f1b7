/*
 * Builds the shared, immutable attribute sets. A flat set, an applied delta, a scaling, an archive
 * or a property node all end in Make(const CAttsValues&), which offers a new object to the intern
 * table of its side and returns the one the table settles on. Comparing sets by pointer depends on
 * that path, so a set handed out without it could have an equal twin.
 */
#include "platform/story/atts/CAttsOf.h"

#include <stdexcept>

#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CAttsInternTable.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"

namespace Story {

namespace {

// Each instantiation has its own static, hence one table per side, built thread-safely on first
// use.
template <typename Atts> CAttsInternTable<Atts>& Table()
{
    static CAttsInternTable<Atts> table;
    return table;
}

} // namespace

template <typename Family>
Kernel::CPtr<const typename Family::Atts> CAttsOf<Family>::GetDefault()
{
    // This static keeps a reference besides the table's, so the count stays above 1 and a purge
    // can't drop the defaults.
    static const Kernel::CPtr<const Atts> defaults = Make(CAttsValues(Family::c_bGlyph));
    return defaults;
}

template <typename Family>
Kernel::CPtr<const typename Family::Atts> CAttsOf<Family>::Make(const CAttsFlatOf<Family>& flat)
{
    return Make(flat.GetValues());
}

template <typename Family>
Kernel::CPtr<const typename Family::Atts> CAttsOf<Family>::Make(const CAttsValues& values)
{
    // The family is fixed at compile time, but the side of the values is known only at run time.
    if (values.IsGlyph() != Family::c_bGlyph)
        throw std::invalid_argument(Family::c_bGlyph ? "paragraph values for a glyph set"
                                                     : "glyph values for a paragraph set");
    // If the table already has an equal set, this candidate is released and the existing set
    // returned.
    return Table<Atts>().Intern(new Atts(values));
}

template <typename Family>
Kernel::CPtr<const typename Family::Atts> CAttsOf<Family>::ApplyToCopy(const Delta& delta) const
{
    CAttsValues values = m_values;
    delta.ApplyTo(values);
    // Nothing changed, so this set is already the shared one and no candidate needs to be built
    // and looked up.
    if (values == m_values)
        return Kernel::CPtr<const Atts>(static_cast<const Atts*>(this));
    return Make(values);
}

template <typename Family>
Kernel::CPtr<typename Family::Delta> CAttsOf<Family>::GetDelta() const
{
    Kernel::CPtr<Delta> delta(new Delta);
    delta->SetToDifference(m_values, CAttsValues(Family::c_bGlyph));
    return delta;
}

template <typename Family>
Kernel::CPtr<const typename Family::Atts> CAttsOf<Family>::MakeScaled(double sx, double sy) const
{
    return Make(m_values.MakeScaled(sx, sy));
}

template <typename Family>
void CAttsOf<Family>::Write(CArchive& ar, const Atts& atts)
{
    // Serialize both loads and stores and so isn't const; the shared set is written from a copy.
    CAttsValues values = atts.m_values;
    values.Serialize(ar);
}

template <typename Family>
Kernel::CPtr<const typename Family::Atts> CAttsOf<Family>::Read(CArchive& ar)
{
    CAttsValues values(Family::c_bGlyph);
    values.Serialize(ar);
    return Make(values);
}

template <typename Family>
void CAttsOf<Family>::WriteProperties(IClassProperty* node, const Atts& atts)
{
    atts.m_values.WriteProperties(node);
}

template <typename Family>
Kernel::CPtr<const typename Family::Atts> CAttsOf<Family>::ReadProperties(IClassProperty* node)
{
    CAttsValues values(Family::c_bGlyph);
    if (!values.ReadProperties(node))
        return nullptr;
    return Make(values);
}

template <typename Family>
size_t CAttsOf<Family>::GetInternedCount()
{
    return Table<Atts>().GetSize();
}

template <typename Family>
size_t CAttsOf<Family>::PurgeUnused()
{
    return Table<Atts>().Purge();
}

template class CAttsOf<GlyphAttsFamily>;
template class CAttsOf<ParaAttsFamily>;

} // namespace Story
