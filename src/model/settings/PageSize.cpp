/*
 * Describes a page size by its unit type, flag, dimensions and name in one attribute table, which
 * assignment, archiving and the named properties share. Unit and size pass through accessors, so a
 * loaded value is set by the same code as one set by a caller. IsEqual does not use the table but
 * compares the members itself, with a looser rule for the name.
 */
#include "model/settings/PageSize.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/printing/VCPaperSize.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(PageSize, VCObject, VERSIONABLE_SCHEMA | 0)

PageSize::PageSize(const PageSize& other) : VCObject()
{
    *this = other;
}

PageSize& PageSize::operator=(const PageSize& other)
{
    // The flag is copied as well, as its row is marked Copied, although it has no part in the
    // named properties.
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

namespace {
// The size: always in the property form, where a value that is no size
// refuses the read; a SIZE in the archive.
struct SizeRow : Attr::PlainValue<CSize>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CSize& value, const CSize&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            node->SetValue(key, CVariant(SIZE{value.cx, value.cy}));
            return true;
        }
        CVariant stored;
        // A missing key is no error: the size keeps its present value and the read goes on.
        if (!node->GetValue(key, stored))
            return true;
        SIZE size{};
        // The value is assigned only after the conversion succeeds, so a refused read leaves the
        // old size in place.
        if (!stored.ToSize(size))
            return false;
        value = CSize(size.cx, size.cy);
        return true;
    }
    void Serialize(CArchive& ar, CSize& value) const
    {
        // One path serves both directions. When storing, the local copy is written and the same
        // numbers are assigned back; when loading, the archive replaces them first.
        SIZE size{value.cx, value.cy};
        VCFF::Serialize(ar, size);
        value = CSize(size.cx, size.cy);
    }
    // Differs from the default for any seed, since the height always grows by 5: from (0, 0), seed
    // 2 gives (5, 5).
    CSize Other(const CSize& def, int seed) const { return CSize(def.cx + 3 + seed, def.cy + 5); }
};
} // namespace

const AttributeTable<PageSize>& PageSize::GetAttributeTable()
{
    using namespace Attr;
    using Self = PageSize;
    // A missing or unknown unit name reads as document units, whatever the
    // size held before.
    Enum unit;
    unit.names = Kernel::EnumTraits<VCUnit::Type>::c_names;
    unit.missingIsDefault = true;
    unit.form = Enum::AsDWord;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(PageSize), nullptr,
        Accessor(&Self::GetUnitType, &Self::SetUnitType, u"UnitType", unit, int(VCUnit::DocumentUnits), Stored),
        // Only archives set it.
        Field(&Self::m_bFlag, u"Flag", Bool{}, false, Archive | Copied),
        Accessor(&Self::GetSize, &Self::SetStoredSize, u"size", SizeRow{}, CSize(0, 0), Stored),
        Field(&Self::m_strName, u"name", String{}, CString(), Stored));
    return table;
}

void PageSize::SetUnitType(int type)
{
    // Only the type is taken over; the unit is rebuilt with value 0 and factor 1, whatever it held
    // before.
    m_Unit = VCUnit(0.0, type, 1.0);
}

void PageSize::SetStoredSize(CSize size)
{
    // Lets the table's size row, which works with one CSize, use the setter that takes two
    // numbers.
    SetSize(size.cx, size.cy);
}

PageSize::PageSize(const CString& name, LONG width, LONG height)
    : m_strName(name), m_nWidth(width), m_nHeight(height)
{
}

PageSize::PageSize(int paperCode)
    : m_Unit(0.0, VCPrinter::GetUnitTypeFor(paperCode), 1.0), m_strName(VCPaperSize::GetPaperNameFor(paperCode))
{
    // The dimensions are requested with VCUnit::GetAppUpi(), not with the unit type chosen above,
    // so that type does not scale them.
    const CSize size = VCPrinter::GetPaperSizeFor(paperCode, VCUnit::GetAppUpi());
    m_nWidth = size.cx;
    m_nHeight = size.cy;
}

// The custom entry takes its name from the paper names; other entries load theirs from the string
// resources by nameId.
PageSize::PageSize(const PageSizeResource& entry)
    : m_strName(entry.nameId == kCustomNameId ? VCPaperSize::GetPaperNameFor(VCPaperSize::kCustomPaper)
                                              : LoadResString(entry.nameId)),
      m_nWidth(entry.width), m_nHeight(entry.height)
{
}

void PageSize::SetSize(LONG width, LONG height)
{
    m_nWidth = width;
    m_nHeight = height;
}

bool PageSize::HasSameOrientation(const PageSize& other) const
{
    const bool portrait = m_nWidth < m_nHeight;
    const bool otherLandscape = other.m_nHeight < other.m_nWidth;
    return portrait ? !otherLandscape : otherLandscape;
}

bool PageSize::IsEqual(const PageSize& other) const
{
    if (this == &other)
        return true;
    // Names match without regard to case, so "Letter" equals "LETTER". The rest must match
    // exactly, including the unit's value and factor, with no tolerance for rounding.
    return m_strName.CompareNoCase(other.m_strName) == 0 && m_nWidth == other.m_nWidth &&
           m_nHeight == other.m_nHeight && m_bFlag == other.m_bFlag &&
           m_Unit.GetUnitType() == other.m_Unit.GetUnitType() && m_Unit.GetValue() == other.m_Unit.GetValue() &&
           m_Unit.GetFactor() == other.m_Unit.GetFactor();
}

void PageSize::Serialize(CArchive& ar)
{
    // The schema has to be handled before the rows, because the table is given its number to work
    // with.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool PageSize::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
