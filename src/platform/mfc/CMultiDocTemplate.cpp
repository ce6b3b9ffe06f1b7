/*
 * Creates a document, fills it from a path or as a new one, gives it a frame and returns it only
 * when all of that worked. The title is set after these steps, so a failed attempt uses up no
 * untitled number.
 */
#include "platform/mfc/CMultiDocTemplate.h"

#include "platform/mfc/CDocument.h"

CDocument* CMultiDocTemplate::OpenDocumentFile(const CString* path, bool makeVisible)
{
    CDocument* document = CreateNewDocument();
    if (!document)
        return nullptr;
    AddDocument(document);
    const bool read = path ? document->OnOpenDocument(*path) : document->OnNewDocument();
    if (!read || !CreateNewFrame(document)) {
        // Taken out before the delete, so that the template is not left with a pointer to a freed
        // document.
        RemoveDocument(document);
        delete document;
        return nullptr;
    }
    if (path) {
        document->SetPathName(*path);
    } else {
        SetDefaultTitle(document);
    }
    InitialUpdateFrame(document, makeVisible);
    return document;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* document)
{
    SetNumberedTitle(document, m_nUntitledCount + 1);
}

void CMultiDocTemplate::SetNumberedTitle(CDocument* document, int number)
{
    CString name;
    if (GetDocString(name, docName) && !name.IsEmpty())
        document->SetTitle(CString(name.ToQString() + QString::number(number)));
    else
        document->SetTitle(UntitledName());
    // Goes up by one and is not set to the number passed in.
    ++m_nUntitledCount;
}

CString CMultiDocTemplate::UntitledName() const
{
    return CString(u"Untitled");
}
