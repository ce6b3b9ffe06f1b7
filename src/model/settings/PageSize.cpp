#include "model/settings/PageSize.h"

#include <cmath>
#include <iterator>

#include "model/PropertyFunctions.h"
#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(PageSize, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kPageSizeSchema = 0;

// The printer papers a page size can be made for, by their paper numbers.
struct Paper
{
    int number;
    const char16_t* name;
    LONG width;
    LONG height;
};

constexpr Paper kPapers[] = {
    {1, u"Letter", 612000, 792000},
    {5, u"Legal", 612000, 1008000},
    {9, u"A4", 595276, 841890},
};

const Paper& FindPaper(int number)
{
    for (const Paper& paper : kPapers)
        if (paper.number == number)
            return paper;
    return kPapers[0];
}

} // namespace

PageSize::PageSize() : PageSize(1)
{
}

PageSize::PageSize(int paperNumber)
{
    const Paper& paper = FindPaper(paperNumber);
    m_strName = CString(paper.name);
    m_nWidth = paper.width;
    m_nHeight = paper.height;
}

PageSize::PageSize(const CString& name, LONG width, LONG height)
    : m_strName(name), m_nWidth(width), m_nHeight(height)
{
}

PageSize::PageSize(const PageSize& other) : VCObject()
{
    *this = other;
}

PageSize& PageSize::operator=(const PageSize& other)
{
    if (this == &other)
        return *this;
    m_nUnit = other.m_nUnit;
    m_dUnitScale = other.m_dUnitScale;
    m_strName = other.m_strName;
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_dwFlags = other.m_dwFlags;
    return *this;
}

bool PageSize::operator==(const PageSize& other) const
{
    return m_strName.CompareNoCase(other.m_strName) == 0 && m_nWidth == other.m_nWidth &&
           m_nHeight == other.m_nHeight && m_nUnit == other.m_nUnit && m_dUnitScale == other.m_dUnitScale;
}

void PageSize::SetSize(LONG width, LONG height)
{
    m_nWidth = width;
    m_nHeight = height;
}

void PageSize::SetUnit(int unit, double scale)
{
    m_nUnit = unit;
    m_dUnitScale = scale;
}

void PageSize::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kPageSizeSchema);
    LONG unit = m_nUnit;
    double scale = m_dUnitScale;
    VCFF::Serialize(ar, unit);
    VCFF::Serialize(ar, scale);
    // A scale that is no number would poison every conversion made with it.
    if (ar.IsLoading() && !std::isfinite(scale))
        throw CArchiveException(CArchiveException::genericException);
    VCFF::Serialize(ar, m_dwFlags);
    SIZE size{m_nWidth, m_nHeight};
    VCFF::Serialize(ar, size);
    VCFF::Serialize(ar, m_strName);
    if (ar.IsLoading()) {
        m_nUnit = unit;
        m_dUnitScale = scale;
        m_nWidth = size.cx;
        m_nHeight = size.cy;
    }
}

bool PageSize::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeProperties(ex);
}

bool PageSize::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ExchangeProperties(ex);
}

bool PageSize::ExchangeProperties(PropertyExchange& ex)
{
    Exchange(ex, u"Unit", m_nUnit, DefaultUnit);
    Exchange(ex, u"UnitScale", m_dUnitScale, 1.0);
    Exchange(ex, u"Flags", m_dwFlags, DWORD(0));
    ExchangeLong(ex, u"Width", m_nWidth, 0);
    ExchangeLong(ex, u"Height", m_nHeight, 0);
    Exchange(ex, u"Name", m_strName);
    return true;
}
