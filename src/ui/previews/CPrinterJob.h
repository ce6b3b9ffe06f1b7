#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class VCPrinter;
class VCPrintDevice;

namespace VorelGDI {
class CPrinterRC;
}

// A print job of numbered pages outside the document's printing: it takes
// the desktop's current printer, shows the printing dialog, prints the
// pages from the first to the last (backwards when the last is below the
// first) through PrintPage and ends the job. A cancel in the dialog, or a
// page the printer refuses, aborts it.
class CPrinterJob
{
public:
    explicit CPrinterJob(const CString& title);
    virtual ~CPrinterJob();
    CPrinterJob(const CPrinterJob&) = delete;
    CPrinterJob& operator=(const CPrinterJob&) = delete;

    virtual void Print();
    // Draws one page; the base only ends printing.
    virtual void PrintPage(VorelGDI::CPrinterRC& rc, VCPrinter& printer, int page);
    virtual void EndPrinting(VorelGDI::CPrinterRC& rc);
    // Before the first page: the base prints page 1 alone.
    virtual void BeginPrinting(VorelGDI::CPrinterRC& rc, VCPrinter& printer);
    // Takes the desktop's current printer; false when there is none.
    virtual bool GetPrinter();

    static constexpr unsigned kLastPageOpen = 0xFFFF;
    static constexpr UINT kIdsPrintPageNumber = 61507;

protected:
    // The device the printer's jobs go to.
    virtual std::unique_ptr<VCPrintDevice> CreatePrintDevice();
    // A message to the user (the job that cannot start).
    virtual void ShowMessage(UINT stringId);

    CString m_strTitle;
    bool m_bPrintToFile = false;
    bool m_bContinue = false;
    VCPrinter* m_pPrinter = nullptr;
    int m_nFirstPage = 1;
    int m_nLastPage = 1;

private:
    std::unique_ptr<VCPrinter> m_pOwnedPrinter;
};
