/*
 * Maps a table's name, unit, lines and auto-format to two stored forms, an archive and a property
 * tree, through one shared attribute table. Each row pairs a member with a small handler that
 * converts, checks or compares its value. Serialize and ExchangeProperties pass that table to
 * generic code which works through the rows. Unit and Lines refuse a bad value by returning false
 * in the property form and by throwing in the archive form.
 */
#include "platform/table/TableAttributes.h"

#include <cmath>
#include <vector>

#include <QStringList>

#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/table/CTable.h"
#include "platform/table/CTableFormatter.h"

namespace Table {

IMPLEMENT_SERIAL(TableAttributes, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Document units per inch: a read that gives none is refused.
struct Unit : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        // The value may already be overwritten when the test fails, so a load must run on a
        // separate object. Storing skips the test; loading refuses 0 and negative units.
        return Kernel::Props::Exchange(ex, CString(key), value, def) && (ex.IsStoring() || value > 0);
    }
    void Serialize(CArchive& ar, int& value) const
    {
        if (ar.IsStoring()) {
            ar << LONG(value);
            return;
        }
        // Read into a local so that a refused unit never reaches the caller's value.
        LONG unit = 0;
        ar >> unit;
        if (unit <= 0)
            throw CArchiveException(CArchiveException::badIndex);
        value = unit;
    }
    int Other(const int& def, int seed) const { return 1440 + seed; }
};

// The lines of the columns or rows: counted positions in the archive,
// numbers separated by commas in the property form. Either read refuses
// more lines than a table may hold, positions past the limit and lines
// that run backwards.
struct Lines : Attr::PlainValue<CColPos>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CColPos& value, const CColPos&) const
    {
        // Storing starts from the joined text; loading starts empty and parses what the key gave.
        CString text = ex.IsStoring() ? Text(value) : CString();
        if (!Kernel::Props::Exchange(ex, CString(key), text))
            return false;
        return ex.IsStoring() || Parse(text, value);
    }
    void Serialize(CArchive& ar, CColPos& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(ULONGLONG(value.GetCount()));
            for (int v : value.GetLines())
                ar << LONG(v);
            return;
        }
        const ULONGLONG count = ar.ReadCount(sizeof(LONG));
        // The count is checked before the reserve below, so a damaged one cannot ask for a huge
        // allocation. The limit has one added because lines enclose the columns or rows: three
        // lines such as 0, 2000 and 5000 bound two of them.
        if (count < 1 || count > ULONGLONG(CTable::kMaxLines) + 1)
            throw CArchiveException(CArchiveException::badIndex);
        std::vector<int> lines;
        lines.reserve(size_t(count));
        for (ULONGLONG i = 0; i < count; ++i) {
            LONG v = 0;
            ar >> v;
            // Sizes between lines must fit an int.
            if (v < -CTable::kMaxPosition || v > CTable::kMaxPosition)
                throw CArchiveException(CArchiveException::badIndex);
            lines.push_back(v);
        }
        // SetLines can refuse the list, so it fills a local and the caller's value changes only on
        // success.
        CColPos read;
        if (!read.SetLines(std::move(lines)))
            throw CArchiveException(CArchiveException::badIndex);
        value = read;
    }
    CColPos Other(const CColPos&, int seed) const
    {
        CColPos lines;
        // Seed 1 gives 0, 2001, 5000. The middle line must stay between its neighbours or SetLines
        // would refuse the list.
        lines.SetLines({0, 2000 + seed, 5000});
        return lines;
    }

    static CString Text(const CColPos& pos)
    {
        // Parse splits at commas, so WriteNumber must not put one inside a number.
        QStringList parts;
        for (int v : pos.GetLines())
            parts << CTableFormatter::WriteNumber(v).ToQString();
        return CString(parts.join(u','));
    }
    static bool Parse(const CString& text, CColPos& pos)
    {
        const QStringList parts = text.ToQString().split(u',');
        if (parts.size() > CTable::kMaxLines + 1)
            return false;
        std::vector<int> lines;
        for (const QString& part : parts) {
            double v = 0;
            // Fractions such as 2000.5 are refused, not rounded. NaN fails the trunc comparison
            // and infinity fails the range test, so the cast to int below only sees values that
            // fit.
            if (!CTableFormatter::ParseNumber(CString(part), v) || v != std::trunc(v) ||
                std::fabs(v) > CTable::kMaxPosition)
                return false;
            lines.push_back(int(v));
        }
        return pos.SetLines(std::move(lines));
    }
};

// The auto-format in a child of the key, when there is one. Formats are
// known by their GUID.
struct Format : Attr::PlainValue<Kernel::ClonePtr<TableFormat>>
{
    using Held = Kernel::ClonePtr<TableFormat>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Held& value, const Held&) const
    {
        // No format is stored as no child at all, and a load that finds no child clears the value
        // and still succeeds. An absent format therefore survives a round trip.
        if (ex.IsStoring()) {
            if (!value)
                return true;
            PropertyExchange child = ex.Child(ex.GetNode()->AddChild(CString(key)));
            return value->ExchangeProperties(child);
        }
        IClassProperty* stored = ex.GetNode()->FindChild(CString(key));
        if (!stored) {
            value = nullptr;
            return true;
        }
        // The constructor gives this object a new GUID, but ExchangeProperties empties it before
        // loading, so a child without a GUID is refused instead of passing with the new one.
        Held read(new TableFormat(CString()));
        PropertyExchange child = ex.Child(stored);
        if (!read->ExchangeProperties(child))
            return false;
        value = std::move(read);
        return true;
    }
    bool Equal(const Held& a, const Held& b) const
    {
        // Two null formats are equal, and a null never equals a set one. Two set formats compare
        // by GUID alone, so edited styles under the same GUID do not count as a difference.
        return a && b ? a->MatchesGuid(b->GetGuid()) : !a && !b;
    }
    Held Other(const Held&, int seed) const
    {
        // Each call creates a new GUID, so even two results for the same seed compare unequal.
        return Held(new TableFormat(Attr::OtherText(CString(u"Format"), seed)));
    }
};

} // namespace

// Built once, on the first call, and used by both stored forms. Reordering the stored rows changes
// the archive layout and makes existing archives unreadable. The default of 72000 repeats the
// initializer of m_nUnit in the header, so the two have to change together.
const AttributeTable<TableAttributes>& TableAttributes::GetAttributeTable()
{
    using namespace Attr;
    using Self = TableAttributes;
    // The order of both forms.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(TableAttributes), nullptr,
        Field(&Self::m_strName, u"Name", CheckedText{}, CString(), Stored),
        Field(&Self::m_nUnit, u"Unit", Unit{}, 72000, Stored),
        Field(&Self::m_posX, u"ColumnLines", Lines{}, CColPos(), Stored),
        Field(&Self::m_posY, u"RowLines", Lines{}, CColPos(), Stored),
        Field(&Self::m_format, u"TableFormat", Format{}, nullptr, Property | Copied));
    return table;
}

void TableAttributes::Serialize(CArchive& ar)
{
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

bool TableAttributes::ExchangeProperties(PropertyExchange& ex)
{
    const auto& table = GetAttributeTable();
    // Storing can work on this object directly. Loading goes through ReadWhole, whose callback
    // fills a separate object, because handlers may overwrite a value before they refuse it.
    if (ex.IsStoring())
        return Attributes::Exchange(table, ex, *this);
    return Attributes::ReadWhole(
        *this, true, [&](TableAttributes& read) { return Attributes::Exchange(table, ex, read); });
}

} // namespace Table
