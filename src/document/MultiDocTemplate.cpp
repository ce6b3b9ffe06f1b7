/*
 * Opens a path into a document and gives it a frame. OpenDocumentFileEx refuses a missing file,
 * probes whether the file can be written and whether it is empty, then picks a reused or newly
 * made document and fills it; a new one is added to the template only after its frame exists. Last
 * it decides whether the document stays bound to the file or is detached as untitled. A static
 * request flag, a backup name or the member that OpenAsUntitled sets around its own call forces
 * untitled without asking.
 */
#include "document/MultiDocTemplate.h"

#include "document/CFileLock.h"
#include "document/DocumentFileNames.h"
#include "document/DornelDoc.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr UINT kFailedToOpen = 61697;
constexpr UINT kOpenElsewhere = 4821;
constexpr UINT kReadOnlyOpenUntitled = 4820;
constexpr UINT kCmdDetachFromFile = 257;

} // namespace

bool MultiDocTemplate::OpenAsUntitledRequested = false;

CDocument* MultiDocTemplate::OpenDocumentFile(const CString* path, bool makeVisible)
{
    return OpenDocumentFileEx(path, makeVisible, true, false);
}

bool MultiDocTemplate::AsksOpenUntitled(const CString& path, int writeError) const
{
    // A sharing violation gets the in-use wording, other write errors the read-only one.
    const UINT id = writeError == CFileLock::kSharingViolation ? kOpenElsewhere : kReadOnlyOpenUntitled;
    const CString text(FormatChecked(LoadResStringWithPlaceholders(id), {path}));
    return IResourcePrompts::Show(id, text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

CDocument* MultiDocTemplate::OpenDocumentFileEx(const CString* path, bool makeVisible, bool addToRecent,
                                                bool sendOpenCommand)
{
    if (!path)
        return CMultiDocTemplate::OpenDocumentFile(nullptr, makeVisible);
    if (!VCFileName::Exists(*path)) {
        IResourcePrompts::Show(kFailedToOpen, LoadResStringWithPlaceholders(kFailedToOpen), MB_ICONWARNING | MB_OK);
        return nullptr;
    }
    bool empty = false;
    const int writeError = CFileLock::ProbeWrite(*path, &empty);

    // An empty file does not take over an untouched window; it gets a new document of its own.
    DornelDoc* document = empty ? nullptr : FindReusableDocument();
    const bool created = document == nullptr;
    if (created) {
        document = dynamic_cast<DornelDoc*>(CreateNewDocument());
        if (!document)
            return nullptr;
    }
    if (empty) {
        document->OnNewDocument();
        document->SetPathName(*path, true);
        document->SetTitle(*path);
    } else if (!document->OnOpenDocument(*path)) {
        // Only a document made here is deleted; a reused one is still in the template's list.
        if (created)
            delete document;
        return nullptr;
    }
    if (created) {
        if (!CreateNewFrame(document)) {
            delete document;
            return nullptr;
        }
        AddDocument(document);
    }

    bool untitled = OpenAsUntitledRequested || m_bOpenAsUntitled || DocumentFileNames::IsBackupName(*path);
    // The user is asked only when untitled is not already decided; file kind 3 skips the question
    // and stays bound despite the write error.
    if (!untitled && writeError != 0 && document->GetFileKind() != 3)
        untitled = AsksOpenUntitled(*path, writeError);
    if (untitled) {
        document->DetachFromFile(false);
        document->GetCmdStack()->OnExternalEdit();
        document->GetFileLock().Release();
    }
    OpenAsUntitledRequested = false;
    // The second argument adds the path to the recent files; an untitled document skips the call,
    // which would also give it the file's path again.
    if (addToRecent && !untitled)
        document->SetPathName(*path, true);
    InitialUpdateFrames(document, makeVisible);
    if (sendOpenCommand)
        document->OnCmdMsg(kCmdDetachFromFile, 0, nullptr);
    return document;
}

DornelDoc* MultiDocTemplate::OpenAsUntitled(const CString& path)
{
    m_bOpenAsUntitled = true;
    CDocument* document = OpenDocumentFileEx(&path, true, false, true);
    m_bOpenAsUntitled = false;
    return dynamic_cast<DornelDoc*>(document);
}
