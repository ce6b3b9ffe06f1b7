/*
 * Runs the open and save prompts and decides which document template handles a path. Files chosen
 * in the open prompt go one by one through OpenDocumentFile, which cleans the path, asks each
 * template how well it matches, and then opens the file or brings forward the document already
 * open. The save prompt only picks a name; it collects filters from the templates and remembers a
 * folder for each file extension. The static flag OpenAsUntitledRequested carries the open
 * dialog's choice to the templates.
 */
#include "document/DNDocManager.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "document/DocSaveDlg.h"
#include "document/DornelDoc.h"
#include "document/FileOpenDlg.h"
#include "document/IDocumentHost.h"
#include "document/MultiDocTemplate.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/DialogResults.h"

namespace {

constexpr UINT kOldDocumentExtension = 2369;
constexpr UINT kTemplateExtension = 2374;
constexpr UINT kDocumentExtension = 2379;
constexpr UINT kDocumentFilter = 2490;
constexpr UINT kOldDocumentFilter = 2491;
constexpr UINT kTemplateFilter = 2492;
constexpr UINT kTemplateSaveFilter = 2473;
constexpr UINT kAllFilesFilter = 61442;
// This and kAbandonChanges serve twice, as the string's id and as the id of the prompt that shows
// it.
constexpr UINT kFailedToOpen = 61697;
constexpr UINT kAbandonChanges = 5104;
// A view update hint, not a string id.
constexpr LONG kHintPageModelChanging = 5;

// Accepts an extension with or without its leading dot: ".abc" and "abc" both give "*.abc".
CString Pattern(const CString& extension)
{
    QString text = extension.ToQString();
    if (text.startsWith(QLatin1Char('.')))
        text.remove(0, 1);
    return CString(QStringLiteral("*.") + text);
}

} // namespace

// The arguments are ignored, and the chosen paths are not handed back through the file name.
bool DNDocManager::DoPromptFileName(CString&, UINT, DWORD, bool, CDocTemplate*)
{
    const CString documentExtension = LoadResStringWithPlaceholders(kDocumentExtension);
    FileOpenDlg dialog(nullptr, true, documentExtension);
    dialog.ShowOpenAsUntitled(true);
    dialog.AddFilter(LoadResStringWithPlaceholders(kDocumentFilter), Pattern(documentExtension));
    // The other templates' files (books) open here too.
    for (size_t i = 1; i < GetTemplates().size(); ++i) {
        CString name;
        CString extension;
        if (GetTemplates()[i]->GetDocString(name, CDocTemplate::filterName) &&
            GetTemplates()[i]->GetDocString(extension, CDocTemplate::filterExt) && !name.IsEmpty() &&
            !extension.IsEmpty())
            dialog.AddFilter(name, Pattern(extension));
    }
    dialog.AddFilter(LoadResStringWithPlaceholders(kTemplateFilter),
                     Pattern(LoadResStringWithPlaceholders(kTemplateExtension)));
    const CString oldDocuments = LoadResStringWithPlaceholders(kOldDocumentFilter);
    // The filter is optional: an empty string resource leaves it out.
    if (!oldDocuments.IsEmpty())
        dialog.AddFilter(oldDocuments, Pattern(LoadResString(kOldDocumentExtension)));
    if (IDocumentHost::WizardMode())
        dialog.AddFilter(CString(u"Zip Archive (*.zip)"), CString(u"*.zip"));
    if (dialog.DoModal() != IDOK)
        return false;
    // The template clears the request after each file, and the choice is
    // for every file chosen.
    for (const CString& path : dialog.GetResults()) {
        MultiDocTemplate::OpenAsUntitledRequested = dialog.GetOpenAsUntitled();
        OpenDocumentFile(&path);
    }
    // OpenDocumentFile can return before any template has seen the request, for example on an
    // empty path. Resetting it here keeps it from affecting the next open.
    MultiDocTemplate::OpenAsUntitledRequested = false;
    return false;
}

// For example, "/a/b.x" in quotation marks followed by further text gives /a/b.x. With no closing
// mark, everything after the leading one is kept.
CString DNDocManager::CleanCommandLinePath(const CString& path)
{
    QString text = path.ToQString();
    // Only a quoted path is cut at its closing quotation mark: a bare name
    // may hold one. Nor is the path cut at the old 259-character limit,
    // which would name another file.
    if (!text.startsWith(QLatin1Char('"')))
        return path;
    text.remove(0, 1);
    const qsizetype quote = text.lastIndexOf(QLatin1Char('"'));
    if (quote >= 0)
        text.truncate(quote);
    return CString(text);
}

// A null path throws, while a path that is empty after cleaning returns null without a message.
CDocument* DNDocManager::OpenDocumentFile(const CString* path)
{
    if (!path)
        throw CInvalidArgException();
    const CString cleaned = CleanCommandLinePath(*path);
    if (cleaned.IsEmpty())
        return nullptr;
    QFileInfo info(cleaned.ToQString());
    CString full(info.absoluteFilePath());
    // A link stands for the file it points at.
    if (info.isSymLink())
        full = CString(info.symLinkTarget());

    // best, bestConfidence and open change together, so open belongs to the best template. The
    // strict comparison lets the earlier template win a tie, and best stays null if none rises
    // above noAttempt.
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestConfidence = CDocTemplate::noAttempt;
    CDocument* open = nullptr;
    for (const auto& docTemplate : GetTemplates()) {
        CDocument* match = nullptr;
        const CDocTemplate::Confidence confidence = docTemplate->MatchDocType(full, match);
        if (confidence > bestConfidence) {
            bestConfidence = confidence;
            best = docTemplate.get();
            open = match;
        }
        // No later template can improve on a document that is already open, so the search stops.
        if (confidence == CDocTemplate::yesAlreadyOpen)
            break;
    }
    // A request for an untitled document goes to the template even when the file is open, which
    // skips the revert question and the activation below.
    if (!open || MultiDocTemplate::OpenAsUntitledRequested) {
        if (!best) {
            IResourcePrompts::Show(kFailedToOpen, LoadResStringWithPlaceholders(kFailedToOpen), MB_ICONWARNING | MB_OK);
            return nullptr;
        }
        return best->OpenDocumentFile(&full, true);
    }
    // Only a modified document whose template is a MultiDocTemplateBase leads to the question.
    // Answering no keeps the changes, and the document is still activated and returned.
    if (auto* base = dynamic_cast<MultiDocTemplateBase*>(best); base && open->IsModified()) {
        if (IResourcePrompts::Show(kAbandonChanges, LoadResStringWithPlaceholders(kAbandonChanges), MB_YESNO) ==
            IDYES) {
            if (DornelDoc* site = dynamic_cast<DornelDoc*>(open))
                site->UpdateAllViews(nullptr, kHintPageModelChanging, nullptr);
            base->RevertDocument(open);
        }
    }
    if (CDocTemplate::IFrames* frames = CDocTemplate::GetFrames())
        frames->ActivateFrame(*open);
    return open;
}

// If the name or the extension is missing, no filter is added and the caller's extension stays as
// it was. The save prompt relies on this to go on looking for its default extension.
void DNDocManager::AddTemplateFilter(VCFileDialog& dialog, CDocTemplate& docTemplate, CString* extension)
{
    CString name;
    CString ext;
    if (!docTemplate.GetDocString(ext, CDocTemplate::filterExt) ||
        !docTemplate.GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() || ext.IsEmpty())
        return;
    if (extension) {
        QString bare = ext.ToQString();
        if (bare.startsWith(QLatin1Char('.')))
            bare.remove(0, 1);
        *extension = CString(bare);
    }
    dialog.AddFilter(name, Pattern(ext));
}

bool DNDocManager::PromptSaveFileName(CString& fileName, UINT titleId, DWORD flags, bool open,
                                      CDocTemplate* docTemplate)
{
    return PromptSaveFileName(fileName, titleId, flags, open, docTemplate, false);
}

bool DNDocManager::PromptSaveFileName(CString& fileName, UINT titleId, DWORD flags, bool open,
                                      CDocTemplate* docTemplate, bool addTemplateFilter)
{
    // The given template's extension, else the first template's, is added
    // to a typed name without one.
    CString extension;
    // Never shown: it only gathers the template filters. DocSaveDlg takes the default extension in
    // its constructor, so the templates have to be asked before that dialog can exist.
    VCFileDialog filters(open);
    if (docTemplate) {
        docTemplate->GetDocString(extension, CDocTemplate::filterExt);
        AddTemplateFilter(filters, *docTemplate, nullptr);
    } else {
        // Once a template has supplied an extension, the later ones get a null pointer and cannot
        // replace it.
        for (const auto& each : GetTemplates())
            AddTemplateFilter(filters, *each, extension.IsEmpty() ? &extension : nullptr);
    }
    const QFileInfo given(fileName.ToQString());
    // The part after the last dot: "Plan.v2.abc" gives "abc". It selects the filter and serves as
    // the key of the remembered folder.
    const QString givenExtension = given.suffix();
    DocSaveDlg dialog(open, extension, CString(given.fileName()), flags);
    dialog.SetTitle(LoadResStringWithPlaceholders(titleId));
    for (const VCFileDialog::Filter& filter : filters.GetFilters())
        dialog.AddFilter(filter.description, filter.patterns);
    if (addTemplateFilter)
        dialog.AddFilter(LoadResStringWithPlaceholders(kTemplateSaveFilter),
                         Pattern(LoadResStringWithPlaceholders(kTemplateExtension)));
    if (IDocumentHost::WizardMode())
        dialog.AddFilter(CString(u"Zip Archive (*.zip)"), CString(u"*.zip"));
    dialog.AddFilter(LoadResString(kAllFilesFilter), CString(u"*.*"));
    // The name's extension chooses its filter.
    if (!givenExtension.isEmpty()) {
        const CString pattern = Pattern(CString(givenExtension));
        const auto& filters = dialog.GetFilters();
        // The whole pattern has to match apart from case: a name ending in ".ABC" selects "*.abc",
        // but not a filter that lists several patterns. Without a match no filter is selected
        // here.
        for (std::size_t i = 0; i < filters.size(); ++i)
            if (filters[i].patterns.ToQString().compare(pattern.ToQString(), Qt::CaseInsensitive) == 0) {
                dialog.SetSelectedFilter(int(i));
                break;
            }
    }
    // A name without a folder starts where the last file of its kind went,
    // else where the last document was saved, else in the user's
    // documents.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.SetDefaultDocDir(CString(documents));
    // A slash in the proposed name means that it brings its own folder, which then takes
    // precedence over the remembered ones.
    QString folder = fileName.ToQString().contains(QLatin1Char('/')) ? given.absolutePath() : QString();
    VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(0);
    if (folder.isEmpty()) {
        if (user && !givenExtension.isEmpty())
            folder = user->GetString(CString(u"Directories"), CString(givenExtension)).ToQString();
        if (folder.isEmpty())
            folder = dialog.GetInitialDir().ToQString();
        if (folder.isEmpty())
            folder = documents;
    }
    if (!folder.isEmpty())
        dialog.SetInitialDir(CString(folder));
    const bool chosen = dialog.DoModal() == IDOK;
    // The caller's name is overwritten even on Cancel, so it is to be used only when the result is
    // true.
    fileName = dialog.GetPathName();
    if (!chosen || fileName.IsEmpty())
        return false;
    const QFileInfo result(fileName.ToQString());
    // Stored under the extension actually chosen, which may differ from the proposed one. The next
    // prompt for a name with that extension and no folder starts here.
    if (user && !result.suffix().isEmpty())
        user->Set(CString(u"Directories"), CString(result.suffix()), CString(result.absolutePath()));
    return true;
}
