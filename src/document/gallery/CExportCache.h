#pragma once

#include "platform/mfc/CString.h"

class CObject;
class DornelDoc;

// The cache of the document's exported bitmaps, kept in a folder of its
// own (stored as "ExportCachePath").
class CExportCache
{
public:
    CExportCache(DornelDoc* document, const CString& folder) : m_pDocument(document), m_strFolder(folder) {}

    DornelDoc* GetDocument() const { return m_pDocument; }
    const CString& GetFolder() const { return m_strFolder; }
    // The cache keeps a second path beside its folder; empty until set.
    const CString& GetSecondPath() const { return m_strSecondPath; }
    void SetSecondPath(const CString& path) { m_strSecondPath = path; }

    // Work held back while the document is busy; with stop, work under way
    // is abandoned too.
    void Hold(bool stop)
    {
        m_bHeld = true;
        m_bStopped = m_bStopped || stop;
    }
    void Release() { m_bHeld = m_bStopped = false; }
    // Work stopped for a suspension starts again (still held while
    // suspensions remain).
    void Restart() { m_bStopped = false; }
    bool IsHeld() const { return m_bHeld; }
    bool IsStopped() const { return m_bStopped; }

    // Something the cached bitmaps depend on changed (2: the web picture
    // options); the last notice is kept for the worker.
    void Notify(int notice, CObject* object)
    {
        m_nLastNotice = notice;
        m_pLastNoticeObject = object;
    }
    int GetLastNotice() const { return m_nLastNotice; }
    CObject* GetLastNoticeObject() const { return m_pLastNoticeObject; }

private:
    DornelDoc* m_pDocument;
    CString m_strFolder;
    CString m_strSecondPath;
    bool m_bHeld = false;
    bool m_bStopped = false;
    int m_nLastNotice = -1;
    CObject* m_pLastNoticeObject = nullptr;
};
