/*
 * Makes and hands out the shared glyph attribute sets. Values from a flat set, a delta, a scaling,
 * an archive or a property node all end in Make(const CAttsValues&), which interns them in one
 * table, so a changed set is another object and existing holders see no difference.
 */
#include "platform/story/CGlyphAtts.h"

#include <stdexcept>

#include "platform/mfc/CArchive.h"
#include "platform/story/CAttsInternTable.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CGlyphAttsFlat.h"

namespace Story {

namespace {

// The table is built on first use, so static initialisers elsewhere may ask for a set in any
// order.
CAttsInternTable<CGlyphAtts>& Table()
{
    static CAttsInternTable<CGlyphAtts> table;
    return table;
}

} // namespace

Kernel::CPtr<const CGlyphAtts> CGlyphAtts::GetDefault()
{
    // This static reference keeps the default set in use, so PurgeUnused cannot drop it.
    static const Kernel::CPtr<const CGlyphAtts> defaults = Make(CAttsValues(true));
    return defaults;
}

Kernel::CPtr<const CGlyphAtts> CGlyphAtts::Make(const CGlyphAttsFlat& flat)
{
    return Make(flat.GetValues());
}

Kernel::CPtr<const CGlyphAtts> CGlyphAtts::Make(const CAttsValues& values)
{
    // The table compares values only among glyph sets, so paragraph values must be stopped here.
    if (!values.IsGlyph())
        throw std::invalid_argument("paragraph values for a glyph set");
    // Callers must use the pointer Intern returns, since an equal set already in the table takes
    // the place of the new object.
    return Table().Intern(new CGlyphAtts(values));
}

Kernel::CPtr<const CGlyphAtts> CGlyphAtts::ApplyToCopy(const CGlyphAttsDelta& delta) const
{
    CAttsValues values = m_values;
    delta.ApplyTo(values);
    // Unchanged values return this same object and spare a table lookup; callers can detect "no
    // change" by comparing pointers.
    if (values == m_values)
        return Kernel::CPtr<const CGlyphAtts>(this);
    return Make(values);
}

Kernel::CPtr<CGlyphAttsDelta> CGlyphAtts::GetDelta() const
{
    Kernel::CPtr<CGlyphAttsDelta> delta(new CGlyphAttsDelta);
    delta->SetToDifference(m_values, CAttsValues(true));
    return delta;
}

Kernel::CPtr<const CGlyphAtts> CGlyphAtts::MakeScaled(double sx, double sy) const
{
    return Make(m_values.MakeScaled(sx, sy));
}

void CGlyphAtts::Write(CArchive& ar, const CGlyphAtts& atts)
{
    // Serialize works on a copy, because the set is const and shared.
    CAttsValues values = atts.m_values;
    values.Serialize(ar);
}

Kernel::CPtr<const CGlyphAtts> CGlyphAtts::Read(CArchive& ar)
{
    CAttsValues values(true);
    values.Serialize(ar);
    return Make(values);
}

void CGlyphAtts::WriteProperties(IClassProperty* node, const CGlyphAtts& atts)
{
    atts.m_values.WriteProperties(node);
}

Kernel::CPtr<const CGlyphAtts> CGlyphAtts::ReadProperties(IClassProperty* node)
{
    CAttsValues values(true);
    if (!values.ReadProperties(node))
        return nullptr;
    return Make(values);
}

size_t CGlyphAtts::GetInternedCount()
{
    return Table().GetSize();
}

size_t CGlyphAtts::PurgeUnused()
{
    return Table().Purge();
}

} // namespace Story
