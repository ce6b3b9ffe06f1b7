/*
 * Finds the desktop's printers and describes their paper, margins and colour, or takes the
 * description from an installed source. The lookups for a printer finish in WithChosenSetup, which
 * lays the paper chosen in Print Setup over the printer of the same name. CreateCurrentPrinter
 * turns the outcome into a VCPrinter and falls back to the PDF printer. The source and the chosen
 * setup are shared by all callers and guarded by one lock.
 */
#include "platform/ui/services/VCSystemPrinters.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/common/printing/VCPrinter.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// Held only while a value is copied or replaced, not while a source runs: the mutex is not
// recursive, so a source calling back into this class would otherwise deadlock.
std::mutex g_lock;
VCSystemPrinters::Source g_source;
// Holds one choice at a time; a choice for another printer replaces it.
std::optional<VCSystemPrinters::Printer> g_setup;

// The paper Print Setup chose for the printer, when it chose one.
std::optional<VCSystemPrinters::Printer> WithChosenSetup(std::optional<VCSystemPrinters::Printer> printer)
{
    std::optional<VCSystemPrinters::Printer> setup;
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        setup = g_setup;
    }
    // Matched by name, so a choice made for one printer does not touch another. The paper list and
    // the monochrome flag stay the printer's own, and no printer stays no printer.
    if (printer && setup && setup->name == printer->name) {
        printer->paperWidth = setup->paperWidth;
        printer->paperHeight = setup->paperHeight;
        std::copy(std::begin(setup->margins), std::end(setup->margins), std::begin(printer->margins));
    }
    return printer;
}

std::optional<VCSystemPrinters::Printer> DesktopPrinter(const QPrinterInfo& info)
{
    if (info.isNull())
        return std::nullopt;
    VCSystemPrinters::Printer printer;
    printer.name = CString(info.printerName());
    for (const QPageSize& size : info.supportedPageSizes()) {
        // A size with no positive windowsId gets the code 118 + 1 = 119, just above the standard
        // codes.
        VCSystemPrinters::Paper paper;
        paper.name = CString(size.name());
        // Sizes Qt knows no driver code for count as the printer's own.
        paper.code = size.windowsId() > 0 ? size.windowsId() : VCSystemPrinters::kLastStandardPaper + 1;
        const QSizeF inches = size.definitionSize().isEmpty() ? QSizeF() : size.size(QPageSize::Inch);
        paper.widthInches = inches.width();
        paper.heightInches = inches.height();
        printer.papers.push_back(paper);
    }
    // The paper the printer is set for and the margins its device cannot
    // print on.
    QPrinter device(info, QPrinter::HighResolution);
    VCSystemPrinters::TakePageLayout(device.pageLayout(), printer);
    printer.monochrome = info.defaultColorMode() == QPrinter::GrayScale;
    return printer;
}

} // namespace

// Width and height follow the orientation, so A4 in landscape comes out as about 842 x 595 points.
// Name, paper list and colour of the printer are left alone.
void VCSystemPrinters::TakePageLayout(const QPageLayout& layout, Printer& printer)
{
    const QRectF full = layout.fullRect(QPageLayout::Point);
    printer.paperWidth = full.width();
    printer.paperHeight = full.height();
    const QMarginsF minimum = layout.minimumMargins();
    // The margins come in the layout's own unit: 5 mm becomes about 14.2 points.
    const double toPoints = QPageLayout::Point == layout.units() ? 1.0 : 72.0 / 25.4;
    printer.margins[0] = minimum.left() * toPoints;
    printer.margins[1] = minimum.top() * toPoints;
    printer.margins[2] = minimum.right() * toPoints;
    printer.margins[3] = minimum.bottom() * toPoints;
}

CSize VCSystemPrinters::Paper::GetPaperSizeGenuine(double unitsPerInch) const
{
    // Rounds to the nearest unit instead of cutting off: 8.2677 inches at 100 units per inch is
    // 826.77 and gives 827.
    return CSize(LONG(std::lround(widthInches * unitsPerInch)), LONG(std::lround(heightInches * unitsPerInch)));
}

std::optional<VCSystemPrinters::Printer> VCSystemPrinters::GetCurrentPrinter()
{
    Source source;
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        source = g_source;
    }
    // An installed source replaces the desktop entirely: when it answers none, the default printer
    // is not asked.
    return WithChosenSetup(source ? source() : DesktopPrinter(QPrinterInfo::defaultPrinter()));
}

std::optional<VCSystemPrinters::Printer> VCSystemPrinters::FindPrinter(const CString& name)
{
    Source source;
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        source = g_source;
    }
    // With a source, only the one printer it gives can be found, and the desktop is not searched
    // for other names.
    if (source) {
        std::optional<Printer> printer = source();
        if (printer && printer->name == name)
            return WithChosenSetup(printer);
        return std::nullopt;
    }
    // An empty name finds nothing here; it does not stand for the default printer.
    return name.IsEmpty() ? std::nullopt : WithChosenSetup(DesktopPrinter(QPrinterInfo::printerInfo(name.ToQString())));
}

std::vector<CString> VCSystemPrinters::GetPrinterNames()
{
    Source source;
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        source = g_source;
    }
    std::vector<CString> names;
    if (source) {
        // A source that has no printer gives an empty list.
        if (const std::optional<Printer> printer = source())
            names.push_back(printer->name);
        return names;
    }
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.emplace_back(name);
    return names;
}

void VCSystemPrinters::SetSource(Source source)
{
    const std::lock_guard<std::mutex> hold(g_lock);
    g_source = std::move(source);
}

void VCSystemPrinters::SetChosenSetup(std::optional<Printer> setup)
{
    const std::lock_guard<std::mutex> hold(g_lock);
    g_setup = std::move(setup);
}

std::optional<VCSystemPrinters::Printer> VCSystemPrinters::GetChosenSetup()
{
    const std::lock_guard<std::mutex> hold(g_lock);
    return g_setup;
}

VCSystemPrinters::Printer VCSystemPrinters::GetPdfPrinter()
{
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    Printer printer;
    printer.name = CString(u"PDF");
    const QRectF full = device.pageLayout().fullRect(QPageLayout::Point);
    printer.paperWidth = full.width();
    printer.paperHeight = full.height();
    // The optional always holds a value here, because WithChosenSetup returns none only when it is
    // given none. A setup saved under the name "PDF" replaces the paper and the zero margins.
    return *WithChosenSetup(printer);
}

std::unique_ptr<VCPrinter> VCSystemPrinters::CreateCurrentPrinter()
{
    const std::optional<Printer> current = GetCurrentPrinter();
    const Printer printer = current.value_or(GetPdfPrinter());
    // Both sides must be known, or Letter is used: 8.5 x 11 inches at 72 points per inch is 612 x
    // 792.
    const bool known = printer.paperWidth > 0 && printer.paperHeight > 0;
    auto made = std::make_unique<VCPrinter>(printer.name, known ? printer.paperWidth : 612.0,
                                            known ? printer.paperHeight : 792.0, printer.margins[0],
                                            printer.margins[1], printer.margins[2], printer.margins[3],
                                            printer.monochrome);
    // With no current printer the PDF printer stands in, and the result is marked as printing to a
    // file.
    made->SetFilePrinter(!current);
    return made;
}
