/*
 * Works out the paper size for PDF output from the page size and the print settings, which are
 * read anew on each call.
 */
#include "pdf/PdfPrinter.h"

#include <algorithm>

#include "document/print/DNDocPrintInfo.h"

namespace {
constexpr int kPageUnitsPerInch = 72000;

// Widens before multiplying, since 612000 units at 7200 per inch overflow an int. At 96 per inch
// they give 816; fractions are cut off.
int Scale(int units, int unitsPerInch)
{
    return int((long long)units * unitsPerInch / kPageUnitsPerInch);
}
} // namespace

PdfPrinter::PdfPrinter(const CSize& pageSize, const DNDocPrintInfo& printInfo)
    : m_PageSize(pageSize), m_PrintInfo(printInfo)
{
}

CRect PdfPrinter::GetUnprintableMargins(int) const
{
    return CRect(0, 0, 0, 0);
}

CRect PdfPrinter::GetPrintableRect(int unitsPerInch) const
{
    const CSize paper = GetPaperSize(unitsPerInch);
    return CRect(0, 0, paper.cx, paper.cy);
}

CSize PdfPrinter::GetPaperSize(int unitsPerInch) const
{
    CSize paper = m_PageSize;
    if (m_PrintInfo.GetBleedOn()) {
        paper.cx += 2 * m_PrintInfo.GetBleed();
        paper.cy += 2 * m_PrintInfo.GetBleed();
    }
    // Printer marks stand outside the page, beyond the crop gap.
    if (m_PrintInfo.HasPageMarks()) {
        CRect margin = m_PrintInfo.GetMargin();
        const int gap = m_PrintInfo.GetCropGap();
        margin.left += gap;
        margin.top += gap;
        margin.right += gap;
        margin.bottom += gap;
        // The larger margin counts for both sides: margins of 18000 and 20000 with a gap of 5000
        // add 50000 to the width.
        paper.cx += 2 * std::max(margin.left, margin.right);
        paper.cy += 2 * std::max(margin.top, margin.bottom);
    }
    return CSize(Scale(paper.cx, unitsPerInch), Scale(paper.cy, unitsPerInch));
}
