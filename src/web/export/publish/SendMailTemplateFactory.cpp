/*
 * Supplies the document template of the send-mail window together with the runtime classes of its
 * frame and view, and closes the documents opened from that template.
 */
#include "web/export/publish/SendMailTemplateFactory.h"

#include <vector>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CMultiDocTemplate.h"
#include "web/export/publish/SendMailDoc.h"
#include "web/export/publish/SendMailFrame.h"
#include "web/export/publish/SendMailView.h"

SendMailTemplateFactory::SendMailTemplateFactory() = default;

SendMailTemplateFactory::~SendMailTemplateFactory() = default;

// Built on the first call and the same object afterwards. The factory keeps ownership, so callers
// must not delete the pointer.
CMultiDocTemplate* SendMailTemplateFactory::GetTemplate()
{
    if (!m_pTemplate)
        m_pTemplate = std::make_unique<CMultiDocTemplate>(kResourceId, RUNTIME_CLASS(SendMailDoc),
                                                          LoadResString(kResourceId));
    return m_pTemplate.get();
}

const CRuntimeClass* SendMailTemplateFactory::GetFrameClass()
{
    return RUNTIME_CLASS(SendMailFrame);
}

const CRuntimeClass* SendMailTemplateFactory::GetViewClass()
{
    return RUNTIME_CLASS(SendMailView);
}

void SendMailTemplateFactory::CloseAllDocuments()
{
    // Without a template no document was made from it, and none is built just to be closed.
    if (!m_pTemplate)
        return;
    // Taken first: a document leaves the list as it closes.
    const std::vector<CDocument*> documents = m_pTemplate->GetDocuments();
    for (CDocument* document : documents)
        document->CloseWithoutAsking();
}
