#pragma once

#include <memory>

#include "platform/common/printing/VCPrintDevice.h"

class QPainter;
class QPrinter;

// The print device over Qt's printer: the named desktop printer, or Qt's
// PDF printer, which writes each job to its output file.
class VCQtPrintDevice : public VCPrintDevice
{
public:
    // An empty name is the PDF printer.
    explicit VCQtPrintDevice(const CString& printerName);
    ~VCQtPrintDevice() override;

    CString GetDeviceName() const override;
    int GetMaxCopies() const override;
    bool CanCollate() const override;
    void SetCopies(int copies) override;
    void SetCollate(bool collate) override;
    bool CanPrintBothSides() const override;
    void SetSides(Sides sides) override;
    bool StartDoc(const CString& documentName, const CString& outputFile, CSize paperPoints) override;
    bool StartPage() override;
    bool DrawSheet(const QImage& sheet) override;
    QPainter* GetPagePainter() override;
    int GetResolution() const override;
    void SetResolution(int dpi) override;
    bool EndPage() override;
    bool EndDoc() override;
    void AbortDoc() override;

    bool IsPdfPrinter() const { return m_bPdf; }
    // The printer the job goes to, for a test that reads its settings.
    const QPrinter& GetPrinter() const { return *m_pPrinter; }

private:
    std::unique_ptr<QPrinter> m_pPrinter;
    std::unique_ptr<QPainter> m_pPainter;
    bool m_bPdf = false;
    bool m_bBothSides = false;
    // The job's first page needs no new page.
    bool m_bFirstPage = true;
};
