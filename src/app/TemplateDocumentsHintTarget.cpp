/*
 * Receives an update hint sent as a command and passes it to the views of each open DornelDoc of
 * the template.
 */
#include "app/TemplateDocumentsHintTarget.h"

#include <algorithm>
#include <vector>

#include "document/DornelDoc.h"
#include "platform/mfc/CDocTemplate.h"

TemplateDocumentsHintTarget::~TemplateDocumentsHintTarget()
{
    // Another target may have been set since; only its own registration is withdrawn.
    if (GetUpdateHintTarget() == this)
        SetUpdateHintTarget(nullptr);
}

bool TemplateDocumentsHintTarget::OnCmdMsg(UINT id, int code, void* extra)
{
    if (id != UpdateHint::kCommandId || code != 0 || !extra || !m_pDocuments)
        return false;
    const UpdateHint& update = *static_cast<const UpdateHint*>(extra);
    // A document that closes while the hint travels is not told.
    const std::vector<CDocument*> documents = m_pDocuments->GetDocuments();
    for (CDocument* document : documents) {
        // Asked for again on each turn, because updating one document may close another; a pointer
        // is only compared until it is found.
        const std::vector<CDocument*>& open = m_pDocuments->GetDocuments();
        if (std::find(open.begin(), open.end(), document) == open.end())
            continue;
        if (auto* site = dynamic_cast<DornelDoc*>(document))
            site->UpdateAllViews(update.GetView(), update.GetHint(), update.GetObject());
    }
    return true;
}
