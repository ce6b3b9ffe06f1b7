/*
 * Stores, compares and hashes merge fields by their field name and format string. Both strings are
 * rows of one attribute table, which the archive, the property form and equality share; the hash
 * reads them directly and must keep to the same two.
 */
#include "platform/story/glyphs/CGlyphMerge.h"

#include <QHash>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CAtt.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphMerge, CGlyphMutable, 0)

const AttributeTable<CGlyphMerge>& CGlyphMerge::GetAttributeTable()
{
    using namespace Attr;
    static const AttributeTable<CGlyphMerge> table(
        RUNTIME_CLASS(CGlyphMerge), nullptr, Field(&CGlyphMerge::m_strField, u"Field", CheckedText{}, CString(), Stored),
        Field(&CGlyphMerge::m_strFormat, u"Format", CheckedText{}, CString(), Stored));
    return table;
}

CString CGlyphMerge::GetDescription() const
{
    // A field called Name shows as «Name»; an empty name leaves the two quotes alone. GetText
    // returns this too, so a change here also alters the plain text.
    return CString(QStringLiteral("\u00AB") + m_strField.ToQString() + QStringLiteral("\u00BB"));
}

size_t CGlyphMerge::GetHash() const
{
    return HashCombine(qHash(m_strField.ToQString()), qHash(m_strFormat.ToQString()));
}

bool CGlyphMerge::IsEqual(const CGlyph& other) const
{
    // Needs other to be a CGlyphMerge already, as the cast does not check it.
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const CGlyphMerge&>(other));
}

// Schema 0: field name, format string; a read cut short leaves the field
// as it was.
void CGlyphMerge::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

// Taken only when the whole node reads.
bool CGlyphMerge::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeWhole(ex, *this, false, &CGlyphMerge::ExchangeRows);
}

// Does the row work for ExchangeProperties, which reaches it through ExchangeWhole.
bool CGlyphMerge::ExchangeRows(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

} // namespace Story
