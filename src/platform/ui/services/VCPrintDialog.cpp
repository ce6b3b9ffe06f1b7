/*
 * Shows the print dialog and turns what the user picked into a VCPrintChoices. DoModal hands the
 * request to the installed runner or to RunDesktopDialog, which sets up a QPrinter from the
 * choices, lets Qt's dialog edit that printer and then reads it back. The order of reading
 * matters: printer and copies first, then the caller's applyOptions, then page range and paper.
 * CreateChosenPrinter is the later step that makes a VCPrinter from the same choices. The runner
 * is the one thing kept between calls.
 */
#include "platform/ui/services/VCPrintDialog.h"

#include <memory>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/common/printing/VCPrinter.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/VCSystemPrinters.h"

namespace {

// Empty until SetRunner is given one; DoModal then opens the desktop's dialog.
VCPrintDialog::Runner g_runner;

CString DeviceName(const QString& printerName)
{
    return printerName.isEmpty() ? CString(u"PDF") : CString(printerName);
}

// Writes to the choices only after the dialog is accepted, so a cancel leaves them as they came.
int RunDesktopDialog(VCPrintChoices& choices, const VCPrintDialog::Request& request)
{
    // An empty name, or one the desktop does not know, leaves the info null, and a null info
    // selects the PDF printer below.
    const QPrinterInfo info = choices.printerName.IsEmpty()
                                  ? QPrinterInfo()
                                  : QPrinterInfo::printerInfo(choices.printerName.ToQString());
    // Declared before the dialog because the dialog keeps a pointer to it: locals are destroyed in
    // reverse order, so the printer outlives the dialog.
    std::unique_ptr<QPrinter> owned = info.isNull()
                                          ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                          : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    QPrinter& printer = *owned;
    if (info.isNull()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Proposed in the documents folder under the document's name.
        QString title = QFileInfo(request.documentName.ToQString()).completeBaseName();
        if (title.isEmpty())
            title = QStringLiteral("print");
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        // Only the last suffix is dropped: a document "report.v2.doc" is proposed as
        // "report.v2.pdf", and an empty name as "print.pdf".
        printer.setOutputFileName(QDir(folder).filePath(title + QStringLiteral(".pdf")));
    }
    printer.setDocName(request.documentName.ToQString());
    // A page count of 0 still gives the range 1 to 1, not one that ends before it starts.
    printer.setFromTo(1, std::max(request.pageCount, 1));
    QPrintDialog dialog(&printer, request.parent);
    dialog.setMinMax(1, std::max(request.pageCount, 1));
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintPageRange |
                                                       QAbstractPrintDialog::PrintCollateCopies;
    // Without a current page the option is not offered, so page 0 cannot get into the range by way
    // of the CurrentPage case below.
    if (request.currentPage > 0)
        options |= QAbstractPrintDialog::PrintCurrentPage;
    // A book's chosen chapters stand where a selection would.
    if (request.hasSelection || !request.bookRanges.empty())
        options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    // This list is kept for the detaching after exec. The dialog makes the pages its children and
    // would delete them with itself, so they must be detached before either return.
    QList<QWidget*> tabs(request.optionTabs.begin(), request.optionTabs.end());
    if (!tabs.isEmpty())
        dialog.setOptionTabs(tabs);
    // The first report is made by hand, as the signal tells only of later changes. If the dialog
    // has no combo box of that name, the first report is the only one.
    if (request.printerShown) {
        request.printerShown(DeviceName(info.isNull() ? QString() : info.printerName()));
        // The dialog's own printer list: its last entry is the PDF printer.
        if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            QObject::connect(printers, &QComboBox::currentTextChanged, &dialog, [&request](const QString& text) {
                // A text that names no desktop printer is reported as "PDF".
                request.printerShown(DeviceName(QPrinterInfo::printerInfo(text).isNull() ? QString() : text));
            });
    }
    const int answer = dialog.exec();
    // The pages belong to the caller.
    for (QWidget* tab : tabs)
        tab->setParent(nullptr);
    if (answer != QDialog::Accepted)
        return IDCANCEL;
    // Read after the dialog has closed, since the user may have switched between a desktop printer
    // and the PDF printer. An empty name records the PDF printer, just as it is understood when
    // the dialog opens.
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    choices.printerName = pdf ? CString() : CString(printer.printerName());
    choices.outputFile = CString(printer.outputFileName());
    // A file name means printing to a file for a desktop printer too, not just for PDF.
    choices.printTo = choices.outputFile.IsEmpty() ? VCPrintChoices::ToPrinter : VCPrintChoices::ToFile;
    choices.copies = std::max(printer.copyCount(), 1);
    choices.collate = printer.collateCopies();
    choices.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    // Put back to all sheets first, so that a parity from an earlier print does not stay unless
    // applyOptions sets it again.
    choices.parity = VCPrintChoices::AllSheets;
    switch (printer.duplex()) {
    case QPrinter::DuplexShortSide:
        choices.duplexMode = VCPrintChoices::DuplexShortEdge;
        break;
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto:
        choices.duplexMode = VCPrintChoices::DuplexLongEdge;
        break;
    default:
        choices.duplexMode = VCPrintChoices::DuplexNone;
        break;
    }
    // Runs after copies, order and duplex are read, so the option pages can override them. Range,
    // paper and margins are written afterwards and replace whatever the callback put there.
    if (request.applyOptions)
        request.applyOptions(choices);
    choices.range.clear();
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
        // Book chapters win over a plain selection. Runs of 1-3 and 7-8 become the page list 1, 2,
        // 3, 7, 8, while a plain selection leaves the list empty.
        if (request.bookRanges.empty()) {
            choices.rangeType = VCPrintChoices::RangeSelection;
            break;
        }
        choices.rangeType = VCPrintChoices::RangeChosen;
        for (const auto& [first, last] : request.bookRanges)
            for (int page = first; page <= last; ++page)
                choices.range.push_back(page);
        break;
    case QAbstractPrintDialog::CurrentPage:
        choices.rangeType = VCPrintChoices::RangeCurrent;
        choices.range.push_back(request.currentPage);
        break;
    case QAbstractPrintDialog::PageRange:
        choices.rangeType = VCPrintChoices::RangePages;
        // A first page of 0 means that no range was set, and the loop then adds nothing. From 2 to
        // 4 gives 2, 3, 4.
        for (int page = printer.fromPage(); page <= printer.toPage() && page > 0; ++page)
            choices.range.push_back(page);
        break;
    default:
        choices.rangeType = VCPrintChoices::RangeAll;
        break;
    }
    const QPageLayout layout = printer.pageLayout();
    // The full rectangle is the whole sheet without margins, already turned for the orientation: a
    // landscape sheet is wider than it is high.
    const QRectF full = layout.fullRect(QPageLayout::Point);
    choices.paperWidth = full.width();
    choices.paperHeight = full.height();
    const QMarginsF minimum = layout.minimumMargins();
    // The minimum margins come in the layout's own unit, while the choices hold points. A margin
    // of 5 mm becomes 5 * 72 / 25.4, about 14.2 points.
    const double toPoints = layout.units() == QPageLayout::Point ? 1.0 : 72.0 / 25.4;
    choices.margins[0] = minimum.left() * toPoints;
    choices.margins[1] = minimum.top() * toPoints;
    choices.margins[2] = minimum.right() * toPoints;
    choices.margins[3] = minimum.bottom() * toPoints;
    return IDOK;
}

} // namespace

// A runner takes the place of the whole dialog, so calling printerShown and applyOptions is then
// up to the runner.
int VCPrintDialog::DoModal(VCPrintChoices& choices, const Request& request)
{
    return g_runner ? g_runner(choices, request) : RunDesktopDialog(choices, request);
}

void VCPrintDialog::SetRunner(Runner runner)
{
    g_runner = std::move(runner);
}

// May change printTo in the caller's choices, so call it before reading where the job goes.
std::unique_ptr<VCPrinter> VCPrintDialog::CreateChosenPrinter(VCPrintChoices& choices)
{
    if (choices.printerName.IsEmpty() && choices.printTo == VCPrintChoices::ToPrinter)
        choices.printTo = VCPrintChoices::ToFile;
    if (choices.paperWidth <= 0 || choices.paperHeight <= 0)
        return VCSystemPrinters::CreateCurrentPrinter();
    const std::optional<VCSystemPrinters::Printer> desktop = VCSystemPrinters::GetCurrentPrinter();
    // The optional is tested before its flag is read, so with no current printer the result is not
    // monochrome.
    return std::make_unique<VCPrinter>(choices.printerName, choices.paperWidth, choices.paperHeight,
                                       choices.margins[0], choices.margins[1], choices.margins[2],
                                       choices.margins[3], desktop && desktop->monochrome);
}
