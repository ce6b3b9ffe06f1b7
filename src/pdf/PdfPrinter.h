#pragma once

#include "platform/common/printing/VCBasePrinter.h"

class DNDocPrintInfo;

// The printer PDF pages are laid out for: paper of the document's page
// size, grown by the bleed and the printer marks, printable to its edges.
class PdfPrinter : public VCBasePrinter
{
public:
    // The page size in page units (1/72000 inch); the print settings must
    // outlive the printer.
    PdfPrinter(const CSize& pageSize, const DNDocPrintInfo& printInfo);

    CRect GetUnprintableMargins(int unitsPerInch) const override;
    CRect GetPrintableRect(int unitsPerInch) const override;
    CSize GetPaperSize(int unitsPerInch) const override;
    void SwitchOrientation() override {}

private:
    CSize m_PageSize;
    const DNDocPrintInfo& m_PrintInfo;
};
