/*
 * Takes a document through saving and closing and keeps its path, title and modified flag in step.
 * Save and Save As meet in DoSave, which asks the current CDocManager for a name when it has none
 * and leaves the writing to OnSaveDocument. Close asks about changes once, then closes the windows
 * through the installed frames, or the document directly when it has none.
 */
#include "platform/mfc/CDocument.h"

#include <QFileInfo>

#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CDocTemplate.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument()
{
    GetMessageMap().OnCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    GetMessageMap().OnCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    GetMessageMap().OnCommand(ID_FILE_CLOSE, [this] { OnFileClose(); });
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    CloseWithoutAsking();
}

void CDocument::CloseWithoutAsking()
{
    CDocTemplate::IFrames* frames = CDocTemplate::GetFrames();
    const std::vector<CFrameWnd*> windows = frames ? frames->GetViewFrames(*this) : std::vector<CFrameWnd*>();
    if (windows.empty()) {
        OnCloseDocument();
        return;
    }
    // Answered once: the windows closing below do not ask again. The last
    // one to close closes the document, which may delete it.
    SetCloseAnswered(true);
    // The loop uses local copies and no member, because closing a window may delete this document.
    for (CFrameWnd* window : windows)
        frames->CloseFrame(window);
}

CDocument::~CDocument()
{
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

// The path "dir/a.txt" is stored in absolute form, with "a.txt" as the title.
void CDocument::SetPathName(const CString& path, bool addToRecent)
{
    const QFileInfo info(path.ToQString());
    m_strPathName = CString(info.absoluteFilePath());
    SetTitle(CString(info.fileName()));
    if (addToRecent)
        CDocManager::AddToRecentFileList(m_strPathName);
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const CString&)
{
    return false;
}

bool CDocument::OnSaveDocument(const CString&)
{
    return false;
}

void CDocument::OnCloseDocument()
{
    // RemoveDocument also clears m_pDocTemplate, so the destructor does not leave the list a
    // second time.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
    // After this the object may be gone; callers must not touch it.
    if (m_bAutoDelete)
        delete this;
}

bool CDocument::CanCloseFrame(CFrameWnd* frame)
{
    if (m_bCloseAnswered)
        return true;
    if (CDocTemplate::IFrames* frames = CDocTemplate::GetFrames()) {
        // While another frame shows the document, closing this one loses nothing, so there is no
        // need to ask.
        for (CFrameWnd* other : frames->GetViewFrames(*this))
            if (other != frame)
                return true;
    }
    return SaveModified();
}

bool CDocument::DoSave(const CString* path, bool replace)
{
    // Must be a copy: DoFileSave passes the address of m_strPathName, which SetPathName overwrites
    // below.
    CString target = path ? *path : CString();
    if (target.IsEmpty()) {
        target = m_strPathName;
        if (replace && target.IsEmpty())
            target = m_strTitle;
        CDocManager* manager = CDocManager::Get();
        if (!manager ||
            !manager->PromptSaveFileName(target, replace ? kTitleSave : kTitleSaveCopy, kSavePromptFlags, false,
                                     m_pDocTemplate))
            return false;
    }
    if (!OnSaveDocument(target))
        return false;
    // Saving a copy leaves the document's own path and modified flag as they were.
    if (replace) {
        SetPathName(target);
        SetModifiedFlag(false);
    }
    return true;
}

bool CDocument::DoFileSave()
{
    const QFileInfo info(m_strPathName.ToQString());
    // A file that no longer exists is not a reason to ask; it is saved to the same path again.
    if (m_strPathName.IsEmpty() || (info.exists() && !info.isWritable()))
        return DoSave(nullptr);
    return DoSave(&m_strPathName);
}
