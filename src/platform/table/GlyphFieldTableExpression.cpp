/*
 * Implements a text field holding a table formula, its number format and the text it last showed.
 * Nothing here evaluates the formula: ExpandResult puts out the kept text as it is. The archive
 * and property forms both run from one attribute table, whose Formula and NumberFormat kinds check
 * what is read before it reaches the field. A bad value makes a property read return false and an
 * archive read throw.
 */
#include "platform/table/GlyphFieldTableExpression.h"

#include <QHash>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/table/CExpression.h"

namespace Table {

IMPLEMENT_SERIAL(GlyphFieldTableExpression, Story::CGlyphField, 0)

namespace {

// A format from its stored parts; false when they cannot be one.
bool MakeFormat(const CString& pattern, int places, int secondPlaces, CTableFormat& format)
{
    // Each count may run from -1, for automatic, to 15. The test comes before any change, so
    // `format` is untouched on refusal.
    if (places < CTableFormat::kAutoPlaces || places > CTableFormat::kMaxPlaces ||
        secondPlaces < CTableFormat::kAutoPlaces || secondPlaces > CTableFormat::kMaxPlaces)
        return false;
    format = CTableFormat(pattern);
    // Must follow the pattern, whose own places it overrides: "0.00" with a stored count of 3 ends
    // with 3.
    format.SetPlaces(places, secondPlaces);
    return true;
}

// A formula, "=" first: a read of text that is no formula is refused.
struct Formula : Attr::CheckedText
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        CString text = value;
        if (!Kernel::Props::Exchange(ex, CString(key), text))
            return false;
        // Only a read is checked; storing writes the text as it stands.
        if (ex.IsLoading()) {
            if (!CExpression::IsExpression(text))
                return false;
            value = text;
        }
        return true;
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        // Read into a copy, so the throw below leaves the old formula in place.
        CString text = value;
        CheckedText::Serialize(ar, text);
        if (ar.IsLoading()) {
            if (!CExpression::IsExpression(text))
                throw CArchiveException(CArchiveException::badIndex);
            value = text;
        }
    }
    CString Other(const CString&, int seed) const { return CString(u"=A1+") + CString(QString::number(seed + 1)); }
};

// A number format: its pattern under the key, then its two place counts
// ("DecimalPlaces", "SecondPlaces" in the property form); a read of counts
// no format shows is refused.
struct NumberFormat : Attr::PlainValue<CTableFormat>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CTableFormat& value, const CTableFormat&) const
    {
        CString pattern = value.GetPattern();
        int places = value.GetDecimalPlaces();
        int secondPlaces = value.GetSecondPlaces();
        // The counts have fixed keys that do not depend on `key`, so two formats at the same
        // property level would collide.
        if (!Kernel::Props::Exchange(ex, CString(key), pattern) ||
            !Kernel::Props::Exchange(ex, CString(u"DecimalPlaces"), places, 0) ||
            !Kernel::Props::Exchange(ex, CString(u"SecondPlaces"), secondPlaces, 0))
            return false;
        // Storing stops at the first test; MakeFormat runs only on a load and writes the value
        // only if both counts are in range.
        return ex.IsStoring() || MakeFormat(pattern, places, secondPlaces, value);
    }
    void Serialize(CArchive& ar, CTableFormat& value) const
    {
        if (ar.IsStoring()) {
            // The order and the LONG type have to match the read below, as the archive carries no
            // names.
            ar << value.GetPattern() << LONG(value.GetDecimalPlaces()) << LONG(value.GetSecondPlaces());
            return;
        }
        CString pattern;
        LONG places = 0, secondPlaces = 0;
        ar >> pattern >> places >> secondPlaces;
        if (!MakeFormat(pattern, int(places), int(secondPlaces), value))
            throw CArchiveException(CArchiveException::badIndex);
    }
    CTableFormat Other(const CTableFormat&, int seed) const
    {
        CTableFormat other(CString(u"0.0"));
        // Seeds from 0 up give 1 to 5 places, which stay below the second count of 6.
        other.SetPlaces(1 + seed % 5, 6);
        return other;
    }
};

} // namespace

const AttributeTable<GlyphFieldTableExpression>& GlyphFieldTableExpression::GetAttributeTable()
{
    using namespace Attr;
    using Self = GlyphFieldTableExpression;
    // The shown text is stored along with the formula, so a field just loaded can expand without
    // the formula being worked out.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(GlyphFieldTableExpression), nullptr,
        Field(&Self::m_strText, u"Formula", Formula{}, CString(), Stored),
        Field(&Self::m_format, u"NumberFormat", NumberFormat{}, CTableFormat(), Stored),
        Field(&Self::m_strShown, u"Shown", CheckedText{}, CString(), Stored));
    return table;
}

size_t GlyphFieldTableExpression::GetHash() const
{
    // Uses the formula alone: equal fields have equal formulas and so equal hashes. Fields that
    // differ only in format or shown text share a hash, and IsEqual tells them apart.
    return qHash(m_strText.ToQString());
}

Kernel::CPtr<Story::CGlyph> GlyphFieldTableExpression::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldTableExpression(*this));
}

void GlyphFieldTableExpression::ExpandResult(Story::CFieldExpander& expander)
{
    ExpandTempString(expander, m_strShown);
}

bool GlyphFieldTableExpression::IsEqual(const Story::CGlyph& other) const
{
    // The cast is unchecked, so `other` must already be known to be of this class.
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const GlyphFieldTableExpression&>(other));
}

// A refused read of either form leaves the field as it was.
void GlyphFieldTableExpression::Serialize(CArchive& ar)
{
    // Schema, base class and own fields follow in this order both ways; changing it would make
    // existing archives unreadable.
    const int schema = VCFF::SerializeSchema(ar, 0, 0);
    CGlyphField::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

bool GlyphFieldTableExpression::ExchangeProperties(PropertyExchange& ex)
{
    // The base class's exchange is passed in as a callback, so ExchangeLevel handles both levels
    // in one call.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CGlyphField::ExchangeProperties(ex); });
}

} // namespace Table
