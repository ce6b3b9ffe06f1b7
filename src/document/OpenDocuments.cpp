/*
 * Keeps an unowned list of documents without duplicates and forwards a global update hint to each
 * one in it.
 */
#include "document/OpenDocuments.h"

#include <algorithm>

#include "document/DornelDoc.h"

OpenDocuments::~OpenDocuments()
{
    // Unhooks only itself, so another target installed since is kept; without this the hint target
    // would point at a destroyed object.
    if (GetUpdateHintTarget() == this)
        SetUpdateHintTarget(nullptr);
}

void OpenDocuments::Add(DornelDoc* document)
{
    if (document && std::find(m_documents.begin(), m_documents.end(), document) == m_documents.end())
        m_documents.push_back(document);
}

void OpenDocuments::Remove(DornelDoc* document)
{
    m_documents.erase(std::remove(m_documents.begin(), m_documents.end(), document), m_documents.end());
}

bool OpenDocuments::OnCmdMsg(UINT id, int code, void* extra)
{
    if (id != UpdateHint::kCommandId || code != 0 || !extra)
        return false;
    const UpdateHint& update = *static_cast<const UpdateHint*>(extra);
    // A document that closes while the hint travels is not told.
    const std::vector<DornelDoc*> documents = m_documents;
    // The loop runs over the copy, since adding or removing a document during an update could
    // invalidate iterators into the member; one added meanwhile is not told.
    for (DornelDoc* document : documents)
        if (std::find(m_documents.begin(), m_documents.end(), document) != m_documents.end())
            document->UpdateAllViews(update.GetView(), update.GetHint(), update.GetObject());
    return true;
}
