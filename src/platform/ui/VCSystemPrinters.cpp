/*
 * Answers which printer is current and which papers it takes, either from a replaceable source or
 * from Qt's default printer. SetSource and GetCurrentPrinter share one function object guarded by
 * a mutex, and an empty one means the desktop is asked afresh on each call.
 */
#include "platform/ui/VCSystemPrinters.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <cmath>
#include <mutex>

namespace {

std::mutex g_lock;
VCSystemPrinters::Source g_source;

std::optional<VCSystemPrinters::Printer> DesktopPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    VCSystemPrinters::Printer printer;
    printer.name = CString(info.printerName());
    for (const QPageSize& size : info.supportedPageSizes()) {
        VCSystemPrinters::Paper paper;
        paper.name = CString(size.name());
        // Sizes Qt knows no driver code for count as the printer's own.
        paper.code = size.windowsId() > 0 ? size.windowsId() : VCSystemPrinters::kLastStandardPaper + 1;
        const QSizeF inches = size.definitionSize().isEmpty() ? QSizeF() : size.size(QPageSize::Inch);
        paper.widthInches = inches.width();
        paper.heightInches = inches.height();
        printer.papers.push_back(paper);
    }
    return printer;
}

} // namespace

CSize VCSystemPrinters::Paper::GetPaperSizeGenuine(double unitsPerInch) const
{
    // A paper of 8.5 by 11 inches at 100 units per inch gives 850 by 1100.
    return CSize(LONG(std::lround(widthInches * unitsPerInch)), LONG(std::lround(heightInches * unitsPerInch)));
}

std::optional<VCSystemPrinters::Printer> VCSystemPrinters::GetCurrentPrinter()
{
    Source source;
    {
        // Only the copy is made under the lock: the source runs after it is released, so it may
        // call SetSource itself without deadlocking on this non-recursive mutex.
        const std::lock_guard<std::mutex> hold(g_lock);
        source = g_source;
    }
    return source ? source() : DesktopPrinter();
}

void VCSystemPrinters::SetSource(Source source)
{
    const std::lock_guard<std::mutex> hold(g_lock);
    g_source = std::move(source);
}
