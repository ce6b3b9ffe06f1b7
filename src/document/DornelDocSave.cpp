// The save commands: Save, Save As, the auto-save backup, forgetting the
// file, reloading it and the older compound form.
#include "document/DornelDoc.h"

#include <QFileInfo>

#include <exception>

#include "document/DocSignature.h"
#include "document/DocSummary.h"
#include "document/DocumentFileNames.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentHost.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr LONG kHintRelayText = 34;
constexpr UINT kChangedOnDisk = 2470;
constexpr UINT kOpenAlready = 2471;
constexpr UINT kReadOnly = 2472;
constexpr UINT kSaveFailed = 2394;
constexpr int kSaveToNewFile = 26571;
constexpr UINT kCmdAutoSaveBackup = 256;
constexpr UINT kCmdDetachFromFile = 257;
constexpr UINT kCmdSaveLegacyDocument = 31612;
// Used as a bit mask: DoSave keeps this bit of m_nSaveMode when there are no linked resources to
// choose about.
constexpr int kSaveModeLinked = 1;

// Compares the UNC forms as text, ignoring case, so two spellings that differ only in case count
// as one file.
bool SamePath(const CString& first, const CString& second)
{
    return VCFileName::ToUNC(first).ToQString().compare(VCFileName::ToUNC(second).ToQString(), Qt::CaseInsensitive) ==
           0;
}

} // namespace

// A path ending in the document's or the template's extension stays as it is, and so does an empty
// one. Any other path is changed in memory only; no file is renamed here. Callers run this before
// they read m_strPathName or m_nFileKind, since both can change.
void DornelDoc::EnsureDocumentExtension()
{
    if (IDocumentHost::WizardMode() || m_strPathName.IsEmpty())
        return;
    const QString extension = QFileInfo(m_strPathName.ToQString()).suffix();
    const CString document = DocumentFileNames::GetDocumentExtension();
    if (extension.compare(document.ToQString(), Qt::CaseInsensitive) == 0 ||
        extension.compare(DocumentFileNames::GetTemplateExtension().ToQString(), Qt::CaseInsensitive) == 0)
        return;
    m_strPathName = DocumentFileNames::SetExtension(m_strPathName, document);
    m_nFileKind = 4;
    m_bSaveOriginalOnSave = false;
    // DoSave compares the stored time with the file's, so the time has to follow the new path.
    RefreshFileTime();
}

// False means there is no name to save under, whether the prompt was given up or there is no
// document manager. Callers stop without a message.
bool DornelDoc::PromptForSaveName(CString& name, UINT titleId)
{
    CDocManager* manager = CDocManager::Get();
    return manager && manager->PromptSaveFileName(name, titleId, kSavePromptFlags, false, m_pDocTemplate);
}

// True means the save must stop and the user has already been told why, so callers add no message.
// A target that doesn't exist yet passes the read-only test.
bool DornelDoc::RefuseSaveTarget(const CString& target)
{
    const QFileInfo file(target.ToQString());
    // A file without its owner's write permission is read only, even to a
    // user whom the system would let write it.
    if (file.exists() && (!file.isWritable() || !(file.permissions() & QFileDevice::WriteOwner))) {
        IResourcePrompts::Show(kReadOnly, LoadResStringWithPlaceholders(kReadOnly), MB_ICONWARNING | MB_OK);
        return true;
    }
    if (m_pDocTemplate) {
        for (CDocument* other : m_pDocTemplate->GetDocuments()) {
            // This document is skipped so that it can save over its own file, and untitled
            // documents have no path to clash with.
            if (other != this && !other->GetPathName().IsEmpty() && SamePath(other->GetPathName(), target)) {
                IResourcePrompts::Show(kOpenAlready, LoadResStringWithPlaceholders(kOpenAlready), MB_OK);
                return true;
            }
        }
    }
    return false;
}

// Without a path, or with an empty one, the user is asked for a name. With replace the document
// moves to the saved file; without it the save is a copy. False covers a cancelled prompt, a
// refused target and a failed write alike.
bool DornelDoc::DoSave(const CString* path, bool replace)
{
    // SaveCompoundFile reads this flag to decide whether title and revision number start afresh.
    // An empty but non-null path still prompts, yet doesn't count as a first save.
    m_bFirstSave = path == nullptr;
    CString target = path ? *path : CString();
    if (target.IsEmpty()) {
        EnsureDocumentExtension();
        target = m_strPathName;
        // Only an untitled document being saved, not copied, gets a suggestion built from its
        // title and the template's filter extension.
        if (replace && target.IsEmpty()) {
            target = DocumentFileNames::CutTitleForFileName(m_strTitle);
            CString extension;
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt) &&
                !extension.IsEmpty())
                target = CString(target.ToQString() + extension.ToQString());
        }
        if (!PromptForSaveName(target, replace ? kTitleSave : kTitleSaveCopy))
            return false;
        if (m_KeyValues.m_bPackage) {
            const bool linkedEnabled = m_pResources->HasLinkedResources();
            // The dialog edits a local copy, so on cancel m_nSaveMode still holds the old mode and
            // the package flag can be set back from it.
            int mode = m_nSaveMode;
            IDocumentDialogs* dialogs = IDocumentDialogs::Get();
            if (!dialogs || !dialogs->AskPackageOptions(mode, linkedEnabled)) {
                m_KeyValues.m_bPackage = m_nSaveMode != 0;
                return false;
            }
            // With nothing linked, the dialog's linked bit is ignored and the old one kept: an old
            // mode of 1 and an answer of 2 give (2 & ~1) | (1 & 1) = 3.
            if (!linkedEnabled)
                mode = (mode & ~kSaveModeLinked) | (m_nSaveMode & kSaveModeLinked);
            m_nSaveMode = mode;
        }
    }
    if (RefuseSaveTarget(target))
        return false;
    // Asked only when writing over the document's own file. If its time can't be read, the save
    // goes on without the question.
    if (!m_strPathName.IsEmpty() && VCFileName::IsSameFile(target, m_strPathName)) {
        qint64 time = 0;
        if (VCFileName::GetModificationTime(target, time) && time != m_fileTime &&
            IResourcePrompts::Show(kChangedOnDisk, LoadResStringWithPlaceholders(kChangedOnDisk),
                                   MB_ICONWARNING | MB_YESNO) != IDYES)
            return false;
    }
    // Must be worked out before SetPathName below, after which the two paths would match.
    const bool changed = !SamePath(target, m_strPathName);
    // A copy leaves the document bound to its own file.
    const bool remember = m_bRememberSavedPath;
    m_bRememberSavedPath = remember && replace;
    const bool saved = OnSaveDocument(target);
    m_bRememberSavedPath = remember;
    if (!saved)
        return false;
    if (replace) {
        SetPathName(target);
        m_strLastSavedPath = m_strPathName;
        // Takes the time of the file just written, so the next save doesn't mistake it for a
        // change made by someone else.
        RefreshFileTime();
        // The save wrote a new file: the lock moves onto it.
        m_fileLock.SetPath(m_strPathName);
        // Fields may show the file's name.
        if (changed)
            UpdateAllViews(nullptr, kHintRelayText, nullptr);
    }
    return true;
}

// Kind 3 and untitled documents go straight to DoSave, which asks for a name. For others the
// signature's answer decides: cancel stops, kSaveToNewFile also leads to DoSave, and anything else
// saves through the base class.
bool DornelDoc::DoFileSave()
{
    EnsureDocumentExtension();
    if (m_nFileKind != 3 && !m_strPathName.IsEmpty()) {
        const int answer = GetSignature().ConfirmSaveOverOtherVersion();
        if (answer == IDCANCEL)
            return false;
        if (answer != kSaveToNewFile)
            return CDocument::DoFileSave();
    }
    return DoSave(nullptr, true);
}

// The command position counts as saved only after the write succeeded, so a failed save leaves the
// document as modified as before.
bool DornelDoc::OnSaveDocument(const CString& path)
{
    if (!SaveDocumentFile(path, m_nSaveMode))
        return false;
    RememberSavedCmdPosition();
    return true;
}

bool DornelDoc::WriteCompoundFile(const CString& path)
{
    return SaveToNewCompoundFile(path);
}

// DoSave and OnSaveDocument update the saved state even for a copy, so it is noted first and put
// back whatever the result. A standard exception counts as a failed save, which lets the restoring
// lines run.
bool DornelDoc::SaveCopyAs(const CString& path)
{
    // A copy leaves the document bound to its own file, as modified as it
    // was.
    const long savedVersion = m_lSavedVersion;
    const bool marked = m_bMarkedModified;
    const bool firstSave = m_bFirstSave;
    bool saved = false;
    try {
        saved = DoSave(&path, false);
    } catch (const std::exception&) {
        saved = false;
    }
    m_lSavedVersion = savedVersion;
    m_bMarkedModified = marked;
    m_bFirstSave = firstSave;
    return saved;
}

void DornelDoc::OnAutoSaveBackup()
{
    if (!IsModified())
        return;
    // Put back after the save, so that a backup doesn't count as a revision of the document.
    const int revision = GetSummary().GetSummaryInfo().GetRevisionNumber();
    // While this is set, SaveCompoundFile just writes the file and leaves the document's path,
    // title and saved position alone.
    m_bAutoSaving = true;
    const bool saved = SaveCopyAs(m_autoSave.GetBackupName());
    m_bAutoSaving = false;
    GetSummary().GetSummaryInfo().SetRevisionNumber(revision);
    // After a backup the service waits for the next change; a failed one
    // is tried again at the next tick.
    if (!saved)
        m_autoSave.SetModified(true);
}

void DornelDoc::DetachFromFile(bool addToRecent)
{
    // Opening a design as untitled detaches twice (once while opening, once
    // through the open command): the second time must not take another number.
    const bool alreadyUntitled = m_strPathName.IsEmpty() && m_bInTempStorage;
    // Has to come before the path is emptied, because AddToRecentFiles reads m_strPathName.
    if (addToRecent)
        AddToRecentFiles();
    m_strPathName.Empty();
    m_bMarkedModified = false;
    m_bSaveOriginalOnSave = false;
    RefreshFileTime();
    if (m_pDocTemplate && !alreadyUntitled)
        m_pDocTemplate->SetDefaultTitle(this);
    m_pCmdStack->OnExternalEdit();
    m_bInTempStorage = true;
    m_fileLock.Release();
}

// Prefers the last saved path over the current one. A file that can be probed and is empty gives
// an empty document and counts as success; anything else goes through OnOpenDocument.
bool DornelDoc::ReloadFromFile()
{
    const CString file = m_strLastSavedPath.IsEmpty() ? m_strPathName : m_strLastSavedPath;
    bool empty = false;
    // Our own hold on the file is no reason to think it in use.
    const bool held = m_fileLock.IsLocked();
    m_fileLock.Unlock();
    if (CFileLock::ProbeWrite(file, &empty) == 0 && empty) {
        DeleteContents();
        if (held)
            m_fileLock.Lock();
        return true;
    }
    return OnOpenDocument(file);
}

void DornelDoc::SaveLegacyDocument()
{
    // Makes SaveCompoundFile set the title from the chosen file name and the revision number to 0.
    m_bFirstSave = true;
    EnsureDocumentExtension();
    CString name = m_strPathName;
    if (!PromptForSaveName(name, kTitleSaveCopy))
        return;
    if (!RefuseSaveTarget(name))
        SaveCompoundFile(name);
}

// Outside an auto-save, success binds the document to the written file and marks it as saved, and
// failure shows a message.
bool DornelDoc::SaveCompoundFile(const CString& path)
{
    if (m_bAutoSaving)
        return WriteCompoundFile(path);
    if (m_nFileKind == 2) {
        m_strPathName.Empty();
        m_nFileKind = 0;
    }
    if (m_bFirstSave) {
        // Set before writing so that the new file carries them. The title keeps the extension: a
        // path ending in "/plan.abc" gives "plan.abc".
        GetSummary().GetSummaryInfo().SetTitle(CString(QFileInfo(path.ToQString()).fileName()));
        GetSummary().GetSummaryInfo().SetRevisionNumber(0);
    }
    // The writer replaces the file only once the new one is complete.
    if (!WriteCompoundFile(path)) {
        IResourcePrompts::Show(kSaveFailed, CString(FormatChecked(LoadResStringWithPlaceholders(kSaveFailed), {path})),
                               MB_ICONWARNING | MB_OK);
        return false;
    }
    // Stored as an absolute path, so a later change of the working directory can't make it point
    // elsewhere.
    m_strPathName = CString(QFileInfo(path.ToQString()).absoluteFilePath());
    m_nFileKind = 0;
    m_strLastSavedPath = m_strPathName;
    m_pCmdStack->OnExternalCommand(nullptr);
    RememberSavedCmdPosition();
    m_autoSave.SetModified(false);
    return true;
}

void DornelDoc::AddDocumentCommands()
{
    // The handlers capture a bare this, so they must not be called after the document is gone.
    GetMessageMap().OnCommand(kCmdAutoSaveBackup, [this] { OnAutoSaveBackup(); });
    GetMessageMap().OnCommand(kCmdDetachFromFile, [this] { DetachFromFile(true); });
    GetMessageMap().OnCommand(kCmdSaveLegacyDocument, [this] { SaveLegacyDocument(); });
}

void DornelDoc::AddToRecentFiles()
{
    CDocManager::AddToRecentFileList(m_strPathName);
}
