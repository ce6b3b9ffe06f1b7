/*
 * Compares, stores and exchanges an anchor through one attribute table, so that a field added to
 * the table takes part in all three. The hash is written by hand beside it.
 */
#include "platform/story/glyphs/CGlyphAnchor.h"

#include <QHash>

#include <limits>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/PaintRows.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CAtt.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphAnchor, CGlyphMutable, 0)

const AttributeTable<CGlyphAnchor>& CGlyphAnchor::GetAttributeTable()
{
    using namespace Attr;
    // Any number is an id.
    using Id = VorelGDI::PaintRows::Ranged<int, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()>;
    // Built on the first call and shared by all anchors. The order of the rows is the order in the
    // archive, name before id, so moving or adding a row changes the stored form.
    static const AttributeTable<CGlyphAnchor> table(
        RUNTIME_CLASS(CGlyphAnchor), nullptr, Field(&CGlyphAnchor::m_strName, u"Name", CheckedText{}, CString(), Stored),
        Field(&CGlyphAnchor::m_nID, u"ID", Id{}, 0, Stored));
    return table;
}

size_t CGlyphAnchor::GetHash() const
{
    // Equal anchors must hash alike, so only fields that the table compares may go in.
    return HashCombine(qHash(m_strName.ToQString()), size_t(unsigned(m_nID)));
}

bool CGlyphAnchor::IsEqual(const CGlyph& other) const
{
    // The cast relies on CGlyph::operator== having compared the run-time classes first.
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const CGlyphAnchor&>(other));
}

// Schema 0: name, id (a long); a read cut short leaves the glyph as it was.
void CGlyphAnchor::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

// Taken only when the whole node reads.
bool CGlyphAnchor::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeWhole(ex, *this, false, &CGlyphAnchor::ExchangeRows);
}

bool CGlyphAnchor::ExchangeRows(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

} // namespace Story
