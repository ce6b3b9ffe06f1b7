/*
 * Finds, refreshes, reverts and creates documents for the program's template. InitialUpdateFrames
 * is the shared step by which FindOpenDocument and RevertDocument bring the frames up to date, and
 * it sends hint 1 after the frames are updated. Documents that are not a DornelDoc go without the
 * hints and the autosave hook.
 */
#include "document/MultiDocTemplateBase.h"

#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr LONG kHintDocumentReplaced = 1;
constexpr LONG kHintReloaded = 15;
constexpr UINT kUntitled = 61443;
constexpr UINT kCmdAutoSaveBackup = 256;

} // namespace

MultiDocTemplateBase::MultiDocTemplateBase(UINT resourceId, const CRuntimeClass* documentClass)
    : CMultiDocTemplate(resourceId, documentClass, LoadResStringWithPlaceholders(resourceId))
{
}

DornelDoc* MultiDocTemplateBase::FindReusableDocument()
{
    const std::vector<CDocument*>& documents = GetDocuments();
    for (auto it = documents.rbegin(); it != documents.rend(); ++it) {
        DornelDoc* document = dynamic_cast<DornelDoc*>(*it);
        if (document && document->IsEmptyAndUnmodified())
            return document;
    }
    return nullptr;
}

void MultiDocTemplateBase::InitialUpdateFrames(CDocument* document, bool makeVisible)
{
    InitialUpdateFrame(document, makeVisible);
    if (DornelDoc* site = dynamic_cast<DornelDoc*>(document))
        site->UpdateAllViews(nullptr, kHintDocumentReplaced, nullptr);
}

CDocument* MultiDocTemplateBase::FindOpenDocument(const CString& path)
{
    for (CDocument* document : GetDocuments()) {
        // Paths are compared as text, so two spellings of one file, such as a relative and a full
        // path, do not match.
        if (document->GetPathName().ToQString().compare(path.ToQString(), Qt::CaseInsensitive) == 0) {
            InitialUpdateFrames(document, false);
            return document;
        }
    }
    return nullptr;
}

bool MultiDocTemplateBase::RevertDocument(CDocument* document)
{
    if (DornelDoc* site = dynamic_cast<DornelDoc*>(document)) {
        // A failed reload returns before any hint or frame update, so the views are not told of a
        // change.
        if (!site->ReloadFromFile())
            return false;
        site->UpdateAllViews(nullptr, kHintReloaded, nullptr);
        InitialUpdateFrames(document, true);
        return true;
    }
    // Any other kind of document is read again from its own path, and its frames are updated even
    // when the read fails.
    const CString path = document->GetPathName();
    const bool read = document->OnOpenDocument(path);
    InitialUpdateFrames(document, true);
    return read;
}

CString MultiDocTemplateBase::UntitledName() const
{
    return LoadResString(kUntitled);
}

CDocument* MultiDocTemplateBase::CreateNewDocument()
{
    CDocument* document = CMultiDocTemplate::CreateNewDocument();
    // The lambda captures the raw document pointer, so it must not be called once the document is
    // deleted. A null from the base class fails the cast and is returned unchanged.
    if (DornelDoc* site = dynamic_cast<DornelDoc*>(document))
        site->GetAutoSave().Attach([site] { site->OnCmdMsg(kCmdAutoSaveBackup, 0, nullptr); });
    return document;
}
