#include "app/cmdtargets/DocumentFileInsert.h"

#include <QFileInfo>

#include <exception>
#include <memory>

#include "app/view/DornelView.h"
#include "app/view/ViewPasteTarget.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "commands/clipboard/IInsertDocumentPrompt.h"
#include "dialogs/object/InsertPdfDialog.h"
#include "document/DornelDoc.h"
#include "document/IPdfPageImport.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr UINT IDS_UNABLE_TO_LOAD = 2082;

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
    auto source = std::make_unique<DornelDoc>();
    if (VCFontMap* fonts = document.GetFontMap())
        source->SetFontMap(fonts->Clone());
    // The document chooser lists PDF files too; they open as the PDF
    // chooser's do.
    const bool pdf = kind == InsertPdfDialog::PdfFile || IsPdfName(path);
    bool opened = false;
    try {
        if (pdf) {
            // The importer says itself why a file does not open.
            IPdfPageImport* import = IPdfPageImport::Get();
            if (!import || !source->OnNewDocument())
                return false;
            if (!import->OpenPdf(*source, path, -1))
                return false;
            opened = true;
        } else {
            opened = source->OnOpenDocument(path);
        }
    } catch (CException&) {
    } catch (std::exception&) {
    }
    if (!opened) {
        CString text;
        text.Format(LoadResStringWithPlaceholders(IDS_UNABLE_TO_LOAD), path);
        MessageBoxService::ShowText(IDS_UNABLE_TO_LOAD, text, MB_OK | MB_ICONWARNING, view.GetWidget());
        return false;
    }
    ViewPasteTarget target(view);
    return ClipboardPaste::InsertDocumentPages(
        document, target, *source,
        kind == InsertPdfDialog::PdfFile ? IInsertDocumentPrompt::kPdfDialog : IInsertDocumentPrompt::kDocumentDialog);
}
