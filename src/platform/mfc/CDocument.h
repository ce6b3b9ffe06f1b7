#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

// Base of the program's documents. The document layer builds on it; an
// archive carries one in m_pDocument.
class CDocument : public CObject
{
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override = default;

    // The file the document was opened from or last saved to; empty while
    // untitled.
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const CString& path, bool addToRecent = true)
    {
        (void)addToRecent;
        m_strPathName = path;
    }

private:
    CString m_strPathName;
};
