#pragma once

#include "platform/mfc/CDocTemplate.h"

// A template whose documents each have their own frames; untitled
// documents are numbered from 1.
class CMultiDocTemplate : public CDocTemplate
{
public:
    using CDocTemplate::CDocTemplate;

    // A new document (null path: untitled, through OnNewDocument; else read
    // with OnOpenDocument) with its frame; null, with no document left
    // behind, when it cannot be made or read.
    CDocument* OpenDocumentFile(const CString* path, bool makeVisible = true) override;
    // The document name followed by the next number, which is then used.
    void SetDefaultTitle(CDocument* document) override;

    int GetUntitledCount() const { return m_nUntitledCount; }

protected:
    // The document name followed by the number, or the untitled name
    // without one when the document name is empty; the counter rises
    // either way.
    void SetNumberedTitle(CDocument* document, int number);
    // The title for untitled documents when the document name is empty.
    virtual CString UntitledName() const;
    int m_nUntitledCount = 0;
};
