/*
 * Keeps the list of a template's open documents, creates new ones from their runtime class and
 * judges how well a path fits. AddDocument and RemoveDocument keep the list and the document's
 * back pointer in step. Window work goes to the one IFrames shared by all templates.
 */
#include "platform/mfc/CDocTemplate.h"

#include <QStringList>

#include <algorithm>

#include "platform/mfc/CDocument.h"

namespace {

CDocTemplate::IFrames* g_frames = nullptr;

} // namespace

void CDocTemplate::SetFrames(IFrames* frames)
{
    g_frames = frames;
}

CDocTemplate::IFrames* CDocTemplate::GetFrames()
{
    return g_frames;
}

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CString& docString)
    : m_nResourceId(resourceId), m_pDocClass(documentClass), m_strDocString(docString)
{
}

// Clearing the back pointer keeps a document destroyed later from calling RemoveDocument on a dead
// template. SetDocTemplate just stores the pointer, so the list does not change during the loop.
CDocTemplate::~CDocTemplate()
{
    // Documents outlive no template: they are told it is gone.
    for (CDocument* document : m_documents)
        document->SetDocTemplate(nullptr);
}

bool CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    // Empty fields count, so positions hold: in "A\n\nC" index 1 is found but empty, index 2 is C
    // and index 3 fails.
    const QStringList fields = m_strDocString.ToQString().split(QLatin1Char('\n'));
    if (index < 0 || index >= fields.size()) {
        text.Empty();
        return false;
    }
    text = CString(fields.at(index));
    return true;
}

void CDocTemplate::AddDocument(CDocument* document)
{
    if (std::find(m_documents.begin(), m_documents.end(), document) == m_documents.end())
        m_documents.push_back(document);
    document->SetDocTemplate(this);
}

void CDocTemplate::RemoveDocument(CDocument* document)
{
    const auto it = std::find(m_documents.begin(), m_documents.end(), document);
    if (it != m_documents.end())
        m_documents.erase(it);
    // A document that has since joined another template keeps that link.
    if (document->GetDocTemplate() == this)
        document->SetDocTemplate(nullptr);
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    CObject* object = m_pDocClass->CreateObject();
    if (!object)
        return nullptr;
    // The check must come before the static_cast, which verifies nothing itself. An object of
    // another class is deleted here, as nobody else owns it.
    if (!object->IsKindOf(RUNTIME_CLASS(CDocument))) {
        delete object;
        return nullptr;
    }
    return static_cast<CDocument*>(object);
}

bool CDocTemplate::CreateNewFrame(CDocument* document)
{
    return !g_frames || g_frames->CreateNewFrame(*this, *document);
}

void CDocTemplate::InitialUpdateFrame(CDocument* document, bool makeVisible)
{
    if (g_frames)
        g_frames->InitialUpdateFrames(*document, makeVisible);
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(const CString& path, CDocument*& match)
{
    match = nullptr;
    for (CDocument* document : m_documents) {
        if (document->GetPathName().ToQString().compare(path.ToQString(), Qt::CaseInsensitive) == 0) {
            match = document;
            return yesAlreadyOpen;
        }
    }
    CString extension;
    // Every path ends with an empty string, so without the IsEmpty test a template with no
    // extension would claim every file as native. With ".abc", "X.ABC" is native and "x.txt"
    // foreign.
    if (GetDocString(extension, filterExt) && !extension.IsEmpty() &&
        path.ToQString().endsWith(extension.ToQString(), Qt::CaseInsensitive))
        return yesAttemptNative;
    return yesAttemptForeign;
}
