#include "model/settings/PageSize.h"

#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFF.h"
#include "platform/common/VCPaperSize.h"
#include "platform/common/VCPrinter.h"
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
    m_Unit = other.m_Unit;
    m_strName = other.m_strName;
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_bFlag = other.m_bFlag;
    return *this;
}

PageSize::PageSize(const CString& name, LONG width, LONG height)
    : m_strName(name), m_nWidth(width), m_nHeight(height)
{
}

PageSize::PageSize(int paperCode)
    : m_Unit(0.0, VCPrinter::GetUnitTypeFor(paperCode), 1.0), m_strName(VCPaperSize::GetPaperNameFor(paperCode))
{
    const CSize size = VCPrinter::GetPaperSizeFor(paperCode, VCUnit::GetAppUpi());
    m_nWidth = size.cx;
    m_nHeight = size.cy;
}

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
    return m_strName.CompareNoCase(other.m_strName) == 0 && m_nWidth == other.m_nWidth &&
           m_nHeight == other.m_nHeight && m_bFlag == other.m_bFlag &&
           m_Unit.GetUnitType() == other.m_Unit.GetUnitType() && m_Unit.GetValue() == other.m_Unit.GetValue() &&
           m_Unit.GetFactor() == other.m_Unit.GetFactor();
}

void PageSize::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    int unitType = m_Unit.GetUnitType();
    VCFF::SerializeAsDWord(ar, unitType);
    VCFF::Serialize(ar, m_bFlag);
    SIZE size{m_nWidth, m_nHeight};
    VCFF::Serialize(ar, size);
    VCFF::Serialize(ar, m_strName);
    if (!ar.IsStoring()) {
        m_Unit = VCUnit(0.0, unitType, 1.0);
        m_nWidth = size.cx;
        m_nHeight = size.cy;
    }
}

bool PageSize::ExchangeProperties(PropertyExchange& ex)
{
    int unitType = m_Unit.GetUnitType();
    // Left out when it is document units, so a missing or unknown name reads
    // as document units whatever the size held before.
    ExchangeEnumOrDefault(ex, u"UnitType", unitType, VCUnit::DocumentUnits,
                          Kernel::EnumTraits<VCUnit::Type>::c_names);
    bool ok = true;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // The size has no default: it is always written.
        node->SetValue(u"size", CVariant(SIZE{m_nWidth, m_nHeight}));
    } else {
        m_Unit = VCUnit(0.0, unitType, 1.0);
        CVariant stored;
        if (node->GetValue(u"size", stored)) {
            SIZE size{};
            if (stored.ToSize(size))
                SetSize(size.cx, size.cy);
            else
                ok = false;
        }
    }
    Exchange(ex, u"name", m_strName);
    return ok;
}
