#pragma once

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CString.h"

class CDocTemplate;
class CFrameWnd;

// Base of the program's documents. The document layer builds on it; an
// archive carries one in m_pDocument. It holds what the framework keeps
// for every document: the file path, the title, the template that made it
// and the modified flag; windows are the application's business. Its views
// offer it Save (57603), Save As (57604) and Close (57602).
class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)

public:
    enum : UINT
    {
        ID_FILE_CLOSE = 57602,
        ID_FILE_SAVE = 57603,
        ID_FILE_SAVE_AS = 57604,
    };

    CDocument();
    // Leaves its template's list.
    ~CDocument() override;

    const CString& GetPathName() const { return m_strPathName; }
    // Takes the absolute path and the file's name as title; with
    // addToRecent the path goes to the top of the recent-file list.
    virtual void SetPathName(const CString& path, bool addToRecent = true);
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const CString& title) { m_strTitle = title; }

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    void SetDocTemplate(CDocTemplate* docTemplate) { m_pDocTemplate = docTemplate; }
    // A closed document deletes itself unless this is cleared.
    bool IsAutoDelete() const { return m_bAutoDelete; }
    void SetAutoDelete(bool autoDelete) { m_bAutoDelete = autoDelete; }

    virtual bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // Empties the document for a fresh start: no contents, no path, not
    // modified.
    virtual bool OnNewDocument();
    // The framework reads nothing itself; documents that have a file form
    // override these two.
    virtual bool OnOpenDocument(const CString& path);
    virtual bool OnSaveDocument(const CString& path);
    // Leaves the template's list and, when auto-deleting, deletes itself.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}

    // Before the frame closes: true when the document has another frame, or
    // when SaveModified lets it go, or when the user already answered.
    virtual bool CanCloseFrame(CFrameWnd* frame);
    // Set once the user has answered about the unsaved changes (saved them
    // or let them go) before the document's windows close, so that closing
    // them does not ask again.
    void SetCloseAnswered(bool answered) { m_bCloseAnswered = answered; }
    bool IsCloseAnswered() const { return m_bCloseAnswered; }
    // Whether unsaved changes may be left; without anyone to ask, only an
    // unmodified document may.
    virtual bool SaveModified() { return !IsModified(); }

    // Save As when path is null or empty: asks for a name through the
    // document manager; replace makes the saved file the document's own.
    virtual bool DoSave(const CString* path, bool replace = true);
    // Save: to the document's own file unless it has none or cannot be
    // written, else Save As.
    virtual bool DoFileSave();

    // The three commands: Save, Save As, and Close, which asks about
    // unsaved changes and then closes every window of the document.
    void OnFileSave() { DoFileSave(); }
    void OnFileSaveAs() { DoSave(nullptr); }
    void OnFileClose();
    // Closes the document and its windows without asking about unsaved
    // changes (the caller has asked); the document may be deleted.
    void CloseWithoutAsking();

protected:
    CString m_strPathName;
    CString m_strTitle;
    CDocTemplate* m_pDocTemplate = nullptr;
    bool m_bModified = false;
    bool m_bAutoDelete = true;
    bool m_bCloseAnswered = false;
};
