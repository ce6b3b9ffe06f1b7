/*
 * Opens a chosen Dornel or PDF file as a second, temporary document and passes its pages to the
 * clipboard's paste code, which puts them in through a paste target on the view. The source
 * document is owned by InsertFile and goes when that returns.
 */
#include "app/cmdtargets/DocumentFileInsert.h"

#include <QFileInfo>

#include <functional>
#include <memory>

#include "app/view/DornelView.h"
#include "app/view/ViewPasteTarget.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "commands/clipboard/IInsertDocumentPrompt.h"
#include "dialogs/object/InsertPdfDialog.h"
#include "document/DornelDoc.h"
#include "document/IPdfPageImport.h"

namespace {

// Only the last suffix counts, in either case: "plan.v2.PDF" is a PDF.
bool IsPdfName(const CString& path)
{
    return QFileInfo(path.ToQString()).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

} // namespace

void DocumentFileInsert::Run(DornelView& view, DornelDoc& document, int kind)
{
    const CString path = InsertPdfDialog::Choose(view.GetWidget(), kind);
    if (!path.IsEmpty())
        InsertFile(view, document, path, kind);
}

bool DocumentFileInsert::InsertFile(DornelView& view, DornelDoc& document, const CString& path, int kind)
{
    // The document chooser lists PDF files too; they open as the PDF
    // chooser's do. Either open says itself why a file does not.
    const bool pdf = kind == InsertPdfDialog::PdfFile || IsPdfName(path);
    IPdfPageImport* import = IPdfPageImport::Get();
    if (pdf && !import)
        return false;
    // Dereferences import without a test: it is used only when pdf is true, and a null import has
    // returned by then.
    const auto openPdf = [&](DornelDoc& source) {
        return source.OnNewDocument() && import->OpenPdf(source, path, -1);
    };
    std::unique_ptr<DornelDoc> source =
        ClipboardPaste::OpenInsertionSource(document, path, pdf ? std::function<bool(DornelDoc&)>(openPdf) : nullptr);
    if (!source)
        return false;
    ViewPasteTarget target(view);
    // The prompt follows the chooser, so a PDF picked in the document chooser gets the document
    // one.
    return ClipboardPaste::InsertDocumentPages(
        document, target, *source,
        kind == InsertPdfDialog::PdfFile ? IInsertDocumentPrompt::kPdfDialog : IInsertDocumentPrompt::kDocumentDialog);
}
