/*
 * Lets the user choose paper and orientation for one printer and writes them into the caller's
 * record. Run takes the installed runner, or else RunDesktopDialog, which loads the record's paper
 * into Qt's page setup dialog and reads the result back through VCSystemPrinters::TakePageLayout.
 * After a cancel in the desktop dialog, the record and paper name are unchanged.
 */
#include "platform/ui/services/VCPrintSetupDialog.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <mutex>

namespace {

std::mutex g_lock;
VCPrintSetupDialog::Runner g_runner;

bool RunDesktopDialog(VCSystemPrinters::Printer& printer, CString& paperName, QWidget* parent)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.name.ToQString());
    QPrinter device(QPrinter::HighResolution);
    if (!info.isNull())
        device.setPrinterName(info.printerName());
    if (printer.paperWidth > 0 && printer.paperHeight > 0) {
        // QPageSize is given upright and the turn is passed separately: 792 x 612 points becomes a
        // 612 x 792 page in landscape.
        const bool landscape = printer.paperWidth > printer.paperHeight;
        const QSizeF points = landscape ? QSizeF(printer.paperHeight, printer.paperWidth)
                                        : QSizeF(printer.paperWidth, printer.paperHeight);
        device.setPageSize(QPageSize(points, QPageSize::Point));
        device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    QPageSetupDialog dialog(&device, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    VCSystemPrinters::TakePageLayout(device.pageLayout(), printer);
    paperName = CString(device.pageLayout().pageSize().name());
    return true;
}

} // namespace

bool VCPrintSetupDialog::Run(VCSystemPrinters::Printer& printer, CString& paperName, QWidget* parent)
{
    // The runner is copied under the lock and called outside it, so a runner may itself call
    // SetRunner without a deadlock.
    Runner runner;
    {
        std::lock_guard<std::mutex> hold(g_lock);
        runner = g_runner;
    }
    return runner ? runner(printer, paperName) : RunDesktopDialog(printer, paperName, parent);
}

void VCPrintSetupDialog::SetRunner(Runner runner)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_runner = std::move(runner);
}
