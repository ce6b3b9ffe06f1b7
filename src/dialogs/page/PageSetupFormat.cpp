/*
 * Copies a registry publication type into plain values that can be edited, and compares two such
 * sets of values. The constructor settles missing margins, gaps and page names up front, so the
 * comparisons can work on the stored numbers directly.
 */
#include "dialogs/page/PageSetupFormat.h"

#include <algorithm>

#include "model/settings/DocFormat.h"

PageSetupFormat::PageSetupFormat(const DocFormat& format)
    : m_strName(format.GetName()), m_PageSize(format.GetPageSize()), m_nModelType(format.GetKind()),
      m_nFoldType(format.GetSubKind()), m_nKind(format.GetCategory()), m_bSmall(format.GetFlagB()),
      m_bUsePrinterMargins(format.GetFlagA()), m_nTileOverlap(format.GetLargeLength())
{
    // Lengths the registry leaves out are read as -1: none.
    const auto length = [](int value) { return std::max(value, 0); };
    m_nMargins[0] = length(format.GetFirst(0));
    m_nMargins[1] = length(format.GetFirst(1));
    // Zero is a real margin here and only a negative length falls back. With a left margin of 300,
    // an extra length of -1 gives a right margin of 300, while 0 gives 0. The fallback reads the
    // clamped left margin, so that must be set first.
    m_nMargins[2] = format.GetExtra(1) >= 0 ? format.GetExtra(1) : m_nMargins[0];
    m_nMargins[3] = format.GetExtra(2) >= 0 ? format.GetExtra(2) : m_nMargins[1];
    m_nGaps[0] = length(format.GetSecond(0));
    m_nGaps[1] = length(format.GetSecond(1));
    if (m_PageSize.GetName().IsEmpty())
        m_PageSize.SetName(m_strName);
}

bool PageSetupFormat::SameSmallLayout(const PageSetupFormat& other) const
{
    if (m_PageSize.GetWidth() != other.m_PageSize.GetWidth() ||
        m_PageSize.GetHeight() != other.m_PageSize.GetHeight() || m_bUsePrinterMargins != other.m_bUsePrinterMargins ||
        !std::equal(std::begin(m_nGaps), std::end(m_nGaps), std::begin(other.m_nGaps)))
        return false;
    // The flags are equal by this point, so margins are compared only when neither format takes
    // the printer's.
    return m_bUsePrinterMargins || std::equal(std::begin(m_nMargins), std::end(m_nMargins), std::begin(other.m_nMargins));
}

bool PageSetupFormat::SameLargeLayout(const PageSetupFormat& other) const
{
    return m_PageSize.GetWidth() == other.m_PageSize.GetWidth() &&
           m_PageSize.GetHeight() == other.m_PageSize.GetHeight() && m_nTileOverlap == other.m_nTileOverlap;
}
