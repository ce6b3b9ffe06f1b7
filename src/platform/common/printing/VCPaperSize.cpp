/*
 * Looks up paper sizes in a fixed table by code. Each entry's unit kind tells how to read its
 * numbers: Letter's 8500 is 8.5 inches, A4's 2100 is 210 millimetres.
 */
#include "platform/common/printing/VCPaperSize.h"

#include "platform/common/VCUnit.h"

namespace {

using Paper = VCPaperSize::Paper;

// Inch papers in thousandths of an inch, metric ones in tenths of a
// millimetre.
constexpr Paper kPapers[] = {
    {1, u"Letter", 8500, 11000, VCUnit::Inches},
    {2, u"Letter Small", 8500, 11000, VCUnit::Inches},
    {3, u"Tabloid", 11000, 17000, VCUnit::Inches},
    {4, u"Ledger", 17000, 11000, VCUnit::Inches},
    {5, u"Legal", 8500, 14000, VCUnit::Inches},
    {6, u"Statement", 5500, 8500, VCUnit::Inches},
    {7, u"Executive", 7250, 10500, VCUnit::Inches},
    {8, u"A3", 2970, 4200, VCUnit::Millimetres},
    {9, u"A4", 2100, 2970, VCUnit::Millimetres},
    {10, u"A4 Small", 2100, 2970, VCUnit::Millimetres},
    {11, u"A5", 1480, 2100, VCUnit::Millimetres},
    {12, u"B4 (JIS)", 2570, 3640, VCUnit::Millimetres},
    {13, u"B5 (JIS)", 1820, 2570, VCUnit::Millimetres},
    {14, u"Folio", 8500, 13000, VCUnit::Inches},
    {15, u"Quarto", 2150, 2750, VCUnit::Millimetres},
    {20, u"Envelope #10", 4125, 9500, VCUnit::Inches},
    {27, u"Envelope DL", 1100, 2200, VCUnit::Millimetres},
    {28, u"Envelope C5", 1620, 2290, VCUnit::Millimetres},
    {34, u"B5 Envelope", 1760, 2500, VCUnit::Millimetres},
    {VCPaperSize::kCustomPaper, u"Custom", 0, 0, VCUnit::Inches},
};

} // namespace

// The pointer leads into the constant table, so it stays valid and is not to be freed. The codes
// have gaps: 16 gives null.
const VCPaperSize::Paper* VCPaperSize::Find(int code)
{
    for (const Paper& paper : kPapers)
        if (paper.code == code)
            return &paper;
    return nullptr;
}

CString VCPaperSize::GetPaperNameFor(int code)
{
    const Paper* paper = Find(code);
    // Relies on the custom entry being in the table, as its pointer is used without a test; code
    // 16 is therefore named "Custom".
    return CString(paper ? paper->name : Find(kCustomPaper)->name);
}
