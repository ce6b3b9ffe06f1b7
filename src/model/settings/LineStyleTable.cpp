/*
 * Treats the list of owned line styles as a single row of an attribute table, so copying,
 * comparing, archiving and named properties all go through the same description. The table pairs
 * m_styles with StylesValue, which knows how to handle the whole list as one value. The
 * whole-table operations hand that table to the Attributes functions, while the indexed and adding
 * methods change the vector directly.
 */
#include "model/settings/LineStyleTable.h"

#include <algorithm>

#include "model/ObjectListProperty.h"
#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(LineStyleTable, VCObject, VERSIONABLE_SCHEMA | 10)

using VorelGDI::CLineStyle;

namespace {

constexpr const char16_t* kStylesKey = u"Styles";

// Handler for the "Styles" row. It works on the complete list, so a read replaces the list and
// does not merge into it.
struct StylesValue
{
    using Value = LineStyleTable::Styles;

    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& styles, const Value&) const
    {
        return ExchangeObjectList(ex, key, styles);
    }
    void Serialize(CArchive& ar, Value& styles) const
    {
        if (ar.IsStoring()) {
            ar << LONG(styles.size());
            for (const auto& style : styles)
                ar.WriteObject(style.get());
            return;
        }
        LONG count = 0;
        ar >> count;
        // Checked before the cast below, where a count of -1 would become 18446744073709551615.
        if (count < 0)
            throw CArchiveException(CArchiveException::badIndex);
        // Each style takes bytes, so a count larger than what is left ends
        // at the archive's end instead of in a reservation.
        styles = ReadOwnedObjectList<CLineStyle>(ar, static_cast<unsigned long long>(count));
    }
    bool Equal(const Value& a, const Value& b) const
    {
        // The form with both end iterators makes lists of different lengths unequal. Styles are
        // compared by content and in order, so two tables can be equal without sharing a style.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return *x == *y; });
    }
    Value Clone(const Value& styles) const { return styles; }
    Value Other(const Value&, int seed) const
    {
        // A value that varies with the seed: seed 2 gives one dashed style built from 3002 with
        // the spacing {102, 50}.
        Value other;
        auto* dashed = new VorelGDI::CLineStyleDashed(3000 + seed);
        dashed->SetSegmentSpacing({100 + seed, 50});
        other.emplace_back(dashed);
        return other;
    }
};

} // namespace

const AttributeTable<LineStyleTable>& LineStyleTable::GetAttributeTable()
{
    using namespace Attr;
    // Built on the first call and then shared by every LineStyleTable, so it must hold nothing
    // that belongs to one object.
    static const AttributeTable<LineStyleTable> table(
        RUNTIME_CLASS(LineStyleTable), nullptr,
        Field(&LineStyleTable::m_styles, kStylesKey, StylesValue{}, Styles(), Stored));
    return table;
}

LineStyleTable::LineStyleTable() = default;
LineStyleTable::LineStyleTable(const LineStyleTable& other) : VCObject(other), m_styles(other.m_styles) {}

LineStyleTable& LineStyleTable::operator=(const LineStyleTable& other)
{
    CopyFrom(other);
    return *this;
}

LineStyleTable::~LineStyleTable() = default;

CLineStyle* LineStyleTable::GetAt(int i) const
{
    // Checked while the index is still signed; the cast below would turn -1 into a huge position.
    if (i < 0 || i >= GetCount())
        AfxThrowInvalidArgException();
    return m_styles[std::size_t(i)].get();
}

void LineStyleTable::RemoveAt(int i)
{
    if (i < 0 || i >= GetCount())
        AfxThrowInvalidArgException();
    m_styles.erase(m_styles.begin() + i);
}

void LineStyleTable::RemoveAll()
{
    m_styles.clear();
}

void LineStyleTable::Add(CLineStyle* style)
{
    // A null style adds no entry. The table deletes what it is given, so the same pointer must not
    // be added twice or deleted by the caller.
    if (style)
        m_styles.emplace_back(style);
}

void LineStyleTable::CopyFrom(const LineStyleTable& other)
{
    if (&other != this)
        Attributes::Copy(GetAttributeTable(), *this, other);
}

bool LineStyleTable::operator==(const LineStyleTable& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void LineStyleTable::Serialize(CArchive& ar)
{
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    // Emptied before the styles are read, so a negative count, which throws before the list is
    // assigned, leaves an empty table and not the old styles.
    if (ar.IsLoading())
        RemoveAll();
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool LineStyleTable::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}

bool LineStyleTable::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
