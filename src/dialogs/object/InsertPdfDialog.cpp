/*
 * Asks for one existing file, a PDF or a document, and returns its path. Choose is the way in: it
 * builds the dialog, whose constructor sets the filter for the kind, and for PDFs reads the last
 * folder from the user's registry before showing it and writes the new one after OK.
 */
#include "dialogs/object/InsertPdfDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"

namespace {

constexpr char16_t kDirectories[] = u"Directories";
constexpr char16_t kPdfFolder[] = u"pdf";

// "tsy,dnb,pdf" as "*.tsy;*.dnb;*.pdf".
CString Patterns(const CString& extensions)
{
    // Empty entries are dropped and spaces trimmed: "tsy, dnb," gives "*.tsy;*.dnb".
    QStringList patterns;
    for (const QString& extension : extensions.ToQString().split(u',', Qt::SkipEmptyParts))
        patterns << QStringLiteral("*.") + extension.trimmed();
    return CString(patterns.join(u';'));
}

} // namespace

// A kind other than DocumentFile counts as PdfFile, so Choose asks GetKind and not its own
// argument.
InsertPdfDialog::InsertPdfDialog(QWidget* parent, int kind)
    : VCFileDialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST),
      m_pParent(parent), m_nKind(kind == DocumentFile ? DocumentFile : PdfFile)
{
    if (m_nKind == PdfFile)
        AddFilter(LoadResStringWithPlaceholders(IDS_PDF_FILES), Patterns(LoadResString(IDS_PDF_EXTENSIONS)));
    else
        AddFilter(LoadResStringWithPlaceholders(IDS_DOCUMENT_FILES),
                  Patterns(LoadResStringWithPlaceholders(IDS_DOCUMENT_EXTENSIONS)));
    SetSelectedFilter(0);
}

CString InsertPdfDialog::Choose(QWidget* parent, int kind)
{
    InsertPdfDialog dialog(parent, kind);
    // Null for documents, which skips both reading and storing the folder.
    VCRegistry* registry = dialog.GetKind() == PdfFile ? VCAppRegistry::User() : nullptr;
    if (registry) {
        const CString folder = registry->GetString(CString(kDirectories), CString(kPdfFolder));
        if (!folder.IsEmpty())
            dialog.SetInitialDir(folder);
    }
    // Cancelling returns an empty path and leaves the remembered folder alone.
    if (dialog.DoModal() != IDOK)
        return CString();
    const CString path = dialog.GetPathName();
    if (registry && !path.IsEmpty())
        registry->Set(CString(kDirectories), CString(kPdfFolder),
                      CString(QDir::toNativeSeparators(QFileInfo(path.ToQString()).absolutePath())));
    return path;
}
