#pragma once

#include <QImage>

class QPainter;

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"

// A print job's device: jobs (documents) of pages, each page one sheet
// drawn as a picture of the whole paper; the copies the device makes
// itself. Each job may go to its own file.
class VCPrintDevice
{
public:
    virtual ~VCPrintDevice() = default;

    // The printer's name as the progress shows it.
    virtual CString GetDeviceName() const = 0;
    // How many copies of a job the device makes itself (1 when it makes
    // none), and whether it collates them.
    virtual int GetMaxCopies() const = 0;
    virtual bool CanCollate() const = 0;
    virtual void SetCopies(int copies) = 0;
    virtual void SetCollate(bool collate) = 0;
    // Two-sided printing by the printer itself.
    enum class Sides
    {
        One,
        LongEdge,
        ShortEdge
    };
    virtual bool CanPrintBothSides() const = 0;
    virtual void SetSides(Sides sides) = 0;

    // A job of sheets of that size (in points); an empty output file
    // prints. False when the job cannot start.
    virtual bool StartDoc(const CString& documentName, const CString& outputFile, CSize paperPoints) = 0;
    virtual bool StartPage() = 0;
    // The sheet's picture covers the whole paper.
    virtual bool DrawSheet(const QImage& sheet) = 0;
    // The painter on the current page of a device that takes vectors and
    // text, with the paper's corner at its origin in device pixels; null
    // for one that takes pictures only, or outside a job.
    virtual QPainter* GetPagePainter() { return nullptr; }
    // Device pixels per inch of the page painter; set before StartDoc.
    virtual int GetResolution() const { return 72; }
    virtual void SetResolution(int) {}
    virtual bool EndPage() = 0;
    virtual bool EndDoc() = 0;
    virtual void AbortDoc() = 0;
};
