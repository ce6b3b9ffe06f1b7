/*
 * Prints finished sheets through Qt, with one QPrinter for the life of the device and one QPainter
 * for each job. StartDoc makes the painter, StartPage opens each page, DrawSheet or the painter
 * from GetPagePainter fills it, and EndDoc or AbortDoc drops the painter. An active painter is the
 * sign of a running job: page calls fail without one, and StartDoc refuses to start a second.
 */
#include "platform/ui/services/VCQtPrintDevice.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

VCQtPrintDevice::VCQtPrintDevice(const CString& printerName)
{
    const QPrinterInfo info =
        printerName.IsEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(printerName.ToQString());
    // A name the desktop does not know falls back to the PDF printer, just like an empty one.
    if (info.isNull()) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setOutputFormat(QPrinter::PdfFormat);
        m_bPdf = true;
    } else {
        m_pPrinter = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // Asked once here, while the info is at hand; for the PDF printer the flag stays false.
        const QList<QPrinter::DuplexMode> modes = info.supportedDuplexModes();
        m_bBothSides = modes.contains(QPrinter::DuplexLongSide) || modes.contains(QPrinter::DuplexShortSide);
    }
    // Sheets are laid out from the paper's corner.
    m_pPrinter->setFullPage(true);
}

// A job still running is aborted, not finished, and its painter ends while the printer it paints
// on still exists.
VCQtPrintDevice::~VCQtPrintDevice()
{
    if (m_pPainter && m_pPainter->isActive())
        AbortDoc();
}

CString VCQtPrintDevice::GetDeviceName() const
{
    return m_bPdf ? CString(u"PDF") : CString(m_pPrinter->printerName());
}

int VCQtPrintDevice::GetMaxCopies() const
{
    return m_pPrinter->supportsMultipleCopies() ? 9999 : 1;
}

bool VCQtPrintDevice::CanCollate() const
{
    return m_pPrinter->supportsMultipleCopies();
}

void VCQtPrintDevice::SetCopies(int copies)
{
    // Zero and negative counts become one copy.
    m_pPrinter->setCopyCount(std::max(copies, 1));
}

void VCQtPrintDevice::SetCollate(bool collate)
{
    m_pPrinter->setCollateCopies(collate);
}

bool VCQtPrintDevice::CanPrintBothSides() const
{
    return m_bBothSides;
}

void VCQtPrintDevice::SetSides(Sides sides)
{
    switch (sides) {
    case Sides::LongEdge:
        m_pPrinter->setDuplex(QPrinter::DuplexLongSide);
        break;
    case Sides::ShortEdge:
        m_pPrinter->setDuplex(QPrinter::DuplexShortSide);
        break;
    default:
        m_pPrinter->setDuplex(QPrinter::DuplexNone);
        break;
    }
}

// Name, file and paper are set before the painter begins, because beginning starts the print job
// with the settings the printer has then.
bool VCQtPrintDevice::StartDoc(const CString& documentName, const CString& outputFile, CSize paperPoints)
{
    if (m_pPainter && m_pPainter->isActive())
        return false;
    // The PDF printer has nowhere else to print to.
    if (m_bPdf && outputFile.IsEmpty())
        return false;
    m_pPrinter->setDocName(documentName.ToQString());
    // An empty name on a desktop printer also clears the file of an earlier job, so this one goes
    // to the printer itself.
    m_pPrinter->setOutputFileName(outputFile.ToQString());
    if (paperPoints.cx > 0 && paperPoints.cy > 0) {
        const bool landscape = paperPoints.cx > paperPoints.cy;
        const QSizeF portrait(std::min(paperPoints.cx, paperPoints.cy),
                              std::max(paperPoints.cx, paperPoints.cy));
        // The page size is upright and the layout carries the turn: 842 x 595 becomes 595 x 842 in
        // landscape. The fuzzy match lets sizes in whole points still be recognised as standard
        // papers.
        const QPageSize size(portrait, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
        m_pPrinter->setPageLayout(QPageLayout(size,
                                              landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                              QMarginsF(), QPageLayout::Point));
    }
    m_pPainter = std::make_unique<QPainter>();
    if (!m_pPainter->begin(m_pPrinter.get())) {
        // Dropped at once, so that a failed start leaves no painter behind and EndDoc answers
        // false.
        m_pPainter.reset();
        return false;
    }
    m_bFirstPage = true;
    return true;
}

bool VCQtPrintDevice::StartPage()
{
    if (!m_pPainter || !m_pPainter->isActive())
        return false;
    // Beginning the painter has already opened the first page; a new page there would put out a
    // blank sheet.
    if (!m_bFirstPage && !m_pPrinter->newPage())
        return false;
    m_bFirstPage = false;
    return true;
}

bool VCQtPrintDevice::DrawSheet(const QImage& sheet)
{
    if (!m_pPainter || !m_pPainter->isActive())
        return false;
    // The image is stretched over the whole paper whatever its own size. A paper 612 points wide
    // at 600 dpi is 5100 pixels across.
    const QRect paper = m_pPrinter->paperRect(QPrinter::DevicePixel).toRect();
    m_pPainter->drawImage(QRect(0, 0, paper.width(), paper.height()), sheet);
    return true;
}

// The device keeps ownership, and the pointer is good only until EndDoc or AbortDoc.
QPainter* VCQtPrintDevice::GetPagePainter()
{
    return m_pPainter && m_pPainter->isActive() ? m_pPainter.get() : nullptr;
}

int VCQtPrintDevice::GetResolution() const
{
    return m_pPrinter->resolution();
}

void VCQtPrintDevice::SetResolution(int dpi)
{
    // Only between jobs: a running job keeps its page's pixels.
    if (!(m_pPainter && m_pPainter->isActive()) && dpi > 0)
        m_pPrinter->setResolution(dpi);
}

bool VCQtPrintDevice::EndPage()
{
    // Nothing is sent here: the page is closed by the next newPage or by the painter's end.
    return m_pPainter && m_pPainter->isActive();
}

bool VCQtPrintDevice::EndDoc()
{
    if (!m_pPainter)
        return false;
    // Ending the painter completes the job, so the printer's error state is read only after it.
    const bool ended = m_pPainter->end();
    m_pPainter.reset();
    return ended && m_pPrinter->printerState() != QPrinter::Error;
}

void VCQtPrintDevice::AbortDoc()
{
    if (!m_pPainter)
        return;
    // The abort comes before the end, since ending the painter first would complete the job as a
    // normal print.
    m_pPrinter->abort();
    m_pPainter->end();
    m_pPainter.reset();
    // A file the PDF printer began is no print: it goes.
    if (m_bPdf && !m_pPrinter->outputFileName().isEmpty())
        QFile::remove(m_pPrinter->outputFileName());
}
